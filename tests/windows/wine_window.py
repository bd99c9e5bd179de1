"""ovalora.exe's main window under Wine, as Windows, the window manager and
the user see it."""

import unittest

from desktop.shape import ELLIPSE_CENTER, GREEN, WHITE, check_client_area
from desktop.waits import read_until, wait_until
from desktop.wine import WineSession

CAPTION = "GDI+ Ovalora"

# Window styles.
WS_MAXIMIZEBOX, WS_MINIMIZEBOX, WS_THICKFRAME = 0x00010000, 0x00020000, 0x00040000
WS_SYSMENU, WS_CAPTION = 0x00080000, 0x00C00000

# _MOTIF_WM_HINTS bits, as Wine tells them to the window manager.
MWM_FUNC_RESIZE, MWM_FUNC_MOVE, MWM_FUNC_MINIMIZE = 0x2, 0x4, 0x8
MWM_FUNC_MAXIMIZE, MWM_FUNC_CLOSE = 0x10, 0x20
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x20, 0x40


def size(rect):
    left, top, right, bottom = rect
    return right - left, bottom - top


def assert_centred_on_the_primary_monitor(test, info):
    """The frame centred on the primary monitor's whole rectangle."""
    left, top, right, bottom = info["window"]
    width, height = right - left, bottom - top
    test.assertGreater(height, 262, "no caption bar")
    p_left, p_top, p_right, p_bottom = info["primary"]
    v_left, v_top = info["virtual"][:2]
    # Divisions truncate toward zero; the corner stays on the desktop.
    expected = (max(v_left, p_left + int((p_right - p_left - width) / 2)),
                max(v_top, p_top + int((p_bottom - p_top - height) / 2)))
    test.assertEqual((left, top), expected)


