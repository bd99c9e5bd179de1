"""With two monitors the window opens centred on the primary one."""

import unittest

from xsession import XSession

LEFT = ("left", 1024, 768, 0)
RIGHT = ("right", 1280, 1024, 1024)


class MonitorsTest(unittest.TestCase):
    def test_centred_on_the_primary_monitor(self):
        for primary in [LEFT, RIGHT]:
            with self.subTest(primary=primary[0]), XSession(self, screens=["2304x1024x24"]) as x:
                # Two monitors side by side on one wide screen; a leading
                # '*' makes one the primary.
                for name, width, height, left in [LEFT, RIGHT]:
                    mark = "*" if name == primary[0] else ""
                    x.run(["xrandr", "--setmonitor", mark + name,
                           "%d/300x%d/200+%d+0" % (width, height, left), "none"])
                app = x.start()
                app.wait_mapped()
                ox, oy, ow, oh = app.outer_geometry()
                _, width, height, left = primary
                self.assertEqual((ox, oy), (left + (width - ow) // 2, (height - oh) // 2))


if __name__ == "__main__":
    unittest.main()
