"""The main window as the window manager and the user see it."""

import re
import time
import unittest

from xsession import XSession, wait_until

SKY_BLUE = (0x87, 0xCE, 0xEB)
GREEN = (0x00, 0xFF, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)

# _MOTIF_WM_HINTS bits.
MWM_HINTS_FUNCTIONS, MWM_HINTS_DECORATIONS = 0x1, 0x2
MWM_FUNC_ALL, MWM_FUNC_RESIZE, MWM_FUNC_MOVE = 0x1, 0x2, 0x4
MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x8, 0x10, 0x20
MWM_DECOR_ALL, MWM_DECOR_BORDER, MWM_DECOR_RESIZEH, MWM_DECOR_TITLE = 0x1, 0x2, 0x4, 0x8
MWM_DECOR_MENU, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x10, 0x20, 0x40


def motif_hints(value):
    flags, functions, decorations = (int(v, 16) for v in value.split(",")[:3])
    return flags, functions, decorations


def assert_centred_on_the_whole_screen(test, x, app):
    _, _, width, height = app.geometry()
    test.assertEqual((width, height), (334, 262))
    left, top, outer_width, outer_height = app.outer_geometry()
    screen_width, screen_height = x.screen_size
    test.assertGreater(outer_height, height, "the window manager drew no frame")
    test.assertEqual((left, top), ((screen_width - outer_width) // 2,
                                   (screen_height - outer_height) // 2))


class WindowTest(unittest.TestCase):
    def setUp(self):
        self.x = XSession(self).__enter__()
        self.addCleanup(self.x.__exit__, None, None, None)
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
            wait_until(lambda: sizes() == every, timeout=5, what="the whole window icon")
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

    def test_opens_at_its_design_size_centred_on_the_screen(self):
        assert_centred_on_the_whole_screen(self, self.x, self.app)

    def test_shows_button_and_shape_panel(self):
        image = self.app.client_image()
        face = image.pixel(2, 150)
        self.assertNotEqual(face, WHITE)
        # Panel at left 5, top 35, 324 x 222; its bevel's shadow is on the
        # right and bottom edges; outside it the window's face colour.
        for what, (px, py), expected in [
            ("face left of panel", (4, 150), face),
            ("panel left edge", (5, 150), WHITE),
            ("face above panel", (150, 34), face),
            ("panel top edge", (150, 35), WHITE),
            ("face right of panel", (329, 150), face),
            ("face below panel", (150, 257), face),
            ("panel background", (300, 240), WHITE),
            ("fill at the centre of the ellipse", (5 + 135, 35 + 85), GREEN),
            ("outline on the ellipse's left edge", (5 + 23, 35 + 85), SKY_BLUE),
            ("outline on the ellipse's top edge", (5 + 135, 35 + 23), SKY_BLUE),
            ("bounding rectangle, left", (5 + 20, 35 + 10 + 20), BLACK),
            ("bounding rectangle, bottom", (5 + 60, 35 + 20 + 130), BLACK),
            ("bounding rectangle over the outline", (5 + 20, 35 + 85), BLACK),
            ("outside the outline", (5 + 12, 35 + 85), WHITE),
        ]:
            with self.subTest(what):
                self.assertEqual(image.pixel(px, py), expected)
        for what, (px, py) in [("right", (328, 150)), ("bottom", (150, 256))]:
            with self.subTest("bevel shadow, " + what):
                shadow = image.pixel(px, py)
                self.assertLess(sum(shadow), sum(face))
        with self.subTest("button spans x 10 to 84, y 4 to 28"):
            inside = image.pixel(47, 16)
            for px, py in [(10, 16), (84, 16), (47, 4), (47, 28)]:
                self.assertNotEqual(image.pixel(px, py), inside, (px, py))
            for px, py in [(9, 16), (85, 16), (47, 3), (47, 29)]:
                self.assertEqual(image.pixel(px, py), face, (px, py))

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
                self.assertEqual(after.pixel(5 + 135, 35 + 85), GREEN)
                self.assertEqual(after.pixel(10, 16), before.pixel(10, 16), "focus not on button")


class WorkAreaTest(unittest.TestCase):
    def test_centred_on_the_whole_screen_where_a_panel_takes_part_of_it(self):
        # icewm keeps a taskbar at the bottom out of the work area.
        with XSession(self, wm="icewm") as x:
            area = x.work_area()
            self.assertIsNotNone(area, "icewm set no work area")
            self.assertLess(area[3], x.screen_size[1], "icewm reserved no panel")
            app = x.start()
            app.wait_mapped()
            assert_centred_on_the_whole_screen(self, x, app)


class CloseTest(unittest.TestCase):
    def test_window_manager_close_ends_with_exit_code_0(self):
        for how in ["_NET_CLOSE_WINDOW", "alt+F4"]:
            with self.subTest(how), XSession(self) as x:
                app = x.start()
                app.wait_mapped()
                start = time.monotonic()
                if how == "alt+F4":
                    app.key("alt+F4")
                else:
                    app.close()
                self.assertEqual(app.wait(timeout=5), 0, app.output())
                self.assertLess(time.monotonic() - start, 2.0)
                self.assertEqual(app.output(), "")
                self.assertEqual(x.written_files(), [])


if __name__ == "__main__":
    unittest.main()
