"""The system's colour dialog as ovalora.exe opens it under Wine: what the
user picks there, and what it keeps between openings."""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from shapecheck import ELLIPSE_CENTER, GREEN  # noqa: E402
from winesession import WineSession, wait_until  # noqa: E402

RED = (0xFF, 0x00, 0x00)
YELLOW = (0xFF, 0xFF, 0x00)


class ColorDialogTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(WineSession(self))
        self.app = self.x.start()
        self.app.wait_mapped()

    def open_dialog(self):
        self.app.key("space")
        info = wait_until(lambda: self.x.wininfo("Color"), what="the colour dialog")
        self.x.settle()
        # Only the dialog's own pixels count: its window rectangle reaches
        # past what shows of it, over the main window.
        self.palette = info["client"]
        left, top, right, bottom = self.palette
        # It opens in its short form, the basic and the custom colours
        # stacked: narrower than high, where the full form is wider.
        self.assertLess(right - left, bottom - top, "the dialog opened in its full form")
        return info

    def wait_closed(self):
        wait_until(lambda: self.x.wininfo("Color") is None, what="the dialog to close")
        self.x.settle()

    def boxes(self, color):
        """The pixels of exactly that colour in the dialog's client area,
        where the basic and the custom colours are, top row first."""
        left, top, right, bottom = self.palette
        image = self.x.screenshot()
        found = [(x, y) for y in range(top, bottom) for x in range(left, right)
                 if image.pixel(x, y) == color]
        return found

    def click_box(self, color):
        x, y = self.boxes(color)[0]
        # The first pixel of a box is its top-left corner: click inside it.
        self.x.run(["xdotool", "mousemove", "--sync", str(x + 4), str(y + 4), "click", "1"])
        self.x.settle(0.2)

    def fill(self):
        return self.app.client_image().pixel(*ELLIPSE_CENTER)

    def test_escape_keeps_green(self):
        self.open_dialog()
        self.click_box(RED)
        self.app.key("Escape")
        self.wait_closed()
        self.assertEqual(self.fill(), GREEN)

    def test_a_basic_color_and_ok_change_the_fill(self):
        self.open_dialog()
        self.click_box(RED)
        self.app.key("Return")
        self.wait_closed()
        self.assertEqual(self.fill(), RED)
        # The next opening presets the new fill.
        self.open_dialog()
        self.app.key("Return")
        self.wait_closed()
        self.assertEqual(self.fill(), RED)

    def test_a_confirmed_custom_color_comes_back_and_a_cancelled_one_does_not(self):
        self.open_dialog()
        basic_red = len(self.boxes(RED))
        basic_yellow = len(self.boxes(YELLOW))
        self.assertGreater(basic_red, 50)
        # Defined and confirmed: red goes into the first custom slot.
        self.click_box(RED)
        for key in ["alt+d", "alt+a"]:
            self.app.key(key)
            self.x.settle(0.3)
        self.app.key("Return")
        self.wait_closed()
        self.assertEqual(self.fill(), RED)

        self.open_dialog()
        self.assertGreater(len(self.boxes(RED)), 1.6 * basic_red, "the custom red is not back")
        # Defined and cancelled: yellow goes into a slot, then is forgotten.
        self.click_box(YELLOW)
        for key in ["alt+d", "alt+a"]:
            self.app.key(key)
            self.x.settle(0.3)
        self.assertGreater(len(self.boxes(YELLOW)), 1.6 * basic_yellow, "yellow was not added")
        self.app.key("Escape")
        self.wait_closed()
        self.assertEqual(self.fill(), RED)

        self.open_dialog()
        self.assertLess(len(self.boxes(YELLOW)), 1.3 * basic_yellow, "the cancelled yellow is back")
        self.assertGreater(len(self.boxes(RED)), 1.6 * basic_red, "the confirmed red is gone")
        self.app.key("Escape")
        self.wait_closed()
        self.app.close()
        self.assertEqual(self.app.wait(timeout=15), 0)


if __name__ == "__main__":
    unittest.main()
