"""The colour dialog as the window manager and the user see it."""

import unittest

from desktop.shape import ELLIPSE_CENTER, GREEN
from desktop.waits import read_until, wait_until
from desktop.xsession import XSession

CYAN = (0x00, 0xFF, 0xFF)

def pixels_of(data, rgb):
    """How many pixels of RGB bytes have that colour."""
    return sum(1 for i in range(0, len(data), 3) if tuple(data[i:i + 3]) == rgb)


def assert_a_third_down_the_whole_screen(test, x, app, dialog):
    left, top, width, height = app.outer_geometry(dialog)
    _, _, client_width, client_height = app.geometry(dialog)
    test.assertGreater(height, client_height, "the window manager drew no frame")
    screen_width, screen_height = x.screen_size
    test.assertEqual((left, top), ((screen_width - width) // 2, (screen_height - height) // 3))


class ColorDialogTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(XSession(self))
        self.app = self.x.start()
        self.app.wait_mapped()

    def open_dialog(self):
        self.app.key("space")
        return self.app.wait_dialog()

    def wait_closed(self):
        self.app.wait_dialog_closed()

    def fill(self):
        return self.app.client_image().pixel(*ELLIPSE_CENTER)

    def define_custom_colors(self, dialog):
        """Alt+D: the dialog grows by the full form."""
        width = self.app.geometry(dialog)[2]
        self.app.key("alt+d")
        wait_until(lambda: self.app.geometry(dialog)[2] > width, what="the full form")

    def add_to_custom_colors(self, dialog):
        """Alt+A: one more custom slot shows the colour being chosen."""
        color = GREEN  # the preset, unchanged
        before = pixels_of(self.app.wait_drawn(dialog)[1], color)
        self.app.key("alt+a")
        wait_until(lambda: pixels_of(self.app.capture(dialog)[1], color) > before,
                   what="a custom slot to take the colour")

    def test_opens_centered_a_third_down_the_monitor_owned_by_the_main_window(self):
        dialog = self.open_dialog()
        assert_a_third_down_the_whole_screen(self, self.x, self.app, dialog)
        self.assertEqual(self.app.prop("WM_NAME", dialog), '"Color"')

    def test_escape_keeps_the_color(self):
        self.open_dialog()
        self.app.key("Right")  # from the preset green to cyan, not confirmed
        self.app.key("Escape")
        self.wait_closed()
        self.assertEqual(self.fill(), GREEN)
        focused = self.x.run(["xdotool", "getwindowfocus"]).strip()
        self.assertEqual(focused, self.app.window)

    def test_ok_repaints_the_ellipse_in_the_chosen_color(self):
        for keys, expected in [(["Right"], CYAN), (["alt+d", "alt+x", "ctrl+a", "1", "2", "3",
                                                     "4", "5", "6"], (0x12, 0x34, 0x56))]:
            with self.subTest(keys=keys):
                dialog = self.open_dialog()
                for key in keys:
                    # Alt+D until the full form is there; the other keys act as
                    # they come, each before the next.
                    if key == "alt+d":
                        self.define_custom_colors(dialog)
                    else:
                        self.app.key(key)
                self.app.key("Return")
                self.wait_closed()
                self.assertEqual(read_until(self.fill, lambda fill: fill == expected), expected)

    def test_nothing_is_written_after_custom_colors_were_added(self):
        dialog = self.open_dialog()
        self.define_custom_colors(dialog)
        self.add_to_custom_colors(dialog)
        self.add_to_custom_colors(dialog)
        self.app.key("Return")
        self.wait_closed()
        self.open_dialog()
        self.app.key("Escape")
        self.wait_closed()
        self.app.close()
        self.assertEqual(self.app.wait(), 0)
        self.assertEqual(self.x.written_files(), [])


class WorkAreaTest(unittest.TestCase):
    def test_placed_on_the_whole_screen_where_a_panel_takes_part_of_it(self):
        # icewm keeps a taskbar at the bottom out of the work area, and gives
        # the fixed-size dialog the same frame as a sizeable window.
        with XSession(self, wm="icewm") as x:
            x.assert_panel_reserved()
            app = x.start()
            app.wait_mapped()
            app.key("space")
            assert_a_third_down_the_whole_screen(self, x, app, app.wait_dialog())


if __name__ == "__main__":
    unittest.main()
