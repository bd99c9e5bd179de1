"""The program reads no command line: Qt's own options change nothing."""

import unittest

from desktop.xsession import XSession


class ArgumentsTest(unittest.TestCase):
    def test_qt_options_are_ignored(self):
        for args in [
            ["-qwindowtitle", "X"],
            ["-qwindowgeometry", "10x10+0+0"],
            ["-geometry", "10x10+0+0"],
            ["-reverse"],
            ["--help"],
            ["-style", "windows"],
        ]:
            with self.subTest(args=args), XSession(self) as x:
                app = x.start(args=args)
                app.wait_mapped()
                self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
                self.assertEqual(app.geometry()[2:], (334, 262))
                outer = app.outer_geometry()
                self.assertEqual(outer[:2], ((x.screen_size[0] - outer[2]) // 2,
                                             (x.screen_size[1] - outer[3]) // 2))
                # Left to right: the button at its place on the left.
                image = app.client_image()
                face = image.pixel(2, 16)
                self.assertEqual(image.pixel(9, 16), face)
                self.assertNotEqual(image.pixel(10, 16), face)
                self.assertEqual(image.pixel(85, 16), face)
                self.assertEqual(app.output(), "", "it printed something")
                app.close()
                self.assertEqual(app.wait(), 0)


if __name__ == "__main__":
    unittest.main()
