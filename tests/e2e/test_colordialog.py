"""The colour dialog as the window manager and the user see it."""

import re
import unittest

from xsession import XSession, wait_until

GREEN = (0x00, 0xFF, 0x00)
CYAN = (0x00, 0xFF, 0xFF)
ELLIPSE_CENTRE = (5 + 135, 35 + 85)  # in the main window's client area


class ColorDialogTest(unittest.TestCase):
    def setUp(self):
        self.x = XSession(self).__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
        self.app = self.x.start()
        self.app.wait_mapped()

    def open_dialog(self):
        self.app.key("space")
        dialog = wait_until(lambda: [w for w in self.app.windows() if w != self.app.window],
                            what="the colour dialog")[0]
        wait_until(lambda: self.x.run(["xdotool", "getwindowfocus"]).strip() == dialog,
                   what="the dialog to take the focus")
        wait_until(lambda: self.app.prop("_NET_FRAME_EXTENTS", dialog), what="its frame")
        self.x.settle()
        return dialog

    def wait_closed(self):
        wait_until(lambda: self.app.windows() == [self.app.window], what="the dialog to close")
        self.x.settle()

    def outer_geometry(self, window):
        out = self.x.run(["xwininfo", "-id", window])
        field = lambda name: int(re.search(r"%s:\s+(-?\d+)" % name, out).group(1))
        left, right, top, bottom = (int(v) for v in
                                    self.app.prop("_NET_FRAME_EXTENTS", window).split(","))
        return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
                field("Width") + left + right, field("Height") + top + bottom)

    def fill(self):
        return self.app.client_image().pixel(*ELLIPSE_CENTRE)

    def test_opens_centred_a_third_down_the_monitor_owned_by_the_main_window(self):
        dialog = self.open_dialog()
        x, y, width, height = self.outer_geometry(dialog)
        screen_width, screen_height = self.x.screen_size
        self.assertEqual((x, y), ((screen_width - width) // 2, (screen_height - height) // 3))
        self.assertEqual(self.app.prop("WM_NAME", dialog), '"Color"')
        transient = self.app.prop("WM_TRANSIENT_FOR", dialog)
        self.assertEqual(int(transient.split("#")[-1], 16), int(self.app.window))

    def test_escape_keeps_the_colour(self):
        self.open_dialog()
        self.app.key("Right")  # from the preset green to cyan, not confirmed
        self.app.key("Escape")
        self.wait_closed()
        self.assertEqual(self.fill(), GREEN)
        focused = self.x.run(["xdotool", "getwindowfocus"]).strip()
        self.assertEqual(focused, self.app.window)

    def test_ok_repaints_the_ellipse_in_the_chosen_colour(self):
        for keys, expected in [(["Right"], CYAN), (["alt+d", "alt+x", "ctrl+a", "1", "2", "3",
                                                     "4", "5", "6"], (0x12, 0x34, 0x56))]:
            with self.subTest(keys=keys):
                self.open_dialog()
                for key in keys:
                    self.app.key(key)
                    # A mnemonic presses its button after a short animation.
                    self.x.settle(0.2 if key.startswith("alt+") else 0)
                self.app.key("Return")
                self.wait_closed()
                self.assertEqual(self.fill(), expected)

    def test_nothing_is_written_after_custom_colours_were_added(self):
        self.open_dialog()
        for key in ["alt+d", "alt+a", "alt+a", "Return"]:
            self.app.key(key)
            self.x.settle(0.2)
        self.wait_closed()
        self.open_dialog()
        self.app.key("Escape")
        self.wait_closed()
        self.app.close()
        self.assertEqual(self.app.wait(), 0)
        self.assertEqual(self.x.written_files(), [])


if __name__ == "__main__":
    unittest.main()
