"""With two monitors the window opens centred on the primary one, and the
colour dialog a third of the way down whichever monitor holds the window."""

import unittest

from desktop.waits import wait_until
from desktop.xsession import XSession

LEFT = ("left", 1024, 768, 0)
RIGHT = ("right", 1280, 1024, 1024)


class MonitorsTest(unittest.TestCase):
    def test_centered_on_the_primary_monitor_and_the_dialog_on_the_same(self):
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

                # The dialog follows the window, also off the primary monitor.
                other = RIGHT if primary is LEFT else LEFT
                for monitor in [primary, other]:
                    _, width, height, left = monitor
                    x.run(["xdotool", "windowmove", app.window, str(left + 50), "50"])
                    wait_until(lambda: app.outer_geometry()[:2] == (left + 50, 50),
                               what="the window to move to %s" % monitor[0])
                    app.key("space")
                    dialog = app.wait_dialog()
                    dx, dy, dw, dh = app.outer_geometry(dialog)
                    self.assertEqual((dx, dy), (left + (width - dw) // 2, (height - dh) // 3),
                                     monitor[0])
                    app.key("Escape")
                    app.wait_dialog_closed()


if __name__ == "__main__":
    unittest.main()