def assert_dialog_placed_on_its_monitor(test, dialog):
    """Centred across its monitor's whole rectangle, a third of the free
    height down."""
    left, top, right, bottom = dialog["window"]
    m_left, m_top, m_right, m_bottom = dialog["monitor"]
    test.assertEqual((left, top), (m_left + (m_right - m_left - (right - left)) // 2,
                                   m_top + (m_bottom - m_top - (bottom - top)) // 3))


class MainWindowTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(WineSession(self))
        self.app = self.x.start()
        self.app.wait_mapped()
        self.info = wait_until(lambda: self.x.wininfo(CAPTION), what="the main window")

    def test_caption_and_a_frame_without_minimise_or_maximise(self):
        self.assertEqual(self.app.prop("WM_NAME"), '"%s"' % CAPTION)
        style = int(self.info["style"], 16)
        for what, bit, present in [("caption", WS_CAPTION, True), ("system menu", WS_SYSMENU, True),
                                   ("sizeable frame", WS_THICKFRAME, True),
                                   ("minimise box", WS_MINIMIZEBOX, False),
                                   ("maximise box", WS_MAXIMIZEBOX, False)]:
            with self.subTest(style=what):
                self.assertEqual(style & bit == bit, present)
        functions, decorations = (int(v, 16) for v in
                                  self.app.prop("_MOTIF_WM_HINTS").split(",")[1:3])
        for what, bits, bit, present in [
            ("resize", functions, MWM_FUNC_RESIZE, True),
            ("move", functions, MWM_FUNC_MOVE, True),
            ("close", functions, MWM_FUNC_CLOSE, True),
            ("minimise", functions, MWM_FUNC_MINIMIZE, False),
            ("maximise", functions, MWM_FUNC_MAXIMIZE, False),
            ("minimise button", decorations, MWM_DECOR_MINIMIZE, False),
            ("maximise button", decorations, MWM_DECOR_MAXIMIZE, False),
        ]:
            with self.subTest(window_manager=what):
                self.assertEqual(bool(bits & bit), present)

    def test_client_334_by_262_and_the_frame_centered_on_the_primary_monitor(self):
        self.assertEqual(size(self.info["client"]), (334, 262))
        self.assertEqual(self.app.geometry()[2:], (334, 262))
        assert_centred_on_the_primary_monitor(self, self.info)

    def test_shows_button_and_shape_panel(self):
        check_client_area(self, self.app.client_image())

    def test_button_caption_is_drawn_in_dark_text(self):
        # Inside the focus rectangle of the button (left 10, top 4, 75 x 25).
        # A face without the caption's glyphs draws grey boxes there instead.
        image = self.app.client_image()
        dark = [x for x in range(15, 81) for y in range(9, 25) if max(image.pixel(x, y)) < 96]
        self.assertGreater(len(dark), 40, "no caption on the button")
        self.assertGreater(max(dark) - min(dark), 30, "the caption is too narrow for Button1")

    def test_resizing_keeps_the_panel_margins_and_the_shape_in_place(self):
        for width, height in [(500, 400), (334, 262)]:
            with self.subTest(size=(width, height)):
                self.x.run(["xdotool", "windowsize", "--sync", self.app.window, str(width),
                            str(height)])
                wait_until(lambda: size(self.x.wininfo(CAPTION)["client"]) == (width, height),
                           what="the new client size")

                def repainted(image):
                    return ((image.width, image.height) == (width, height)
                            and image.pixel(width - 7, height - 7) == WHITE
                            and sum(image.pixel(width - 6, 150)) < sum(image.pixel(2, 150))
                            and image.pixel(*ELLIPSE_CENTER) == GREEN)
                image = self.x.steady(lambda: self.x.capture_client(self.app), repainted,
                                      what="the window repainted at its new size", last=True)
                self.assertEqual((image.width, image.height), (width, height))
                face = image.pixel(2, 150)
                # The bevel's shadow on the panel's last column and row,
                # 5 pixels in from the client area's right and bottom.
                for what, (x, y), beside in [("right", (width - 6, 150), (width - 5, 150)),
                                             ("bottom", (150, height - 6), (150, height - 5))]:
                    self.assertLess(sum(image.pixel(x, y)), sum(face), what)
                    self.assertEqual(image.pixel(*beside), face, what)
                self.assertEqual(image.pixel(width - 7, height - 7), WHITE)
                self.assertEqual(image.pixel(*ELLIPSE_CENTER), GREEN)

    def test_button_has_the_focus_and_space_and_return_open_the_dialog_placed_by_the_rule(self):
        self.assertEqual((self.info["focus_class"].lower(), self.info["focus_text"]),
                         ("button", "Button1"))
        for key in ["space", "Return"]:
            with self.subTest(key):
                self.app.key(key)
                wait_until(lambda: self.x.shown("Color"), what="the colour dialog")
                # Shown, then activated: read until it is active or time is up.
                dialog = read_until(lambda: self.x.shown("Color"),
                                    lambda info: info and info["active"] == "Color")
                self.app.key("Escape")
                self.assertIsNotNone(dialog, "the dialog went before Escape")
                self.assertEqual(dialog["owner"], CAPTION)
                self.assertEqual(dialog["active"], "Color")
                assert_dialog_placed_on_its_monitor(self, dialog)
                wait_until(lambda: self.x.wininfo("Color") is None, what="the dialog to close")
                # What the dialog covered is drawn again, and still green.
                image = self.x.steady(lambda: self.x.capture_client(self.app),
                                      lambda image: image.pixel(*ELLIPSE_CENTER) == GREEN,
                                      what="the window repainted green", last=True)
                self.assertEqual(image.pixel(*ELLIPSE_CENTER), GREEN)
                info = read_until(lambda: self.x.wininfo(CAPTION),
                                  lambda info: info["focus_text"] == "Button1")
                self.assertEqual(info["focus_text"], "Button1", "focus not back on the button")


class WorkAreaTest(unittest.TestCase):
    def test_window_and_dialog_placed_on_the_whole_screen_where_a_panel_takes_part_of_it(self):
        # icewm keeps a taskbar at the bottom out of the work area.
        with WineSession(self, wm="icewm") as x:
            x.assert_panel_reserved()
            app = x.start()
            app.wait_mapped()
            info = wait_until(lambda: x.wininfo(CAPTION), what="the main window")
            # Windows sees the panel too, or this would prove nothing.
            self.assertNotEqual(info["work"], info["primary"], "Wine sees no panel")
            self.assertEqual(info["primary"][2:], x.screen_size)
            assert_centred_on_the_primary_monitor(self, info)
            # icewm activates no window of its own accord: a click on the
            # button does, and opens the dialog.
            x.run(["xdotool", "mousemove", "--window", app.window, "40", "16", "click", "1"])
            dialog = wait_until(lambda: x.shown("Color"), what="the colour dialog")
            self.assertEqual(dialog["monitor"][2:], x.screen_size)
            # Under icewm Wine puts the dialog lower by the window manager's
            # caption in what it reports, so its place is read from the X
            # server: its client area where the rule puts it.
            shown = wait_until(lambda: (app.dialogs() or [None])[0], what="the dialog's window")
            left, top, right, bottom = dialog["window"]
            c_left, c_top = dialog["client"][:2]
            m_left, m_top, m_right, m_bottom = dialog["monitor"]
            expected = (m_left + (m_right - m_left - (right - left)) // 2 + c_left - left,
                        m_top + (m_bottom - m_top - (bottom - top)) // 3 + c_top - top)
            self.assertEqual(app.geometry(shown)[:2], expected)


class CloseTest(unittest.TestCase):
    def test_closing_ends_with_exit_code_0(self):
        for how in ["_NET_CLOSE_WINDOW", "alt+F4"]:
            with self.subTest(how), WineSession(self) as x:
                app = x.start()
                app.wait_mapped()
                # Alt+F4 closes the active window, whichever that is.
                app.wait_active()
                if how == "alt+F4":
                    app.key("alt+F4")
                else:
                    app.close()
                self.assertEqual(app.wait(timeout=15), 0, app.output())


if __name__ == "__main__":
    unittest.main()
