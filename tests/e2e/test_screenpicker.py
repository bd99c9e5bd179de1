"""Picking a colour from the screen on X11: the button grabs the pointer
and the keyboard, the dialog shows the colour under the pointer as it
moves, a click or Return takes it, Escape or a right click gives back the
colour before, and the arrow keys move the pointer by one pixel. The colour
is the screen pixel under the hot spot at any scale and on any monitor."""

import unittest

from desktop.shape import ELLIPSE_CENTER, GREEN, SKY_BLUE, WHITE
from desktop.waits import wait_until
from desktop.xsession import XSession

CYAN = (0x00, 0xFF, 0xFF)
# A colour nothing on the desktop shows by itself.
ROOT_COLOUR = (0x3A, 0x5F, 0x0B)


def hex_of(rgb):
    return "#%02X%02X%02X" % rgb


class Picking:
    """The program with its dialog open and moved to the right, out of the
    main window's way."""

    def __init__(self, test, x):
        self.test, self.x = test, x
        self.app = x.start()
        self.app.wait_mapped()
        self.scale = self.app.geometry()[2] / 334
        self.app.key("space")
        self.dialog = self.app.wait_dialog()
        width = self.x.screen_size[0]
        x.run(["xdotool", "windowmove", self.dialog, str(width - 600), "40"])
        wait_until(lambda: self.app.outer_geometry(self.dialog)[0] == width - 600,
                   what="the dialog to move")
        # What the dialog no longer covers is drawn again before a
        # screenshot looks for the outline.
        self.app.wait_repainted()

    def main_point(self, logical):
        """A point of the main window's client area, on the root."""
        left, top = self.app.geometry()[:2]
        return (left + round(logical[0] * self.scale), top + round(logical[1] * self.scale))

    def band_point(self):
        """The middle of the ellipse's outline on the centre line, on the
        root, found in a screenshot: at 1.5x the outline's edges fall
        between Qt's pixels."""
        image = self.x.screenshot()
        cx, cy = self.main_point(ELLIPSE_CENTER)
        x0 = self.main_point((0, 0))[0]
        run = [x for x in range(x0, cx) if image.pixel(x, cy) == SKY_BLUE]
        self.test.assertTrue(run, "no outline on the centre line")
        return (run[len(run) // 2], cy), run[0]

    def seen(self, rgb):
        """About how many of the dialog's pixels have the colour."""
        left, top, width, height = self.app.geometry(self.dialog)
        image = self.x.screenshot()
        return 4 * sum(1 for y in range(top, top + height, 2)
                       for x in range(left, left + width, 2) if image.pixel(x, y) == rgb)

    def shown(self, rgb, more_than=0):
        """Whether the dialog shows the colour over an area the size of the
        preview, beyond more_than pixels that have it anyway."""
        return self.seen(rgb) >= more_than + 400 * self.scale * self.scale

    def start(self):
        self.app.key("alt+p")
        # Picking has begun once the pointer is grabbed: the live preview
        # then follows a move.

    def move(self, point):
        self.x.run(["xdotool", "mousemove", str(point[0]), str(point[1])])

    def pointer(self):
        out = self.x.run(["xdotool", "getmouselocation", "--shell"])
        values = dict(line.split("=") for line in out.split())
        return (int(values["X"]), int(values["Y"]))

    def wait_shown(self, rgb, more_than=0):
        wait_until(lambda: self.shown(rgb, more_than), what="the dialog to show %s" % hex_of(rgb))

    def confirm_and_fill(self):
        """OK, then the ellipse's fill."""
        self.app.key("Return")
        self.app.wait_dialog_closed()
        image = self.x.screenshot()
        return image.pixel(*self.main_point(ELLIPSE_CENTER))


class ScreenPickerTest(unittest.TestCase):
    def test_the_outline_at_any_scale(self):
        for dpi in (96, 144, 192):
            with self.subTest(dpi=dpi), XSession(self, dpi=dpi) as x:
                p = Picking(self, x)
                band, _ = p.band_point()
                p.start()
                p.move(band)
                p.wait_shown(SKY_BLUE)
                x.run(["xdotool", "click", "1"])
                self.assertEqual(p.confirm_and_fill(), SKY_BLUE)

    def test_the_fill_and_live_colour_under_the_pointer(self):
        with XSession(self) as x:
            p = Picking(self, x)
            band, _ = p.band_point()
            p.app.key("Right")  # cyan, so that the green taken shows
            p.wait_shown(CYAN)
            p.start()
            p.move(band)
            p.wait_shown(SKY_BLUE)
            # Beside the pointer, the pixels round it enlarged: the middle
            # one, the hot spot's, eight times over, 24 pixels off and
            # inside a one-pixel frame.
            middle = (band[0] + 24 + 1 + 5 * 8 + 4, band[1] + 24 + 1 + 5 * 8 + 4)
            wait_until(lambda: x.screenshot().pixel(*middle) == SKY_BLUE,
                       what="the magnified hot spot")
            p.move(p.main_point(ELLIPSE_CENTER))
            p.wait_shown(GREEN)
            x.run(["xdotool", "click", "1"])
            self.assertEqual(p.confirm_and_fill(), GREEN)

    def test_escape_and_right_click_give_back_the_colour_before(self):
        for how in (["key", "Escape"], ["click", "3"]):
            with self.subTest(how[1]), XSession(self) as x:
                p = Picking(self, x)
                band, _ = p.band_point()
                p.app.key("Right")
                p.wait_shown(CYAN)
                p.start()
                p.move(band)
                p.wait_shown(SKY_BLUE)
                x.run(["xdotool"] + how)
                p.wait_shown(CYAN)
                # The dialog is still open, and takes keys again.
                self.assertEqual(p.app.dialogs(), [p.dialog])
                self.assertEqual(p.confirm_and_fill(), CYAN)

    def test_arrow_keys_move_by_one_pixel_and_return_takes(self):
        with XSession(self, dpi=144) as x:
            p = Picking(self, x)
            _, first = p.band_point()
            cy = p.main_point(ELLIPSE_CENTER)[1]
            # The hex field and a swatch are white already.
            white = p.seen(WHITE)
            p.start()
            # Just outside the outline, on the panel's white.
            p.move((first - 1, cy))
            p.wait_shown(WHITE, more_than=white)
            p.app.key("Right")
            p.wait_shown(SKY_BLUE)
            self.assertEqual(p.pointer(), (first, cy))
            p.app.key("Down", "Left")
            wait_until(lambda: p.pointer() == (first - 1, cy + 1), what="the pointer to move")
            p.app.key("Up", "Right")
            wait_until(lambda: p.pointer() == (first, cy), what="the pointer to move back")
            p.app.key("Return")  # takes the colour; the dialog stays open
            p.wait_shown(SKY_BLUE)
            self.assertEqual(p.app.dialogs(), [p.dialog])
            self.assertEqual(p.confirm_and_fill(), SKY_BLUE)

    def test_a_pixel_of_the_second_monitor(self):
        with XSession(self, screens=["2304x1024x24"]) as x:
            for mark, geometry in [("*", "1024/300x768/200+0+0"),
                                   ("", "1280/300x1024/200+1024+0")]:
                x.run(["xrandr", "--setmonitor", mark + ("left" if mark else "right"),
                       geometry, "none"])
            x.run(["xsetroot", "-solid", hex_of(ROOT_COLOUR)])
            p = Picking(self, x)
            p.start()
            p.move((1024 + 100, 900))
            p.wait_shown(ROOT_COLOUR)
            x.run(["xdotool", "click", "1"])
            self.assertEqual(p.confirm_and_fill(), ROOT_COLOUR)


if __name__ == "__main__":
    unittest.main()
