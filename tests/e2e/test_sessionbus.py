"""The session bus is a door: what an X client publishes as the bus, or a
bus that never answers, neither runs a command nor hangs the start. A bus
address published on the X display is taken only where it is a Unix socket
of this user's that answers; a bus named, in the runtime folder or on the
display that takes the connection and never answers costs at most a short
bound, and the program says in one line that it goes on without it. In
every case the window shows, nothing is started, and SIGTERM still ends
the program with exit code 0."""

import os
import pwd
import signal
import socket
import subprocess
import sys
import unittest

from desktop.bus import clients
from desktop.processes import stop
from desktop.waits import wait_until
from desktop.xsession import XSession

HERE = os.path.dirname(os.path.abspath(__file__))

SILENT_LINE = 'ovalora: the session bus "%s" does not answer; going on without it'


def processes_with(variable, but):
    """The names of the processes other than but whose environment holds
    variable ("NAME=value")."""
    found = []
    wanted = b"\0" + variable.encode() + b"\0"
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                environ = b"\0" + f.read()
            with open("/proc/%s/comm" % pid) as f:
                name = f.read().strip()
        except OSError:
            continue
        if wanted in environ and int(pid) != but:
            found.append(name)
    return found


class SessionBusTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(XSession(self))
        self.marker = os.path.join(self.x.workdir, "marker")

    def daemon(self, address, user=None):
        """A dbus-daemon listening at address, run as user (a name) if
        given; returns the address it listens at."""
        def as_user():
            if user:
                entry = pwd.getpwnam(user)
                os.setgid(entry.pw_gid)
                os.setuid(entry.pw_uid)
        process = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1", "--address=" + address],
            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, preexec_fn=as_user)
        self.addCleanup(stop, process)
        printed = process.stdout.readline().strip()
        self.assertTrue(printed.startswith(("unix:", "tcp:")), "dbus-daemon did not start")
        return printed

    def silent_socket(self, name):
        """A Unix socket that takes connections into its queue and never
        answers; name starting with "@" is abstract."""
        listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        listener.bind("\0" + name[1:] if name.startswith("@") else name)
        listener.listen(8)
        self.addCleanup(listener.close)
        return listener

    def publish(self, address):
        """A client of the display that publishes address as the bus."""
        owner = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "peers", "selection_owner.py"), "bus", address],
            env=self.x.client_env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
        self.addCleanup(stop, owner)
        self.assertEqual(owner.stdout.readline().strip(), "ready")

    def start(self, env):
        return self.x.start(env=env)

    def check_started_alone(self, app, line=None):
        app.wait_mapped()
        self.assertEqual(processes_with("HOME=" + self.x.home, app.process.pid), [],
                         "the program started another process")
        self.assertFalse(os.path.exists(self.marker), "a published command ran")
        app.process.send_signal(signal.SIGTERM)
        self.assertEqual(app.wait(), 0, app.output())
        lines = [text for text in app.output().splitlines() if "session bus" in text]
        self.assertEqual(lines, [line] if line else [])

    def test_published_address_is_taken_only_from_this_users_answering_socket(self):
        no_bus = {"DBUS_SESSION_BUS_ADDRESS": None}
        ours = self.daemon("unix:path=" + os.path.join(self.x.workdir, "ours"))
        theirs = self.daemon("unix:abstract=ovalora-theirs-%d" % os.getpid(), user="nobody")
        tcp = self.daemon("tcp:host=127.0.0.1,port=0")
        silent = "unix:abstract=ovalora-silent-%d" % os.getpid()
        self.silent_socket("@" + silent.split("=", 1)[1])
        # (name, address published, bus the program joins, its line)
        rows = [
            ("a command", "unixexec:path=/bin/sh,argv0=sh,argv1=-c,argv2=touch%20" +
             self.marker, None, None),
            ("autolaunch:", "autolaunch:", None, None),
            ("a TCP bus", tcp, None, None),
            ("another user's bus", theirs, None, None),
            ("a socket that never answers", silent, None, SILENT_LINE % silent),
            ("a command, then this user's bus",
             "unixexec:path=/bin/sh,argv0=sh,argv1=-c,argv2=touch%20" + self.marker + ";" + ours,
             ours, None),
            ("this user's bus", ours, ours, None),
        ]
        for name, address, joined, line in rows:
            with self.subTest(published=name):
                self.publish(address)
                app = self.start(no_bus)
                app.wait_mapped()
                for bus in (ours, theirs, tcp):
                    if bus == joined:
                        wait_until(lambda b=bus: app.process.pid in clients(b),
                                   what="the program on its bus")
                    else:
                        self.assertNotIn(app.process.pid, clients(bus))
                self.check_started_alone(app, line)

    def test_silent_bus_costs_a_bound_and_one_line(self):
        path = os.path.join(self.x.workdir, "silent")
        self.silent_socket(path)
        runtime = os.path.join(self.x.workdir, "runtime")
        os.mkdir(runtime, 0o700)
        self.silent_socket(os.path.join(runtime, "bus"))
        ours = self.daemon("unix:path=" + os.path.join(self.x.workdir, "ours"))
        # (name, environment, bus it joins, its line)
        rows = [
            ("named", {"DBUS_SESSION_BUS_ADDRESS": "unix:path=" + path}, None,
             SILENT_LINE % ("unix:path=" + path)),
            # The bound is for all of them: the second is never tried.
            ("named before a bus that answers",
             {"DBUS_SESSION_BUS_ADDRESS": "unix:path=%s;%s" % (path, ours)}, None,
             SILENT_LINE % ("unix:path=" + path)),
            ("a bus that answers named before it",
             {"DBUS_SESSION_BUS_ADDRESS": "%s;unix:path=%s" % (ours, path)}, ours, None),
            ("in the runtime folder",
             {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": runtime}, None,
             SILENT_LINE % ("unix:path=" + runtime + "/bus")),
        ]
        for name, env, joined, line in rows:
            with self.subTest(bus=name):
                app = self.start(env)
                app.wait_mapped()
                try:
                    if joined:
                        wait_until(lambda: app.process.pid in clients(joined),
                                   what="the program on the bus that answers")
                    else:
                        self.assertNotIn(app.process.pid, clients(ours))
                finally:
                    self.check_started_alone(app, line)


if __name__ == "__main__":
    unittest.main()
