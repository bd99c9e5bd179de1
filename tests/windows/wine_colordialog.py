"""The system's colour dialog as ovalora.exe opens it under Wine: what the
user picks there, and what it keeps between openings."""

import unittest

from desktop.shape import ELLIPSE_CENTER, GREEN
from desktop.waits import wait_until
from desktop.wine import WineSession

RED = (0xFF, 0x00, 0x00)
YELLOW = (0xFF, 0xFF, 0x00)


class ColorDialogTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(WineSession(self))
        self.app = self.x.start()
        self.app.wait_mapped()

    def open_dialog(self):
        self.app.key("space")
        info = wait_until(lambda: self.x.shown("Color"), what="the colour dialog")
        # Only the dialog's own pixels count: its window rectangle reaches
        # past what shows of it, over the main window.
        self.palette = info["client"]
        left, top, right, bottom = self.palette
        # It opens in its short form, the basic and the custom colours
        # stacked: narrower than high, where the full form is wider.
        self.assertLess(right - left, bottom - top, "the dialog opened in its full form")
        # Drawn once the basic colours, red among them, show steadily.
        self.shown = self.palette_image(lambda image: self.boxes(RED, image),
                                        "the colour dialog drawn")
        return info

    def palette_image(self, done, what, last=False):
        """The dialog's client area once it is drawn and done(image) holds."""
        return self.x.steady(lambda: self.x.capture(self.palette), done, what=what, last=last)

    def count_until(self, color, done, what):
        """How many pixels show the colour once done(count) holds or the
        time is up."""
        image = self.palette_image(lambda image: done(len(self.boxes(color, image))), what,
                                   last=True)
        return len(self.boxes(color, image))

    def fill_after_closing(self, expected):
        """The fill once the dialog is gone and the main window is drawn
        again: the expected colour, or what shows when the time is up."""
        self.wait_closed()
        image = self.x.steady(lambda: self.x.capture_client(self.app),
                              lambda image: image.pixel(*ELLIPSE_CENTER) == expected,
                              what="the fill %s" % (expected,), last=True)
        return image.pixel(*ELLIPSE_CENTER)

    @staticmethod
    def boxes(color, image):
        """The pixels of exactly that colour in a picture of the dialog's
        client area, where the basic and the custom colours are, top row
        first, as (x, y) in the client area."""
        wanted, data = bytes(color), image.data
        return [divmod(i // 3, image.width)[::-1] for i in range(0, len(data), 3)
                if data[i:i + 3] == wanted]

    def click_box(self, color):
        x, y = self.boxes(color, self.shown)[0]
        left, top = self.palette[:2]
        # The first pixel of a box is its top-left corner: click inside it.
        self.x.run(["xdotool", "mousemove", "--sync", str(left + x + 4), str(top + y + 4),
                    "click", "1"])
        # The dialog marks the box it took.
        before = self.shown.data
        self.shown = self.palette_image(lambda image: image.data != before,
                                        "the clicked box marked")

    def full_form(self):
        left, top, right, bottom = self.x.wininfo("Color")["client"]
        return right - left > bottom - top

    def define_and_add(self, color, basic):
        """Opens the full form with Alt+D and adds the chosen colour to the
        custom colours with Alt+A; returns how many pixels of the palette
        then show it."""
        self.app.key("alt+d")
        wait_until(self.full_form, what="the dialog's full form")
        self.app.key("alt+a")
        return self.count_until(color, lambda count: count > 1.6 * basic,
                                "%s in a custom slot" % (color,))

    def wait_closed(self):
        wait_until(lambda: self.x.wininfo("Color") is None, what="the dialog to close")

    def test_escape_keeps_green(self):
        self.open_dialog()
        self.click_box(RED)
        self.app.key("Escape")
        self.assertEqual(self.fill_after_closing(GREEN), GREEN)

    def test_a_basic_color_and_ok_change_the_fill(self):
        self.open_dialog()
        self.click_box(RED)
        self.app.key("Return")
        self.assertEqual(self.fill_after_closing(RED), RED)
        # The next opening presets the new fill.
        self.open_dialog()
        self.app.key("Return")
        self.assertEqual(self.fill_after_closing(RED), RED)

    def test_a_confirmed_custom_color_comes_back_and_a_cancelled_one_does_not(self):
        self.open_dialog()
        basic_red = len(self.boxes(RED, self.shown))
        basic_yellow = len(self.boxes(YELLOW, self.shown))
        self.assertGreater(basic_red, 50)
        # Defined and confirmed: red goes into the first custom slot.
        self.click_box(RED)
        self.assertGreater(self.define_and_add(RED, basic_red), 1.6 * basic_red,
                           "red was not added")
        self.app.key("Return")
        self.assertEqual(self.fill_after_closing(RED), RED)

        self.open_dialog()
        self.assertGreater(self.count_until(RED, lambda count: count > 1.6 * basic_red,
                                            "the custom red"),
                           1.6 * basic_red, "the custom red is not back")
        # Defined and cancelled: yellow goes into a slot, then is forgotten.
        self.click_box(YELLOW)
        self.assertGreater(self.define_and_add(YELLOW, basic_yellow), 1.6 * basic_yellow,
                           "yellow was not added")
        self.app.key("Escape")
        self.assertEqual(self.fill_after_closing(RED), RED)

        # The dialog as it is drawn decides it.
        self.open_dialog()
        self.assertLess(len(self.boxes(YELLOW, self.shown)), 1.3 * basic_yellow,
                        "the cancelled yellow is back")
        self.assertGreater(len(self.boxes(RED, self.shown)), 1.6 * basic_red,
                           "the confirmed red is gone")
        self.app.key("Escape")
        self.wait_closed()
        self.app.close()
        self.assertEqual(self.app.wait(timeout=15), 0)


if __name__ == "__main__":
    unittest.main()
