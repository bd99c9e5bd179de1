"""Where the session has a bus, named by DBUS_SESSION_BUS_ADDRESS or found at
$XDG_RUNTIME_DIR/bus, a screen reader sees the program over AT-SPI: its
window with its caption and the button by its text."""

import os
import signal
import subprocess
import unittest

from xsession import TIMEOUT, XSession, wait_until

# Debian's own Python, which has the AT-SPI bindings.
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

# Prints every accessible object of the desktop's applications, one a line,
# indented by depth: "application|role|name".
LIST_ACCESSIBLES = """
import pyatspi

def walk(node, depth, app):
    for child in node:
        if child is not None:
            print("%s|%s%s|%s" % (app, "  " * depth, child.getRoleName(), child.name))
            walk(child, depth + 1, app)

for app in pyatspi.Registry.getDesktop(0):
    if app is not None:
        walk(app, 0, app.name)
"""


class AccessibilityTest(unittest.TestCase):
    def test_screen_reader_sees_the_window_where_a_bus_exists(self):
        for prerequisite in (SYSTEM_PYTHON, BUS_LAUNCHER):
            self.assertTrue(os.access(prerequisite, os.X_OK), "%s is missing" % prerequisite)
        for bus_named in (True, False):
            with self.subTest(bus="named" if bus_named else "in the runtime folder"), \
                    XSession(self) as x:
                runtime = os.path.join(x.home, "runtime")
                address = "unix:path=" + os.path.join(runtime, "bus")
                # The bus lives in the program's runtime folder; what the
                # accessibility bus keeps goes to a folder of its own.
                bus_home = os.path.join(x.workdir, "bus-home")
                env = dict(x.client_env(), HOME=bus_home,
                           XDG_RUNTIME_DIR=os.path.join(bus_home, "runtime"),
                           DBUS_SESSION_BUS_ADDRESS=address, GSETTINGS_BACKEND="memory")
                os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
                self.start_group(["dbus-daemon", "--session", "--nofork",
                                  "--address=" + address], env)
                wait_until(lambda: os.path.exists(os.path.join(runtime, "bus")),
                           what="the session bus")
                # The accessibility bus and its registry, as a desktop session
                # starts them.
                self.start_group([BUS_LAUNCHER], env)
                before = x.written_files()

                app = x.start(env={"DBUS_SESSION_BUS_ADDRESS": address if bus_named else None,
                                   "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"})
                app.wait_mapped()
                expected = ["filler|GDI+ Ovalora", "  push button|Button1"]

                def seen():
                    out = subprocess.run([SYSTEM_PYTHON, "-c", LIST_ACCESSIBLES], env=env,
                                         capture_output=True, text=True, timeout=TIMEOUT).stdout
                    ours = [line.split("|", 1)[1] for line in out.splitlines()
                            if line.startswith("org.ovalora.")]
                    return all(line in ours for line in expected) and ours
                wait_until(seen, what="the program's window over AT-SPI")
                app.close()
                self.assertEqual(app.wait(), 0, app.output())
                self.assertEqual(x.written_files(), before)

    def start_group(self, args, env):
        """Starts args in a process group of its own, ended with the test
        with everything it started."""
        process = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)

        def end():
            try:
                os.killpg(process.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            process.wait(timeout=TIMEOUT)
        self.addCleanup(end)
        return process


if __name__ == "__main__":
    unittest.main()
