"""On a high-resolution desktop the window keeps its design size in
device-independent pixels: twice as many device pixels at 2x."""

import unittest

from desktop.xsession import XSession


class ScalingTest(unittest.TestCase):
    def test_client_area_in_device_pixels(self):
        for what, dpi, env, size in [
            ("96 dpi", 96, {}, (334, 262)),
            ("Xft.dpi 192", 192, {"QT_SCALE_FACTOR": None}, (668, 524)),
            ("QT_SCALE_FACTOR 2", 96, {"QT_SCALE_FACTOR": "2"}, (668, 524)),
        ]:
            with self.subTest(what), XSession(self, dpi=dpi) as x:
                app = x.start(env=env)
                app.wait_mapped()
                self.assertEqual(app.geometry()[2:], size)
                scale = size[0] // 334
                # Centred, to within the device pixels that one of Qt's
                # pixels covers.
                outer = app.outer_geometry()
                for got, screen, extent in zip(outer[:2], x.screen_size, outer[2:]):
                    self.assertLess(abs(got - (screen - extent) // 2), scale, outer)
                image = app.client_image()
                # The panel's left edge, the shape's fill: at scaled places.
                face = image.pixel(2 * scale, 150 * scale)
                self.assertEqual(image.pixel(5 * scale - 1, 150 * scale), face)
                self.assertEqual(image.pixel(5 * scale, 150 * scale), (255, 255, 255))
                self.assertEqual(image.pixel(140 * scale, 120 * scale), (0, 255, 0))


if __name__ == "__main__":
    unittest.main()
