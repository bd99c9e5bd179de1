"""Colours in and out of the colour dialog under a Wayland compositor:
weston on its X11 back end inside Xvfb, which gives it a seat that xdotool
drives, with wl-copy, wl-paste and GTK's colour chooser (zenity) as the
other programs. Text and colours coming in work as on X11. Going out, Qt's
Wayland data path writes application/x-color as a colour name ("#ff0000")
whatever the dialog gives it, so GTK refuses a colour dropped on it and
takes the text instead where it reads text: these tests pin that, as the
README says it, so that a Qt that sends the binary form shows here."""

import os
import shutil
import subprocess
import unittest

from desktop.atspi import Atspi, find, press
from desktop import atspi
from desktop.processes import program_path, stop
from desktop.waits import TIMEOUT, wait_until
from desktop.wayland import start_weston, wayland_program_env
from desktop.xsession import XSession

# GTK's custom colour, and one that nothing on the desktop shows by itself.
BRICK = (0xC8, 0x10, 0x20)
SPRING = (0x00, 0xFF, 0x80)


def found(image, rgb, least=12):
    """The middle of the longest row of pixels of that colour in a
    screenshot, which lies in the largest patch of it, if the row is at
    least that long."""
    pattern = bytes(rgb)
    best, at = 0, None
    for y in range(image.height):
        row = image.data[y * image.width * 3:(y + 1) * image.width * 3]
        run = 0
        for x in range(image.width + 1):
            if x < image.width and row[x * 3:x * 3 + 3] == pattern:
                run += 1
                continue
            if run > best:
                best, at = run, (x - 1 - run // 2, y)
            run = 0
    return at if best >= least else None


class WaylandExchangeTest(unittest.TestCase):
    def setUp(self):
        for tool in ("wl-copy", "wl-paste", "zenity"):
            self.assertIsNotNone(shutil.which(tool), "%s is not installed" % tool)
        self.x = self.enterContext(XSession(self, wm=None))
        self.workdir, self.home, self.socket = start_weston(self, self.x)
        env = wayland_program_env(self.home, self.socket)
        env.update({"DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
                    "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
        with open(os.path.join(self.workdir, "program.log"), "wb") as out:
            program = subprocess.Popen([program_path()], env=env, stdin=subprocess.DEVNULL,
                                       stdout=out, stderr=subprocess.STDOUT)
        self.addCleanup(stop, program)
        root = wait_until(lambda: atspi.application(program.pid),
                          what="the program on the AT-SPI bus")
        press(wait_until(lambda: find(root, "Button1", Atspi.Role.PUSH_BUTTON), what="Button1"))
        self.dialog = wait_until(lambda: find(root, "Color"), what="the colour dialog")
        wait_until(lambda: find(self.dialog, "OK", Atspi.Role.PUSH_BUTTON), what="its OK")

    def shown(self):
        return find(self.dialog, "New", Atspi.Role.IMAGE).get_description()

    def wait_shown(self, text):
        wait_until(lambda: self.shown() == text, what="the dialog to show %s" % text)

    def client_env(self):
        return {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
                "WAYLAND_DISPLAY": self.socket}

    def paste(self, mime):
        return subprocess.run(["wl-paste", "--no-newline", "--type", mime],
                              env=self.client_env(), capture_output=True, check=True,
                              timeout=TIMEOUT).stdout

    def key(self, *keys):
        """Types into the window that has weston's keyboard focus."""
        self.x.run(["xdotool", "key"] + list(keys))

    def point_into_weston(self):
        """weston follows the pointer from where it entered its window:
        leaving the window and coming back in puts the two in step."""
        width, height = self.x.screen_size
        self.x.run(["xdotool", "mousemove", str(width - 10), str(height - 10)])
        self.x.run(["xdotool", "mousemove", "200", "200"])

    def drag(self, source, target, landed, what):
        """Drags with the mouse in steps, as a user would, until landed()
        holds; a drop let go before the target has answered is tried again,
        up to three times."""
        run = self.x.run
        for attempt in range(3):
            run(["xdotool", "mousemove", str(source[0]), str(source[1]), "mousedown", "1"])
            for step in range(1, 6):
                run(["xdotool", "mousemove", str(source[0] + 3 * step),
                     str(source[1] + 2 * step), "sleep", "0.03"])
            for step in range(1, 21):
                at = [s + (t - s) * step // 20 for s, t in zip(source, target)]
                run(["xdotool", "mousemove", str(at[0]), str(at[1]), "sleep", "0.03"])
            run(["xdotool", "mousemove", str(target[0] + 1), str(target[1]), "sleep", "0.2",
                 "mouseup", "1"])
            try:
                return wait_until(landed, timeout=TIMEOUT / 2, what=what)
            except TimeoutError:
                if attempt == 2:
                    raise

    def test_copy_gives_the_colour_as_text_and_as_a_name(self):
        press(find(self.dialog, "Red", Atspi.Role.RADIO_BUTTON))
        self.wait_shown("#FF0000")
        self.key("ctrl+c")
        wait_until(lambda: self.paste("text/plain") == b"#FF0000", what="the copied text")
        # Not GTK's and X11's eight bytes (ffff 0000 0000 ffff): Qt names the
        # colour instead.
        self.assertEqual(self.paste("application/x-color"), b"#ff0000")

    def test_colours_come_in_and_go_out_refused_by_gtk(self):
        # The binary form from another program is taken.
        copier = subprocess.Popen(["wl-copy", "--foreground", "--type", "application/x-color"],
                                  env=self.client_env(), stdin=subprocess.PIPE,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(stop, copier)
        copier.stdin.write(bytes([0x00, 0x00, 0xFF, 0xFF, 0x80, 0x80, 0xFF, 0xFF]))
        copier.stdin.close()
        wait_until(lambda: b"application/x-color" in subprocess.run(
            ["wl-paste", "--list-types"], env=self.client_env(), capture_output=True,
            timeout=TIMEOUT).stdout, what="wl-copy to own the selection")
        # The keyboard comes back to the dialog with a click on its preview.
        self.point_into_weston()
        preview = wait_until(lambda: found(self.x.screenshot(), (0, 0xFF, 0)),
                             what="the dialog's preview")
        self.x.run(["xdotool", "mousemove", str(preview[0]), str(preview[1]), "click", "1"])
        self.key("ctrl+v")
        self.wait_shown("#00FF80")

        log = os.path.join(self.workdir, "zenity.log")
        env = dict(self.client_env(), GDK_BACKEND="wayland", DBUS_SESSION_BUS_ADDRESS="disabled:")
        with open(log, "w") as out:
            gtk = subprocess.Popen(["zenity", "--color-selection", "--show-palette",
                                    "--color=#C81020"], env=env, stdin=subprocess.DEVNULL,
                                   stdout=out, stderr=subprocess.STDOUT)
        self.addCleanup(stop, gtk)
        swatch = wait_until(lambda: found(self.x.screenshot(), BRICK), what="GTK's chooser")
        preview = wait_until(lambda: found(self.x.screenshot(), SPRING), what="the preview")
        self.point_into_weston()

        # Out to GTK: it reads the colour's name as no colour, and keeps its own.
        read_log = lambda: open(log, errors="replace").read()
        self.drag(preview, swatch, lambda: "Received invalid color data" in read_log(),
                  "GTK to refuse the drop")
        self.assertIsNotNone(found(self.x.screenshot(), BRICK))
        # In from GTK: taken.
        self.drag(swatch, preview, lambda: self.shown() == "#C81020",
                  "the dialog to take GTK's colour")


if __name__ == "__main__":
    unittest.main()
