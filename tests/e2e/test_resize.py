"""The panel follows the window's size, keeping its margins."""

import unittest

from desktop.shape import GREEN, WHITE
from desktop.waits import read_until
from desktop.xsession import XSession


class ResizeTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(XSession(self))
        self.app = self.x.start()
        self.app.wait_mapped()

    def resize(self, width, height):
        self.x.run(["xdotool", "windowsize", self.app.window, str(width), str(height)])
        # Callers assert on the size the window has then.
        read_until(lambda: self.app.geometry()[2:], lambda size: size == (width, height))

    @staticmethod
    def panel_pixels(image, width, height):
        """The face colour; the pixels that show the panel at this size,
        as (what, place, colour); and the places of its bevel's shadow."""
        face = image.pixel(2, height // 2)
        middle_x, middle_y = (5 + width - 6) // 2, (35 + height - 6) // 2
        return face, [
            ("face left", (4, middle_y), face),
            ("panel left edge", (5, middle_y), WHITE),
            ("face above", (middle_x, 34), face),
            ("panel top edge", (middle_x, 35), WHITE),
            ("panel inside right", (width - 7, height - 7), WHITE),
            ("face right", (width - 5, middle_y), face),
            ("face below", (middle_x, height - 5), face),
            ("shape fill where it was", (5 + 135, 35 + 85), GREEN),
        ], [("right", (width - 6, middle_y)), ("bottom", (middle_x, height - 6))]

    def panel_drawn(self, image, width, height):
        if (image.width, image.height) != (width, height):
            return False
        face, pixels, shadows = self.panel_pixels(image, width, height)
        return (all(image.pixel(*place) == colour for _, place, colour in pixels) and
                all(sum(image.pixel(*place)) < sum(face) for _, place in shadows))

    def assert_panel_fills(self, width, height):
        """A white panel at left 5, top 35, right and bottom margins 5, its
        bevel's shadow on the right and bottom, the shape at its top left."""
        # Drawn at the new size, or the time is up and the checks tell why.
        image = read_until(self.app.client_image,
                           lambda image: self.panel_drawn(image, width, height))
        self.assertEqual((image.width, image.height), (width, height))
        face, pixels, shadows = self.panel_pixels(image, width, height)
        for what, (px, py), expected in pixels:
            with self.subTest(what, size=(width, height)):
                self.assertEqual(image.pixel(px, py), expected)
        for what, (px, py) in shadows:
            with self.subTest("bevel shadow " + what, size=(width, height)):
                self.assertLess(sum(image.pixel(px, py)), sum(face))

    def test_panel_keeps_its_margins(self):
        for width, height in [(500, 400), (334, 262), (300, 240), (640, 262), (334, 500)]:
            self.resize(width, height)
            self.assertEqual(self.app.geometry()[2:], (width, height))
            self.assert_panel_fills(width, height)

    def test_panel_comes_back_after_the_window_was_made_tiny(self):
        for width, height in [(8, 30), (1, 1), (9, 39)]:
            with self.subTest(size=(width, height)):
                self.resize(width, height)
                self.assertEqual(self.app.geometry()[2:], (width, height))
                self.assertTrue(self.app.alive(), self.app.output())
                if width > 5 and height > 35:
                    # Drawn at this size: the panel's corner shows the face.
                    image = read_until(self.app.client_image,
                                       lambda image: image.pixel(5, 35) == image.pixel(2, 2))
                    self.assertEqual(image.pixel(5, 35), image.pixel(2, 2), "panel still shown")
                self.resize(400, 300)
                self.assert_panel_fills(400, 300)


if __name__ == "__main__":
    unittest.main()
