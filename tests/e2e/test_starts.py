"""Starts in odd environments. With standard descriptors closed, stderr a
pipe whose reader has gone or a low soft limit on descriptors, the program
shows its window as usual and ends with exit code 0 on SIGTERM, while Qt
writes to stderr all along (and with stderr as usual, what Qt writes there
while it starts is seen). Where no display can be opened, or the hard limit
on descriptors is too low, it prints one line that says why, and nothing
else, and ends with exit code 1, leaving no core. A session bus named in
DBUS_SESSION_BUS_ADDRESS is used as it is named, autolaunch: too."""

import os
import resource
import select
import signal
import subprocess
import sys
import tempfile
import unittest

from desktop.processes import program_path
from desktop.waits import TIMEOUT, wait_until
from desktop.xsession import XSession

# Runs the program in its own process after setting up an odd start: the
# signals at their default (a test runner may ignore SIGPIPE, and an
# ignored signal stays ignored across exec), then descriptors closed or
# replaced as the first argument says.
ODD_START = [sys.executable, "-c", """
import os, signal, sys
for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGPIPE):
    signal.signal(s, signal.SIG_DFL)
how = sys.argv[1]
if how == "stderr closed":
    os.close(2)
elif how == "0-2 closed":
    for fd in (0, 1, 2):
        os.close(fd)
elif how == "stderr a broken pipe":
    reader, writer = os.pipe()
    os.close(reader)
    os.dup2(writer, 2)
    os.close(writer)
elif how == "soft descriptor limit 8":
    import resource
    hard = resource.getrlimit(resource.RLIMIT_NOFILE)[1]
    resource.setrlimit(resource.RLIMIT_NOFILE, (8, hard))
os.execv(sys.argv[2], sys.argv[2:])
"""]

# Qt's X11 and platform messages, so that it writes to stderr while it
# starts and while it runs.
CHATTY = {"QT_LOGGING_RULES": "qt.qpa.*=true"}


def free_display():
    """A display number that no X server on this machine has."""
    for number in range(150, 1000):
        if not any(os.path.exists(path % number)
                   for path in ("/tmp/.X11-unix/X%d", "/tmp/.X%d-lock")):
            return ":%d" % number
    raise RuntimeError("no free display number")


class RefusingXServer:
    """An Xvfb that admits only the holders of a cookie nobody is given."""

    def __enter__(self):
        self.work = tempfile.mkdtemp(prefix="ovalora-refusing-")
        cookie = os.path.join(self.work, "cookie")
        subprocess.run(["xauth", "-f", cookie, "add", ":0", ".", "0123456789abcdef" * 2],
                       check=True, capture_output=True, timeout=TIMEOUT)
        reader, writer = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writer), "-auth", cookie, "-nolisten", "tcp"],
            pass_fds=(writer,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL)
        os.close(writer)
        number = b""
        while not number.endswith(b"\n"):
            if not select.select([reader], [], [], TIMEOUT)[0]:
                break
            chunk = os.read(reader, 16)
            if not chunk:
                break
            number += chunk
        os.close(reader)
        if not number.endswith(b"\n"):
            self.__exit__(None, None, None)
            raise RuntimeError("the refusing Xvfb did not start")
        self.display = ":" + number.decode().strip()
        return self

    def __exit__(self, *exc):
        self.process.terminate()
        self.process.wait(timeout=TIMEOUT)
        subprocess.run(["rm", "-rf", self.work], check=False)
        return False


