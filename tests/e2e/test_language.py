"""The program in the user's language: the colour dialog speaks it, its
mnemonics work on a real keyboard, and the main window keeps its own texts.
A screenshot of each opened dialog is kept in OVALORA_E2E_ARTIFACTS."""

import os
import re
import unittest

from desktop.shape import ELLIPSE_CENTER
from desktop.waits import read_until, wait_until
from desktop.xsession import XSession


class LanguageTest(unittest.TestCase):
    def run_in(self, lang, title, define_key, hex_key, layout="us"):
        with XSession(self) as x:
            x.run(["setxkbmap", "-layout", layout])
            app = x.start(env={"LANG": lang})
            app.wait_mapped()
            self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
            app.key("space")
            dialog = app.wait_dialog()
            self.assertEqual(app.prop("WM_NAME", dialog), '"%s"' % title)
            width = self.width(x, dialog)

            # Define Custom Colors by its mnemonic opens the second form.
            app.key(define_key)
            wait_until(lambda: self.width(x, dialog) > width, what="the second form")
            app.wait_drawn(dialog)
            self.keep_screenshot(x, lang)

            # The hex field by its mnemonic, which selects its text; the
            # typed colour is the fill. The label gives its field the focus
            # as the key comes, before the digits after it.
            app.key(hex_key)
            app.key(*"123456")
            app.key("Return")
            app.wait_dialog_closed()
            fill = read_until(lambda: app.client_image().pixel(*ELLIPSE_CENTER),
                              lambda fill: fill == (0x12, 0x34, 0x56))
            self.assertEqual(fill, (0x12, 0x34, 0x56))
            self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
            app.close()
            self.assertEqual(app.wait(), 0)

    @staticmethod
    def width(x, window):
        return int(re.search(r"Width:\s+(\d+)", x.run(["xwininfo", "-id", window])).group(1))

    @staticmethod
    def keep_screenshot(x, lang):
        target = os.environ.get("OVALORA_E2E_ARTIFACTS")
        if target:
            os.makedirs(target, exist_ok=True)
            x.screenshot(os.path.join(target, "dialog-%s.png" % lang.split(".")[0]))

    def test_japanese(self):
        self.run_in("ja_JP.UTF-8", "色の設定", "alt+d", "alt+x")

    def test_german(self):
        self.run_in("de_DE.UTF-8", "Farbe", "alt+d", "alt+x")

    def test_arabic_on_an_arabic_keyboard(self):
        # The Latin mnemonics, as "(&D)", are reached through the keys that
        # carry D and X, which give yeh and hamza on an Arabic keyboard.
        self.run_in("ar_EG.UTF-8", "اللون", "alt+Arabic_yeh", "alt+Arabic_hamza",
                    layout="ara,us")


if __name__ == "__main__":
    unittest.main()
