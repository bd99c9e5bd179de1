"""The program writes no file: not while it starts, not in the colour dialog
(custom colours added, OK, Cancel), not when it closes. Every call that
could create, change, rename or remove a file is traced, and every program
started. Also where the session has no bus (with dbus-launch installed, a
bus would be autolaunched) and where the runtime folder is unset or
missing (Qt would make one): the program starts no other process and
leaves none behind."""

import os
import re
import shutil
import signal
import subprocess
import unittest

from shapecheck import BUTTON1_CENTER
from xsession import XSession, program_path

TRACED = ("execve,creat,open,openat,openat2,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,"
          "link,linkat,symlink,symlinkat,truncate,ftruncate,chmod,fchmodat,chown,fchownat,"
          "utime,utimes,utimensat")

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE")

# Where a write is no file of the program's: the null device and the
# terminal are devices, not files; /proc/self is the kernel's view of the
# process. Nothing else: not /tmp, not the home, not the runtime folder.
ALLOWED = (re.compile(r"^/dev/(null|tty)$"), re.compile(r"^/proc/(self|\d+)/"))

CALL = re.compile(r"^(?:\[pid\s+)?(\d+)\]?\s+(\w+)\((.*)$")


def path_of(args):
    m = re.search(r'"((?:[^"\\]|\\.)*)"', args)
    return m.group(1) if m else None


def joined(lines):
    """strace's lines with each call that another thread interrupted put
    back together."""
    pending = {}
    for line in lines:
        line = line.strip()
        m = re.match(r"^(\d+)\s+<\.\.\. \w+ resumed>(.*)$", line)
        if m and m.group(1) in pending:
            yield pending.pop(m.group(1)) + m.group(2)
        elif line.endswith("<unfinished ...>"):
            pending[line.split()[0]] = line[:-len("<unfinished ...>")].rstrip()
        else:
            yield line
    yield from pending.values()


def writes(lines):
    """The traced calls that would write, as (call, path, line)."""
    found = []
    for line in joined(lines):
        m = CALL.match(line)
        if not m:
            continue
        call, args = m.group(2), m.group(3)
        if call == "execve":
            continue
        # Creating what is already there fails and changes nothing: Qt
        # makes sure of the runtime folder that way.
        if re.search(r"= -1 EEXIST ", line):
            continue
        path = path_of(args)
        if call in ("open", "openat", "openat2"):
            if not any(flag in args for flag in WRITE_FLAGS):
                continue
        elif call == "ftruncate":
            path = "fd " + args.split(",")[0]
        if path is not None and any(rule.match(path) for rule in ALLOWED):
            continue
        found.append((call, path, line))
    return found


def programs_started(lines):
    """The programs that the traced processes ran, in order."""
    return [path_of(m.group(3)) for m in map(CALL.match, joined(lines))
            if m and m.group(2) == "execve" and not re.search(r"= -1 E", m.group(0))]


def end_processes_with(variable):
    """Kills the processes whose environment holds variable ("NAME=value");
    returns their names."""
    found = []
    wanted = variable.encode() + b"\0"
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            with open("/proc/%s/environ" % pid, "rb") as f:
                environ = f.read()
            with open("/proc/%s/comm" % pid) as f:
                name = f.read().strip()
        except OSError:
            continue
        if environ.startswith(wanted) or b"\0" + wanted in environ:
            found.append(name)
            try:
                os.kill(int(pid), signal.SIGKILL)
            except OSError:
                pass
    return sorted(found)


# Sessions that tempt Qt to reach outside the program: (name, environment).
# "{work}" is the test's private folder. TMPDIR is a private empty folder
# too, so that Qt's stand-in runtime folder, /tmp/runtime-$USER, would be
# new there and its making seen.
SESSIONS = [
    ("as the tests run", {}),
    ("no session bus", {"DBUS_SESSION_BUS_ADDRESS": None}),
    ("runtime folder unset", {"XDG_RUNTIME_DIR": None, "TMPDIR": "{work}/tmp"}),
    ("runtime folder missing", {"XDG_RUNTIME_DIR": "{work}/missing", "TMPDIR": "{work}/tmp"}),
    ("runtime folder not ours alone", {"XDG_RUNTIME_DIR": "{work}/shared",
                                       "TMPDIR": "{work}/tmp"}),
    ("no bus, no runtime folder", {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": None,
                                   "TMPDIR": "{work}/tmp"}),
]


class NoWriteTest(unittest.TestCase):
    def test_whole_session_writes_no_file(self):
        # Without dbus-launch nothing could autolaunch a bus, and the
        # no-bus rows would prove nothing.
        self.assertIsNotNone(shutil.which("dbus-launch"), "dbus-launch (dbus-x11) is missing")
        self.assertTrue(any(os.path.exists(path)
                            for path in ("/var/lib/dbus/machine-id", "/etc/machine-id")),
                        "no machine id: dbus-launch cannot autolaunch a bus")
        for name, changes in SESSIONS:
            with self.subTest(session=name):
                self.run_session(changes)

    def run_session(self, changes):
        with XSession(self) as x:
            log = os.path.join(x.workdir, "strace.log")
            os.makedirs(os.path.join(x.workdir, "tmp"))
            os.makedirs(os.path.join(x.workdir, "shared"))
            os.chmod(os.path.join(x.workdir, "shared"), 0o755)
            env = {name: value if value is None else value.format(work=x.workdir)
                   for name, value in changes.items()}
            # LeakSanitizer cannot run under ptrace; the sanitizer build's leak
            # check is the other tests' business.
            env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
            app = x.start(wrapper=["strace", "-f", "-qq", "-e", "trace=" + TRACED, "-o", log],
                          env=env, search=["--name", "^GDI\\+ Ovalora$"])
            window = app.wait_mapped()
            press = ["xdotool", "mousemove", "--window", window, str(BUTTON1_CENTER[0]),
                     str(BUTTON1_CENTER[1]), "click", "1"]

            # Custom colours defined and confirmed, then an opening that is
            # cancelled.
            x.run(press)
            app.wait_dialog()
            app.key("alt+d")
            x.settle(0.2)
            for red in ("200", "100"):
                app.key("alt+r", "ctrl+a")
                x.run(["xdotool", "type", "--delay", "20", red])
                app.key("alt+a")
            app.key("Return")
            app.wait_dialog_closed()
            x.run(press)
            app.wait_dialog()
            app.key("Escape")
            app.wait_dialog_closed()

            app.close()
            # strace waits for every process it traces: one left behind
            # holds it up.
            try:
                code = app.wait()
            except subprocess.TimeoutExpired:
                code = None
            left = end_processes_with("HOME=" + x.home)
            self.assertEqual(left, [], "processes left behind")
            self.assertEqual(code, 0, app.output())
            with open(log) as f:
                lines = f.readlines()
            self.assertTrue(any("openat(" in line for line in lines), "nothing was traced")
            self.assertEqual(programs_started(lines), [program_path()])
            self.assertEqual(writes(lines), [])
            self.assertEqual(x.written_files(), [])
            self.assertEqual(os.listdir(os.path.join(x.workdir, "tmp")), [])
            self.assertEqual(os.listdir(os.path.join(x.workdir, "shared")), [])
            self.assertFalse(os.path.exists(os.path.join(x.workdir, "missing")))


if __name__ == "__main__":
    unittest.main()