class StartsTest(unittest.TestCase):
    def test_odd_descriptors_still_show_the_window(self):
        for how in ("as usual", "stderr closed", "0-2 closed", "stderr a broken pipe",
                    "soft descriptor limit 8"):
            with self.subTest(start=how), XSession(self) as x:
                app = x.start(wrapper=ODD_START + [how], env=CHATTY)
                app.wait_mapped()
                self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
                if how == "as usual":
                    # Qt and GLib wake their loops with eventfds: a pipe
                    # beyond the standard descriptors is one left over.
                    fds = "/proc/%d/fd" % app.process.pid
                    pipes = [fd for fd in os.listdir(fds) if int(fd) > 2 and
                             os.readlink(os.path.join(fds, fd)).startswith("pipe:")]
                    self.assertEqual(pipes, [])
                app.process.send_signal(signal.SIGTERM)
                self.assertEqual(app.wait(), 0)
                if how == "as usual":
                    # What Qt says while it starts still reaches stderr.
                    self.assertIn('qt.qpa.plugin: Attempting to load Qt platform plugin "xcb"',
                                  app.output())

    def test_refused_start_is_one_line_and_exit_code_1(self):
        wrong = free_display()
        with RefusingXServer() as refusing:
            refused = ('the X display "%s", which refused the connection: '
                       '"Authorization required, but no authorization protocol specified"'
                       % refusing.display)
            no_display = "ovalora: no display could be opened (tried %s)\n"
            too_few = "ovalora: cannot run with at most %d open files (ulimit -n); it needs 20\n"
            # (name, environment changes, descriptor limit, the line)
            rows = [
                ("DISPLAY unset", {}, None,
                 no_display % "an X display, but DISPLAY is not set"),
                ("DISPLAY wrong", {"DISPLAY": wrong}, None,
                 no_display % ('the X display "%s"' % wrong)),
                ("DISPLAY with a newline", {"DISPLAY": wrong + "\nSECOND LINE"}, None,
                 no_display % ('the X display "%s\\nSECOND LINE"' % wrong)),
                ("DISPLAY with control characters",
                 {"DISPLAY": wrong + '\x1b[31m\t"\\\x7f\u00e9'}, None,
                 no_display % ('the X display "%s\\x1b[31m\\t\\"\\\\\\x7f\\xc3\\xa9"'
                               % wrong)),
                ("X server refuses", {"DISPLAY": refusing.display, "XAUTHORITY": os.devnull},
                 None, no_display % refused),
                ("Wayland without a compositor", {"QT_QPA_PLATFORM": "wayland"}, None,
                 no_display % 'the Wayland display "wayland-0"'),
                ("Wayland without a runtime folder",
                 {"QT_QPA_PLATFORM": "wayland", "XDG_RUNTIME_DIR": None}, None,
                 no_display % 'the Wayland display "wayland-0", but XDG_RUNTIME_DIR is not set'),
                ("Wayland without a runtime folder, then an X server that refuses",
                 {"QT_QPA_PLATFORM": "wayland;xcb", "XDG_RUNTIME_DIR": None,
                  "DISPLAY": refusing.display, "XAUTHORITY": os.devnull}, None,
                 no_display % ('the Wayland display "wayland-0", but XDG_RUNTIME_DIR is not '
                               'set, then ' + refused)),
                ("Wayland session without a compositor, DISPLAY wrong",
                 {"XDG_SESSION_TYPE": "wayland", "DISPLAY": wrong}, None,
                 no_display % ('the Wayland display "wayland-0", then the X display "%s"'
                               % wrong)),
                ("unknown platform", {"QT_QPA_PLATFORM": "nosuchplatform", "DISPLAY": wrong},
                 None, no_display % 'the platform "nosuchplatform"'),
                # Before any display is tried, with one that would be there.
                ("descriptors limited to 8", {"DISPLAY": refusing.display}, 8, too_few % 8),
                ("descriptors limited to 6", {"DISPLAY": refusing.display}, 6, too_few % 6),
            ]
            for name, changes, limit, line in rows:
                with self.subTest(start=name):
                    self.check_refused_start(changes, limit, line)

    def check_refused_start(self, changes, limit, line):
        with tempfile.TemporaryDirectory() as work:
            runtime = os.path.join(work, "runtime")
            os.mkdir(runtime, 0o700)
            env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
                   "HOME": work, "XDG_RUNTIME_DIR": runtime,
                   "DBUS_SESSION_BUS_ADDRESS": "disabled:", "QT_QPA_PLATFORMTHEME": ""}
            for variable in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
                if variable in os.environ:
                    env[variable] = os.environ[variable]
            for variable, value in changes.items():
                if value is None:
                    env.pop(variable, None)
                else:
                    env[variable] = value

            def limits():
                # Where an abort would leave a core, in the working folder.
                resource.setrlimit(resource.RLIMIT_CORE,
                                   (resource.RLIM_INFINITY, resource.RLIM_INFINITY))
                if limit is not None:
                    resource.setrlimit(resource.RLIMIT_NOFILE, (limit, limit))

            done = subprocess.run(
                [program_path()], env=env, cwd=work, stdin=subprocess.DEVNULL,
                capture_output=True, timeout=TIMEOUT, preexec_fn=limits)
            self.assertEqual(done.stderr.decode(errors="replace"), line)
            self.assertEqual(done.stdout, b"")
            self.assertEqual(done.returncode, 1)
            self.assertEqual([f for f in os.listdir(work) if f.startswith("core")], [])


    def test_named_session_bus_is_used_as_named(self):
        for how in ("a bus of the session's own", "autolaunch:"):
            with self.subTest(bus=how), XSession(self) as x:
                daemon = None
                if how == "autolaunch:":
                    address = "autolaunch:"
                else:
                    path = os.path.join(x.workdir, "bus")
                    address = "unix:path=" + path
                    daemon = subprocess.Popen(
                        ["dbus-daemon", "--session", "--nofork", "--address=" + address],
                        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
                    self.addCleanup(lambda d=daemon: (d.terminate(), d.wait()))
                    wait_until(lambda: os.path.exists(path), what="the bus")
                try:
                    app = x.start(env={"DBUS_SESSION_BUS_ADDRESS": address})
                    app.wait_mapped()
                    if daemon is None:
                        # Autolaunched for this X display: dbus-launch notes
                        # its address on the display, and the program is on it.
                        address = wait_until(lambda: self.autolaunched(x),
                                             what="an autolaunched bus")
                    wait_until(lambda: app.process.pid in self.clients(address),
                               what="the program on the bus %s" % address)
                    app.close()
                    self.assertEqual(app.wait(), 0, app.output())
                finally:
                    if daemon is None:
                        self.end_autolaunched(x)

    @staticmethod
    def clients(address):
        """The process ids of the connections on the bus at address."""
        def call(method, *args):
            return subprocess.run(
                ["dbus-send", "--bus=" + address, "--dest=org.freedesktop.DBus",
                 "--type=method_call", "--print-reply=literal", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus." + method] + list(args),
                capture_output=True, text=True, timeout=TIMEOUT).stdout
        pids = set()
        for name in call("ListNames").split():
            if name.startswith(":"):
                answer = call("GetConnectionUnixProcessID", "string:" + name).split()
                if answer and answer[-1].isdigit():
                    pids.add(int(answer[-1]))
        return pids

    @staticmethod
    def autolaunched(x):
        """The address that dbus-launch noted on the X display, if any."""
        for window in x.run(["xdotool", "search", "--all", "--name", ""], check=False).split():
            out = x.run(["xprop", "-id", window, "_DBUS_SESSION_BUS_ADDRESS"], check=False)
            if "=" in out:
                return out.split("=", 1)[1].strip().strip('"')
        return None

    @staticmethod
    def end_autolaunched(x):
        """Ends the dbus-launch and dbus-daemon that the program's request
        started: they outlive it, as asked."""
        wanted = ("DISPLAY=%s" % x.display).encode() + b"\0"
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open("/proc/%s/comm" % pid) as f:
                    name = f.read().strip()
                with open("/proc/%s/environ" % pid, "rb") as f:
                    environ = b"\0" + f.read()
            except OSError:
                continue
            if name in ("dbus-daemon", "dbus-launch") and b"\0" + wanted in environ:
                os.kill(int(pid), signal.SIGTERM)


if __name__ == "__main__":
    unittest.main()
