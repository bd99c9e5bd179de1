"""The main window as the window manager and the user see it."""

import re
import unittest

from desktop.shape import ELLIPSE_CENTER, GREEN, check_client_area
from desktop.waits import wait_until
from desktop.xsession import XSession

# _MOTIF_WM_HINTS bits.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 0x1, 0x2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MOVE = 0x1, 0x2, 0x4
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x8, 0x10, 0x20
MWM_DECOR_ALL, MWM_DECOR_BORDER, MWM_DECOR_RESIZEH, MWM_DECOR_TITLE = 0x1, 0x2, 0x4, 0x8
MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x10, 0x20, 0x40


def motif_hints(value):
    flags, functions, decorations = (int(v, 16) for v in value.split(",")[:3])
    return flags, functions, decorations


def assert_centered_on_the_whole_screen(test, x, app):
    _, _, width, height = app.geometry()
    test.assertEqual((width, height), (334, 262))
    left, top, outer_width, outer_height = app.outer_geometry()
    screen_width, screen_height = x.screen_size
    test.assertGreater(outer_height, height, "the window manager drew no frame")
    test.assertEqual((left, top), ((screen_width - outer_width) // 2,
                                   (screen_height - outer_height) // 2))


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(XSession(self))
        self.app = self.x.start()
        self.app.wait_mapped()

    def test_window_properties(self):
        for name, expected in [
            ("WM_NAME", '"GDI+ Ovalora"'),
            ("_NET_WM_NAME", '"GDI+ Ovalora"'),
            ("WM_CLASS", '"ovalora", "org.ovalora.Ovalora"'),
        ]:
            with self.subTest(name):
                self.assertEqual(self.app.prop(name), expected)

    def test_window_icon_holds_every_image(self):
        # The large image comes after the first frame; in the end the window
        # carries all five.
        def sizes():
            out = self.x.run(["xprop", "-len", "10000000", "-id", self.app.window, "_NET_WM_ICON"],
                             check=False)
            return sorted({(int(w), int(h))
                           for w, h in re.findall(r"Icon \((\d+) x (\d+)\)", out)})

        every = [(16, 16), (24, 24), (32, 32), (48, 48), (256, 256)]
        try:
            wait_until(lambda: sizes() == every, what="the whole window icon")
        except TimeoutError:
            pass
        self.assertEqual(sizes(), every)

    def test_caption_bar_offers_close_but_no_minimise_or_maximise(self):
        flags, functions, decorations = motif_hints(self.app.prop("_MOTIF_WM_HINTS"))
        self.assertEqual(flags & (MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS),
                         MWM_HINTS_FUNCTIONS | MWM_HINTS_DECORATIONS)
        for what, bit, present in [
            ("resize", MWM_FUNC_RESIZE, True),
            ("move", MWM_FUNC_MOVE, True),
            ("close", MWM_FUNC_CLOSE, True),
            ("minimise", MWM_FUNC_MINIMIZE, False),
            ("maximise", MWM_FUNC_MAXIMIZE, False),
        ]:
            with self.subTest(function=what):
                self.assertFalse(functions & MWM_FUNC_ALL, "ALL would invert the other bits")
                self.assertEqual(bool(functions & bit), present)
        for what, bit, present in [
            ("border", MWM_DECOR_BORDER, True),
            ("resize handles", MWM_DECOR_RESIZEH, True),
            ("title", MWM_DECOR_TITLE, True),
            ("window menu", MWM_DECOR_MENU, True),
            ("minimise button", MWM_DECOR_MINIMIZE, False),
            ("maximise button", MWM_DECOR_MAXIMIZE, False),
        ]:
            with self.subTest(decoration=what):
                self.assertFalse(decorations & MWM_DECOR_ALL, "ALL would invert the other bits")
                self.assertEqual(bool(decorations & bit), present)

    def test_opens_at_its_design_size_centered_on_the_screen(self):
        assert_centered_on_the_whole_screen(self, self.x, self.app)

    def test_shows_button_and_shape_panel(self):
        check_client_area(self, self.app.client_image())

    def test_button_has_focus_and_keys_press_it(self):
        focused = self.x.run(["xdotool", "getwindowfocus"]).strip()
        self.assertEqual(focused, self.app.window)
        before = self.app.client_image()
        # Fusion outlines the focused button in the highlight colour.
        r, _, b = before.pixel(10, 16)
        self.assertGreater(b, r + 60, "no focus frame on the button")
        for key in ["space", "Return", "KP_Enter"]:
            with self.subTest(key):
                self.app.key(key)
                self.app.wait_dialog()
                self.app.key("Escape")
                self.app.wait_dialog_closed()
                # Cancelled: the fill is as it was, the focus back on the button.
                after = self.app.client_image()
                self.assertEqual(after.pixel(*ELLIPSE_CENTER), GREEN)
                self.assertEqual(after.pixel(10, 16), before.pixel(10, 16), "focus not on button")


class WorkAreaTest(unittest.TestCase):
    def test_centered_on_the_whole_screen_where_a_panel_takes_part_of_it(self):
        # icewm keeps a taskbar at the bottom out of the work area.
        with XSession(self, wm="icewm") as x:
            x.assert_panel_reserved()
            app = x.start()
            app.wait_mapped()
            assert_centered_on_the_whole_screen(self, x, app)


class CloseTest(unittest.TestCase):
    def test_window_manager_close_ends_with_exit_code_0(self):
        for how in ["_NET_CLOSE_WINDOW", "alt+F4"]:
            with self.subTest(how), XSession(self) as x:
                app = x.start()
                app.wait_mapped()
                # Alt+F4 closes the active window, whichever that is: the
                # window manager has made it active and given it the focus.
                app.wait_active()
                wait_until(lambda: app.focused() == app.window,
                           what="the window to take the keyboard focus")
                if how == "alt+F4":
                    app.key("alt+F4")
                else:
                    app.close()
                self.assertEqual(app.wait(), 0, app.output())
                self.assertEqual(app.output(), "")
                self.assertEqual(x.written_files(), [])


if __name__ == "__main__":
    unittest.main()
