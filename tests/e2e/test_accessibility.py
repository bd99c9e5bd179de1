"""Where the session has a bus (named by DBUS_SESSION_BUS_ADDRESS, found at
$XDG_RUNTIME_DIR/bus, or autolaunched for the X display by another program
before), a screen reader sees the program over AT-SPI: its window with its
caption and the button by its text."""

import os
import re
import shutil
import signal
import subprocess
import unittest

from desktop.waits import TIMEOUT, wait_until
from desktop.xsession import XSession

# Debian's own Python, which has the AT-SPI bindings.
SYSTEM_PYTHON = "/usr/bin/python3"
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# Where D-Bus finds this machine's id, which names an autolaunched bus.
MACHINE_ID_FILES = ("/var/lib/dbus/machine-id", "/etc/machine-id")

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
        for prerequisite in (SYSTEM_PYTHON, BUS_LAUNCHER, shutil.which("dbus-launch")):
            self.assertTrue(prerequisite and os.access(prerequisite, os.X_OK),
                            "%s is missing" % (prerequisite or "dbus-launch"))
        for how in ("named", "in the runtime folder", "autolaunched on the display"):
            with self.subTest(bus=how), XSession(self) as x:
                # What the buses keep goes to a home of their own.
                bus_home = os.path.join(x.workdir, "bus-home")
                env = dict(x.client_env(), HOME=bus_home,
                           XDG_RUNTIME_DIR=os.path.join(bus_home, "runtime"),
                           GSETTINGS_BACKEND="memory")
                os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700)
                if how == "autolaunched on the display":
                    # As another program's first call to the bus would.
                    env["DBUS_SESSION_BUS_ADDRESS"] = self.autolaunch(env)
                    program_bus = None
                else:
                    runtime = os.path.join(x.home, "runtime")
                    env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(runtime, "bus")
                    self.start_group(["dbus-daemon", "--session", "--nofork",
                                      "--address=" + env["DBUS_SESSION_BUS_ADDRESS"]], env)
                    wait_until(lambda: os.path.exists(os.path.join(runtime, "bus")),
                               what="the session bus")
                    program_bus = env["DBUS_SESSION_BUS_ADDRESS"] if how == "named" else None
                # The accessibility bus and its registry, as a desktop session
                # starts them.
                self.start_group([BUS_LAUNCHER], env)
                before = x.written_files()

                app = x.start(env={"DBUS_SESSION_BUS_ADDRESS": program_bus,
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

    def autolaunch(self, env):
        """Has dbus-launch start a bus for this display; returns its
        address."""
        ids = [path for path in MACHINE_ID_FILES if os.path.exists(path)]
        self.assertTrue(ids, "no machine id: dbus-launch cannot autolaunch a bus")
        with open(ids[0]) as f:
            machine = f.read().strip()
        launch = subprocess.Popen(["dbus-launch", "--autolaunch", machine, "--sh-syntax"],
                                  env=env, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True, start_new_session=True)
        out, err = launch.communicate(timeout=TIMEOUT)
        self.assertEqual(launch.returncode, 0, err)
        values = dict(re.findall(r"^(\w+)='?([^';]*)'?;$", out, re.M))
        daemon = int(values["DBUS_SESSION_BUS_PID"])

        def end():
            # The daemon, and the watcher that dbus-launch leaves in its
            # process group.
            for kill, pid in ((os.kill, daemon), (os.killpg, launch.pid)):
                try:
                    kill(pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        self.addCleanup(end)
        return values["DBUS_SESSION_BUS_ADDRESS"]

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
