"""The desktop's light or dark preference, from a settings portal of the
tests' own (peers/settings_portal.py) on a private session bus: the main
window's scheme colours and the colour dialog follow it, live; the panel
stays white. Where the portal does not answer, or there is no bus, nothing
changes and nothing waits."""

import os
import subprocess
import unittest

from desktop.processes import stop
from desktop.shape import ELLIPSE_CENTER, GREEN, WHITE
from desktop.waits import TIMEOUT, read_until, wait_until
from desktop.xsession import XSession

HERE = os.path.dirname(os.path.abspath(__file__))
# Debian's own Python, which has the GLib bindings the stand-in uses.
SYSTEM_PYTHON = "/usr/bin/python3"
SCHEME = "org.freedesktop.appearance color-scheme"


def lightness(rgb):
    return (max(rgb) + min(rgb)) / 2 / 255


class ColorSchemeTest(unittest.TestCase):
    def start_bus(self, workdir):
        """A session bus that starts no services: only the stand-in answers."""
        config = os.path.join(workdir, "bus.conf")
        with open(config, "w") as f:
            f.write('<busconfig><type>session</type><listen>unix:dir=%s</listen>'
                    '<policy context="default"><allow send_destination="*"/>'
                    '<allow own="*"/><allow receive_sender="*"/></policy></busconfig>' % workdir)
        daemon = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address=1",
                                   "--config-file=" + config],
                                  stdout=subprocess.PIPE, text=True)
        self.addCleanup(stop, daemon)
        return daemon.stdout.readline().strip()

    def start_portal(self, bus, answer):
        self.assertTrue(os.access(SYSTEM_PYTHON, os.X_OK), "%s is missing" % SYSTEM_PYTHON)
        portal = subprocess.Popen(
            [SYSTEM_PYTHON, os.path.join(HERE, "peers", "settings_portal.py"), answer],
            env=dict(os.environ, DBUS_SESSION_BUS_ADDRESS=bus), stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, text=True)
        self.addCleanup(stop, portal)
        self.assertEqual(portal.stdout.readline().strip(), "ready")
        return portal

    def send(self, portal, command):
        portal.stdin.write(command + "\n")
        portal.stdin.flush()
        self.assertEqual(portal.stdout.readline().strip(), "done")

    def session(self, scale=1):
        x = self.enterContext(XSession(self))
        self.scale = scale
        self.env = {"QT_SCALE_FACTOR": str(scale)}
        return x

    def start(self, x, bus):
        app = x.start(env=dict(self.env, DBUS_SESSION_BUS_ADDRESS=bus))
        app.wait_mapped()
        return app

    def face(self, app, want_dark):
        """The window's face beside the panel once it is dark (or light), the
        panel and the fill as they always are."""
        s = self.scale

        def read():
            image = app.client_image()
            return (image.pixel(2 * s, 150 * s), image.pixel(300 * s, 240 * s),
                    image.pixel(ELLIPSE_CENTER[0] * s, ELLIPSE_CENTER[1] * s))
        face, panel, fill = read_until(read, lambda got: (lightness(got[0]) < 0.5) == want_dark)
        self.assertEqual(lightness(face) < 0.5, want_dark, face)
        self.assertEqual(panel, WHITE)
        self.assertEqual(fill, GREEN)
        return face

    def keep_screenshot(self, x, name):
        target = os.environ.get("OVALORA_E2E_ARTIFACTS")
        if target:
            os.makedirs(target, exist_ok=True)
            x.screenshot(os.path.join(target, "scheme-%s-%dx.png" % (name, self.scale)))

    def test_the_preference_is_followed_live(self):
        for scale in (1, 2):
            with self.subTest(scale=scale):
                x = self.session(scale)
                bus = self.start_bus(x.workdir)
                portal = self.start_portal(bus, "uint32 1")
                app = self.start(x, bus)
                self.face(app, want_dark=True)
                # The button's face too, and its text light on it.
                image = app.client_image()
                button = [image.pixel(px * scale, 16 * scale) for px in range(14, 82)]
                self.assertLess(lightness(image.pixel(14 * scale, 8 * scale)), 0.5)
                self.assertGreater(max(lightness(p) for p in button), 0.7)
                self.keep_screenshot(x, "dark")

                app.key("space")
                dialog = app.wait_dialog()
                self.keep_screenshot(x, "dark-dialog")
                x0, y0, w, h = app.geometry(dialog)
                shot = x.screenshot()
                self.assertLess(lightness(shot.pixel(x0 + 2 * scale, y0 + h - 2 * scale)), 0.5)
                # While it is open, to light: the dialog follows as well.
                self.send(portal, "emit %s uint32 2" % SCHEME)
                corner = read_until(
                    lambda: x.screenshot().pixel(x0 + 2 * scale, y0 + h - 2 * scale),
                    lambda rgb: lightness(rgb) > 0.5)
                self.assertGreater(lightness(corner), 0.5)
                self.keep_screenshot(x, "light-dialog")
                app.key("Escape")
                wait_until(lambda: not app.dialogs(), what="the dialog to close")
                self.face(app, want_dark=False)
                self.keep_screenshot(x, "light")
                # No preference is the program's own scheme; dark comes back.
                self.send(portal, "emit %s uint32 0" % SCHEME)
                self.send(portal, "emit %s uint32 1" % SCHEME)
                self.face(app, want_dark=True)
                app.close()
                self.assertEqual(app.wait(), 0)

    def test_an_answer_that_is_no_preference_changes_nothing(self):
        # The exact table is tst_colorscheme's; here the program is seen to
        # start in its own scheme and to go on listening after each.
        for what, answer in (("no answer", "silent"), ("an error", "error"),
                             ("not in a variant", "bare:uint32 1"),
                             ("a signed number", "int32 1"), ("a word", "'prefer-dark'")):
            with self.subTest(what):
                x = self.session()
                bus = self.start_bus(x.workdir)
                portal = self.start_portal(bus, answer)
                app = self.start(x, bus)
                # Drawn in its own scheme, long before an unanswered call
                # would end.
                self.face(app, want_dark=False)
                self.send(portal, "emit %s uint32 1" % SCHEME)
                self.face(app, want_dark=True)
                app.close()
                self.assertEqual(app.wait(timeout=TIMEOUT), 0)

    def test_without_a_portal_or_a_bus_nothing_changes(self):
        for what in ("a bus without a portal", "no bus"):
            with self.subTest(what):
                x = self.session()
                bus = self.start_bus(x.workdir) if what != "no bus" else "disabled:"
                app = self.start(x, bus)
                self.face(app, want_dark=False)
                app.close()
                self.assertEqual(app.wait(), 0)


if __name__ == "__main__":
    unittest.main()
