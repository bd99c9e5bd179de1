"""The colour dialog stays inside the work area of the main window's monitor,
at opening and when it expands, at any scale and on a second monitor."""

import unittest

from desktop.shape import ELLIPSE_CENTER
from desktop.waits import read_until, wait_until
from desktop.xsession import XSession

CYAN = (0x00, 0xFF, 0xFF)


def open_dialog(x, app):
    app.key("space")
    return app.wait_dialog()


def inside(geometry, area):
    x, y, width, height = geometry
    ax, ay, aw, ah = area
    return ax <= x and ay <= y and x + width <= ax + aw and y + height <= ay + ah


def expand(x, app, dialog, area):
    """Alt+D, then the dialog's outer geometry once it is drawn at its new
    size and (unless the time is up) has moved inside the area."""
    before = app.outer_geometry(dialog)
    app.key("alt+d")
    wait_until(lambda: app.outer_geometry(dialog)[2] > before[2], what="the dialog to expand")
    app.wait_drawn(dialog)
    return read_until(lambda: app.outer_geometry(dialog), lambda g: inside(g, area))


class DialogOnScreenTest(unittest.TestCase):
    def assert_inside(self, geometry, area):
        x, y, width, height = geometry
        ax, ay, aw, ah = area
        self.assertGreaterEqual(x, ax, geometry)
        self.assertGreaterEqual(y, ay, geometry)
        self.assertLessEqual(x + width, ax + aw, geometry)
        self.assertLessEqual(y + height, ay + ah, geometry)

    def test_expanded_at_144_dpi_on_1280x720(self):
        with XSession(self, screens=["1280x720x24"], dpi=144) as x:
            app = x.start()
            app.wait_mapped()
            dialog = open_dialog(x, app)
            opened = app.outer_geometry(dialog)
            self.assert_inside(opened, (0, 0, 1280, 720))
            # It fits: the rule's place, to within a device pixel of rounding.
            self.assertLessEqual(abs(opened[0] - (1280 - opened[2]) // 2), 2, opened)
            self.assertLessEqual(abs(opened[1] - (720 - opened[3]) // 3), 2, opened)
            expanded = expand(x, app, dialog, (0, 0, 1280, 720))
            self.assert_inside(expanded, (0, 0, 1280, 720))
            # Moved only as far as needed: the right edge meets the screen's
            # or the top-left stays (to within the device pixels that one
            # of Qt's pixels covers at 1.5x).
            self.assertTrue(expanded[0] + expanded[2] >= 1278 or
                            abs(expanded[0] - opened[0]) <= 2, (opened, expanded))
            self.assertLessEqual(abs(expanded[1] - opened[1]), 2, (opened, expanded))

    def test_short_and_expanded_at_192_dpi_on_800x600(self):
        with XSession(self, screens=["800x600x24"], dpi=192) as x:
            app = x.start()
            app.wait_mapped()
            dialog = open_dialog(x, app)
            self.assert_inside(app.outer_geometry(dialog), (0, 0, 800, 600))
            self.assert_inside(expand(x, app, dialog, (0, 0, 800, 600)), (0, 0, 800, 600))
            # A colour typed into the hex field and confirmed with OK.
            app.key("alt+x", "ctrl+a")
            x.run(["xdotool", "type", "#00FFFF"])
            app.key("Return")
            app.wait_dialog_closed()
            center = tuple(2 * v for v in ELLIPSE_CENTER)
            self.assertEqual(app.client_image().pixel(*center), CYAN)

    def test_second_monitor_right_of_a_larger_one(self):
        with XSession(self, screens=["1920x1024x24"]) as x:
            x.run(["xrandr", "--setmonitor", "large", "1280/340x1024/270+0+0", "none"])
            x.run(["xrandr", "--setmonitor", "*small", "640/170x480/127+1280+0", "none"])
            app = x.start()
            app.wait_mapped()
            main = app.outer_geometry()
            self.assert_inside(main, (1280, 0, 640, 480))
            dialog = open_dialog(x, app)
            self.assert_inside(app.outer_geometry(dialog), (1280, 0, 640, 480))
            self.assert_inside(expand(x, app, dialog, (1280, 0, 640, 480)), (1280, 0, 640, 480))
            app.key("Escape")
            app.wait_dialog_closed()


if __name__ == "__main__":
    unittest.main()
