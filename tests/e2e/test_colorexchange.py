"""Colours in and out of the colour dialog, with programs no one here
wrote: the clipboard through xclip, and drags both ways with Qt's own
QColorDialog (a small program of the tests') and GTK's colour chooser
(zenity). The dialog's parts are found and read back through AT-SPI."""

import os
import shutil
import subprocess
import unittest

from desktop.atspi import Atspi, center, find, press
from desktop import atspi
from desktop.shape import ELLIPSE_CENTER
from desktop.waits import TIMEOUT, read_until, wait_until
from desktop.xsession import XSession

BRICK = (0xC8, 0x10, 0x20)


class Exchange(unittest.TestCase):
    def setUp(self):
        for tool in ("xclip", "zenity"):
            self.assertIsNotNone(shutil.which(tool), "%s is not installed" % tool)
        self.x = self.enterContext(XSession(self))
        self.app = self.x.start(env={
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.app.wait_mapped()
        self.root = wait_until(lambda: atspi.application(self.app.process.pid),
                               what="the program on the AT-SPI bus")
        self.app.key("space")
        self.app.wait_dialog()
        self.dialog = wait_until(lambda: find(self.root, "Color"), what="the dialog's tree")
        wait_until(lambda: find(self.dialog, "OK", Atspi.Role.PUSH_BUTTON), what="its OK")

    def part(self, name, role=None):
        return wait_until(lambda: find(self.dialog, name, role), what=name)

    def shown(self):
        """The colour the dialog shows, as its preview describes it."""
        return self.part("New", Atspi.Role.IMAGE).get_description()

    def wait_shown(self, text):
        wait_until(lambda: self.shown() == text, what="the dialog to show %s" % text)

    def fill_after_ok(self, expected):
        """The fill once it is the expected one, or as last read when the
        time is up."""
        # Pressed through AT-SPI: after a drag the keyboard may be with the peer.
        press(self.part("OK", Atspi.Role.PUSH_BUTTON))
        self.app.wait_dialog_closed()
        return read_until(lambda: self.app.client_image().pixel(*ELLIPSE_CENTER),
                          lambda fill: fill == expected)

    # --- the clipboard ---

    def clipboard(self, target="UTF8_STRING"):
        return subprocess.run(["xclip", "-selection", "clipboard", "-o", "-t", target],
                              env=self.x.client_env(), capture_output=True, check=True,
                              timeout=TIMEOUT).stdout

    def offer(self, data, target="UTF8_STRING"):
        """Puts data on the clipboard from xclip, which serves it until the
        test ends."""
        owner = subprocess.Popen(["xclip", "-selection", "clipboard", "-quiet", "-i", "-t",
                                  target], env=self.x.client_env(), stdin=subprocess.PIPE,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        owner.stdin.write(data)
        owner.stdin.close()
        self.addCleanup(lambda: (owner.terminate(), owner.wait()))
        wait_until(lambda: subprocess.run(
            ["xclip", "-selection", "clipboard", "-o", "-t", "TARGETS"], env=self.x.client_env(),
            capture_output=True, timeout=TIMEOUT).stdout.split().count(target.encode()),
            what="xclip to own the clipboard")

    def test_copy_gives_hex_text_and_x_color(self):
        for keys, text, color in [
                (["Right"], b"#00FFFF", (0, 0xFFFF, 0xFFFF)),  # a swatch
                (["alt+x"], b"#00FFFF", (0, 0xFFFF, 0xFFFF)),  # the hex field
        ]:
            with self.subTest(keys=keys):
                self.app.key(*keys)
                self.app.key("ctrl+c")
                wait_until(lambda: self.clipboard() == text, what="the copied text")
                raw = self.clipboard("application/x-color")
                values = tuple(int.from_bytes(raw[i:i + 2], "little") for i in range(0, 8, 2))
                self.assertEqual(values, color + (0xFFFF,))

    def test_paste_from_xclip(self):
        self.offer(b"  rgb(200, 16, 32)\n")
        self.app.key("ctrl+v")
        self.wait_shown("#C81020")
        # GTK's and Qt's binary form: four 16-bit channels, alpha last.
        self.offer(bytes([0x00, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0xFF, 0xFF]),
                   "application/x-color")
        self.app.key("ctrl+v")
        self.wait_shown("#00FF80")
        self.offer(b"no colour at all")
        self.app.key("ctrl+v")
        hex_field = self.part("Hex color", Atspi.Role.TEXT)
        wait_until(lambda: hex_field.get_description() == "The clipboard holds no color",
                   what="the refusal")
        self.assertTrue(hex_field.get_state_set().contains(Atspi.StateType.FOCUSED))
        self.assertEqual(self.shown(), "#00FF80")
        self.assertEqual(self.fill_after_ok((0x00, 0xFF, 0x80)), (0x00, 0xFF, 0x80))

    # --- drags ---

    def windows_of(self, pid):
        """How many of the process's windows show on the screen. GTK may
        keep a 1x1 window of its drag machinery mapped off the screen after
        a drag, which is no drag image."""
        count = 0
        for window in self.x.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid)],
                                 check=False).split():
            out = self.x.run(["xdotool", "getwindowgeometry", "--shell", window], check=False)
            g = dict(line.split("=", 1) for line in out.split() if "=" in line)
            if g and int(g["X"]) + int(g["WIDTH"]) > 0 and int(g["Y"]) + int(g["HEIGHT"]) > 0:
                count += 1
        return count

    def drag(self, source, target, pid, landed, what):
        """Drags with the mouse from one point to another, as a user would:
        in steps, with the drag under way (the source program shows the
        drag's image in a window of its own) before it moves to the target,
        until landed() holds. A drop let go before a slow target has answered
        the drag's position is refused by the source, and a user drags
        again: so does this, up to three times."""
        for attempt in range(3):
            self.drag_once(source, target, pid)
            try:
                return wait_until(landed, timeout=TIMEOUT / 2, what=what)
            except TimeoutError:
                if attempt == 2:
                    raise

    def drag_once(self, source, target, pid):
        run = self.x.run
        before = self.windows_of(pid)
        run(["xdotool", "mousemove", str(source[0]), str(source[1]), "mousedown", "1"])
        for step in range(1, 6):
            run(["xdotool", "mousemove", str(source[0] + 3 * step), str(source[1] + 2 * step)])
        wait_until(lambda: self.windows_of(pid) > before, what="the drag to begin")
        for step in range(1, 11):
            at = [s + (t - s) * step // 10 for s, t in zip(source, target)]
            run(["xdotool", "mousemove", str(at[0]), str(at[1]), "sleep", "0.03"])
        run(["xdotool", "mousemove", str(target[0] + 1), str(target[1]), "sleep", "0.1",
             "mouseup", "1"])
        wait_until(lambda: self.windows_of(pid) <= before, what="the drag to end")

    def shows(self, node, rgb):
        """Whether the node, on the screen, holds a pixel of that colour."""
        box = node.get_extents(Atspi.CoordType.SCREEN)
        image = self.x.screenshot()
        return any(image.pixel(x, y) == rgb for x in range(box.x, box.x + box.width)
                   for y in range(box.y, box.y + box.height))

    def start_qt_peer(self, color):
        peer = self.x.start(program=os.environ["OVALORA_QCOLORDIALOG_PEER"], args=[color],
                            env={"HOME": os.path.join(self.x.workdir, "peer")},
                            search=["--name", "Peer colour dialog"])
        wait_until(lambda: "ready" in peer.output(), what="Qt's colour dialog")
        peer.wait_mapped()
        # Top left, beside the program's dialog in the middle.
        self.x.run(["xdotool", "windowmove", peer.window, "0", "0"])
        # Its parts are found from where X has it, and pressed there.
        wait_until(lambda: peer.outer_geometry()[0] < 50, what="Qt's dialog to move")
        left, top = peer.geometry()[:2]
        places = {}
        for line in peer.output().splitlines():
            what, *numbers = line.split()
            if len(numbers) == 4:
                x, y, w, h = (int(n) for n in numbers)
                x, y = x + left, y + top
                places.setdefault(what, []).append((x + w // 2, y + h // 2, x, y, w, h))
        return peer, places

    def test_from_qt_to_a_custom_slot_and_back_to_qt(self):
        peer, places = self.start_qt_peer("#C81020")
        slot = self.part("Custom color 3, unset", Atspi.Role.RADIO_BUTTON)
        self.drag(places["preview"][0][:2], center(slot), peer.process.pid,
                  lambda: find(self.dialog, "Custom color 3, #C81020"),
                  "the slot to hold the colour")
        # Stored there alone; the colour being chosen is as it was.
        self.assertEqual(self.shown(), "#00FF00")
        self.assertIsNotNone(find(self.dialog, "Custom color 1, unset"))

        # Out of a basic swatch onto Qt's current colour.
        blue = self.part("Blue", Atspi.Role.RADIO_BUTTON)
        self.drag(center(blue), places["preview"][0][:2], self.app.process.pid,
                  lambda: "color #0000ff" in peer.output(), "Qt's dialog to take blue")
        self.assertEqual(self.shown(), "#00FF00")

    def test_from_qt_onto_the_preview_and_the_hex_field(self):
        peer, places = self.start_qt_peer("#C81020")
        self.drag(places["preview"][0][:2], center(self.part("New", Atspi.Role.IMAGE)),
                  peer.process.pid, lambda: self.shown() == "#C81020",
                  "the dialog to show #C81020")
        # Qt's first basic colour, black, onto the hex field.
        _, _, x, y, _, _ = places["grid"][0]
        self.drag((x + 10, y + 8), center(self.part("Hex color", Atspi.Role.TEXT)),
                  peer.process.pid, lambda: self.shown() == "#000000",
                  "the dialog to show #000000")
        self.assertEqual(self.fill_after_ok((0, 0, 0)), (0, 0, 0))

    def start_gtk_peer(self, color):
        """GTK's colour chooser through zenity, with its palette and the
        colour given as its one custom colour, chosen; moved to the top
        left; its tree on AT-SPI."""
        peer = self.x.start(program="zenity", args=["--color-selection", "--show-palette",
                                                    "--color=" + color],
                            env={"HOME": os.path.join(self.x.workdir, "gtk"),
                                 "DBUS_SESSION_BUS_ADDRESS":
                                     os.environ["DBUS_SESSION_BUS_ADDRESS"]},
                            search=["--class", "zenity"])
        peer.wait_mapped()
        self.x.run(["xdotool", "windowmove", peer.window, "0", "0"])
        wait_until(lambda: peer.outer_geometry()[0] < 50, what="GTK's dialog to move")
        root = wait_until(lambda: atspi.application(peer.process.pid),
                          what="GTK's dialog on the AT-SPI bus")
        # The custom colour, chosen: the one swatch without a name.
        swatch = wait_until(lambda: next(
            (n for n in atspi.descendants(root) if n.get_role() == Atspi.Role.RADIO_BUTTON
             and not n.get_name() and n.get_state_set().contains(Atspi.StateType.SHOWING)),
            None), what="GTK's current colour")
        # Given on the screen where the window went: where a drag from it starts.
        left, top, width, height = peer.geometry()
        inside = lambda point: (left <= point[0] < left + width and
                                top <= point[1] < top + height)
        wait_until(lambda: inside(center(swatch)), what="GTK's swatch where its window went")
        return peer, root, swatch

    def test_from_gtk_onto_the_preview_and_back_to_gtk(self):
        peer, root, swatch = self.start_gtk_peer("#C81020")
        self.drag(center(swatch), center(self.part("New", Atspi.Role.IMAGE)), peer.process.pid,
                  lambda: self.shown() == "#C81020", "the dialog to show #C81020")
        # Dragged from a custom slot after the dialog stored it there.
        slot = self.part("Custom color 1, unset", Atspi.Role.RADIO_BUTTON)
        stored = self.drag(center(swatch), center(slot), peer.process.pid,
                           lambda: find(self.dialog, "Custom color 1, #C81020"),
                           "the slot to hold GTK's colour")
        press(self.part("Violet", Atspi.Role.RADIO_BUTTON))
        # GTK fetches a dropped colour when the drop is over; its swatch then
        # shows it.
        self.drag(center(self.part("Violet", Atspi.Role.RADIO_BUTTON)), center(swatch),
                  self.app.process.pid, lambda: self.shows(swatch, (128, 0, 255)),
                  "GTK's swatch to take violet")
        # GTK's chooser answers with its chosen swatch's colour.
        self.assertIsNotNone(stored)
        press(find(root, "Select", Atspi.Role.PUSH_BUTTON))
        self.assertEqual(peer.wait(), 0)
        self.assertEqual(peer.output().split()[-1], "rgb(128,0,255)")


if __name__ == "__main__":
    unittest.main()
