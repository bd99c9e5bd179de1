"""The program writes no file: not while it starts, not in the colour dialog
(custom colours added, OK, Cancel), not when it closes. Every call that
could create, change, rename or remove a file is traced, and every program
started. Also where the session has no bus (with dbus-launch installed, a
bus would be autolaunched), where the runtime folder is unset or missing
(Qt would make one), also with no /proc mounted, where the home is unset
or read-only, where /tmp is read-only, when the error box shows, and when a
signal ends it with the dialog open: the program starts no other process and leaves none behind."""

import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import unittest

from desktop.shape import BUTTON1_CENTER
from desktop.processes import program_path
from desktop.waits import wait_until
from desktop.xsession import XSession

HERE = os.path.dirname(os.path.abspath(__file__))

TRACED = ("execve,creat,open,openat,openat2,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,"
          "mknod,mknodat,link,linkat,symlink,symlinkat,truncate,ftruncate,chmod,fchmod,fchmodat,"
          "chown,fchownat,utime,utimes,utimensat,bind")

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE")

# Where a write is no file of the program's: the null device and the
# terminal are devices, not files, and nothing can ever be made under the
# null device; /proc/self is the kernel's view of the process. Nothing else:
# not /tmp, not the home, not the runtime folder.
ALLOWED = (re.compile(r"^/dev/(null|tty)$"), re.compile(r"^/dev/null/"),
           re.compile(r"^/proc/(self|\d+)/"))

# Runs the rest of its command line in a mount namespace of its own, with
# /proc unmounted ("no-proc") or folders made read-only ("read-only:PATH").
# Where the namespace cannot be had, it says why and the program never
# starts, so the test fails.
NAMESPACE = [sys.executable, "-I", "-B", "-c", """
import ctypes, os, sys
libc = ctypes.CDLL(None, use_errno=True)
CLONE_NEWNS, MS_RDONLY, MS_REMOUNT, MS_BIND, MS_REC, MS_PRIVATE = (
    0x20000, 1, 32, 4096, 0x4000, 1 << 18)
def check(result, what):
    if result != 0:
        sys.exit("%s failed: %s" % (what, os.strerror(ctypes.get_errno())))
args = sys.argv[1:]
options, command = args[:args.index("--")], args[args.index("--") + 1:]
check(libc.unshare(CLONE_NEWNS), "unshare(CLONE_NEWNS)")
if libc.mount(None, b"/", None, MS_REC | MS_PRIVATE, None) != 0:
    if ctypes.get_errno() == 22:
        sys.exit("/ is not a mount point here (a plain chroot?), so its mounts cannot be made "
                 "private: bind-mount the chroot's folder onto itself (mount --bind DIR DIR) "
                 "before entering it, or run the tests in a container or on the machine itself")
    check(-1, "making the mounts private")
for option in options:
    if option == "no-proc":
        check(libc.umount2(b"/proc", 2), "unmounting /proc")
        if os.path.exists("/proc/self"):
            sys.exit("/proc is still there")
    else:
        path = option.split(":", 1)[1].encode()
        check(libc.mount(path, path, None, MS_BIND | MS_REC, None), "binding %s" % path)
        check(libc.mount(None, path, None, MS_BIND | MS_REMOUNT | MS_RDONLY, None),
              "making %s read-only" % path)
os.execv(command[0], command)
"""]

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


def writes(lines, runtime=None):
    """The traced calls that would write, as (call, path, line); runtime is
    the session's own runtime folder, if it has one."""
    found = []
    for line in joined(lines):
        m = CALL.match(line)
        if not m:
            continue
        call, args = m.group(2), m.group(3)
        if call == "execve":
            continue
        path = path_of(args)
        # Creating what is already there fails and changes nothing: Qt
        # makes sure of the runtime folder that way. Any other folder found
        # there would be one the program shares with others.
        if runtime and path == runtime and re.search(r"= -1 EEXIST ", line):
            continue
        if call in ("open", "openat", "openat2"):
            if not any(flag in args for flag in WRITE_FLAGS):
                continue
        elif call in ("ftruncate", "fchmod"):
            path = "fd " + args.split(",")[0]
        elif call == "bind":
            # Only a Unix socket with a path makes a file; an abstract one
            # (sun_path=@"...") and other families make none.
            m = re.search(r'sun_path="((?:[^"\\]|\\.)*)"', args)
            if not m:
                continue
            path = m.group(1)
        if path is not None and any(rule.match(path) for rule in ALLOWED):
            continue
        found.append((call, path, line))
    return found


def from_program(lines):
    """The trace from the program's own start on, without what a wrapper
    did before it ran the program."""
    for i, line in enumerate(lines):
        m = CALL.match(line.strip())
        if (m and m.group(2) == "execve" and path_of(m.group(3)) == program_path() and
                not re.search(r"= -1 E", line)):
            return lines[i:]
    return []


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


# Sessions that tempt Qt to reach outside the program: (name, environment,
# how it runs). "{work}" is the test's private folder, "{home}" the
# program's home. TMPDIR is a private empty folder too, so that Qt's
# stand-in runtime folder, /tmp/runtime-$USER, would be new there and its
# making seen. How it runs: "namespace" options (see NAMESPACE), "error box"
# (the first paint fails, and the box is confirmed before the rest), and
# "end": how the session ends, by the window manager's close or by a signal.
SESSIONS = [
    ("as the tests run", {}, {}),
    ("no session bus", {"DBUS_SESSION_BUS_ADDRESS": None}, {}),
    ("runtime folder unset", {"XDG_RUNTIME_DIR": None, "TMPDIR": "{work}/tmp"}, {}),
    ("runtime folder missing", {"XDG_RUNTIME_DIR": "{work}/missing", "TMPDIR": "{work}/tmp"},
     {}),
    ("runtime folder not ours alone", {"XDG_RUNTIME_DIR": "{work}/shared",
                                       "TMPDIR": "{work}/tmp"}, {}),
    ("no bus, no runtime folder", {"DBUS_SESSION_BUS_ADDRESS": None, "XDG_RUNTIME_DIR": None,
                                   "TMPDIR": "{work}/tmp"}, {}),
    ("no /proc, runtime folder unset", {"XDG_RUNTIME_DIR": None, "TMPDIR": "{work}/tmp"},
     {"namespace": ["no-proc"]}),
    ("no /proc, runtime folder missing",
     {"XDG_RUNTIME_DIR": "{work}/missing", "TMPDIR": "{work}/tmp"}, {"namespace": ["no-proc"]}),
    ("HOME unset", {"HOME": None}, {}),
    ("HOME read-only", {}, {"namespace": ["read-only:{home}"]}),
    ("/tmp read-only, runtime folder unset", {"TMPDIR": None, "XDG_RUNTIME_DIR": None},
     {"namespace": ["read-only:/tmp"]}),
    ("the error box", {}, {"error box": True}),
    # What any client of the display can publish as the bus, and a bus that
    # takes the connection and never answers.
    ("a command published as the bus", {"DBUS_SESSION_BUS_ADDRESS": None},
     {"published bus": "unixexec:path=/bin/sh,argv0=sh,argv1=-c,argv2=touch%20{work}/marker"}),
    ("a silent bus published", {"DBUS_SESSION_BUS_ADDRESS": None},
     {"published bus": "unix:path={work}/silent", "silent socket": "{work}/silent"}),
    ("a silent bus named", {"DBUS_SESSION_BUS_ADDRESS": "unix:path={work}/silent"},
     {"silent socket": "{work}/silent"}),
    ("SIGTERM with the dialog open", {}, {"end": signal.SIGTERM}),
    ("SIGHUP with the dialog open", {}, {"end": signal.SIGHUP}),
]

# The sanitizers read their options and, for the leak check, the threads
# from /proc: without it they cannot do their part.
SANITIZED = None


def sanitized():
    global SANITIZED
    if SANITIZED is None:
        with open(program_path(), "rb") as f:
            SANITIZED = b"__asan_init" in f.read()
    return SANITIZED


class NoWriteTest(unittest.TestCase):
    def test_whole_session_writes_no_file(self):
        # Without dbus-launch nothing could autolaunch a bus, and the
        # no-bus rows would prove nothing.
        self.assertIsNotNone(shutil.which("dbus-launch"), "dbus-launch (dbus-x11) is missing")
        self.assertTrue(any(os.path.exists(path)
                            for path in ("/var/lib/dbus/machine-id", "/etc/machine-id")),
                        "no machine id: dbus-launch cannot autolaunch a bus")
        for name, changes, how in SESSIONS:
            with self.subTest(session=name):
                self.run_session(changes, how)

    def run_session(self, changes, how):
        with XSession(self) as x:
            log = os.path.join(x.workdir, "strace.log")
            os.makedirs(os.path.join(x.workdir, "tmp"))
            os.makedirs(os.path.join(x.workdir, "shared"))
            os.chmod(os.path.join(x.workdir, "shared"), 0o755)
            fill = lambda value: value.format(work=x.workdir, home=x.home)
            env = {name: value if value is None else fill(value)
                   for name, value in changes.items()}
            # LeakSanitizer cannot run under ptrace; the sanitizer build's leak
            # check is the other tests' business.
            env["ASAN_OPTIONS"] = os.environ.get("ASAN_OPTIONS", "") + ":detect_leaks=0"
            wrapper = ["strace", "-f", "--seccomp-bpf", "-qq", "-e", "trace=" + TRACED, "-o", log]
            if how.get("error box"):
                # Preloaded into the program alone, before the sanitizers' runtime.
                wrapper += ["-E", "LD_PRELOAD=" + os.environ["OVALORA_THROW_ONCE"]]
                env["ASAN_OPTIONS"] += ":verify_asan_link_order=0"
            if "namespace" in how:
                wrapper += NAMESPACE + [fill(option) for option in how["namespace"]] + ["--"]
            if "silent socket" in how:
                listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                self.addCleanup(listener.close)
                listener.bind(fill(how["silent socket"]))
                listener.listen(8)
            if "published bus" in how:
                owner = subprocess.Popen(
                    [sys.executable, os.path.join(HERE, "peers", "selection_owner.py"), "bus",
                     fill(how["published bus"])],
                    env=x.client_env(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
                self.addCleanup(lambda: (owner.kill(), owner.wait()))
                self.assertEqual(owner.stdout.readline().strip(), "ready")
            app = x.start(wrapper=wrapper, env=env, search=["--name", "^GDI\\+ Ovalora$"])
            window = app.wait_mapped()
            if how.get("error box"):
                app.wait_dialog()
                app.key("Return")
                app.wait_dialog_closed()
            press = ["xdotool", "mousemove", "--window", window, str(BUTTON1_CENTER[0]),
                     str(BUTTON1_CENTER[1]), "click", "1"]

            # Custom colours defined and confirmed, then an opening that is
            # cancelled.
            x.run(press)
            dialog = app.wait_dialog()
            width = app.geometry(dialog)[2]
            app.key("alt+d")
            # The full form, where the keys below go; each of them acts as it
            # comes, before the next.
            wait_until(lambda: app.geometry(dialog)[2] > width, what="the full form")
            for red in ("200", "100"):
                app.key("alt+r", "ctrl+a")
                x.run(["xdotool", "type", "--delay", "20", red])
                app.key("alt+a")
            app.key("Return")
            app.wait_dialog_closed()
            x.run(press)
            app.wait_dialog()
            if "end" in how:
                # To the program itself, not to strace.
                pid = int(x.run(["xdotool", "getwindowpid", window]))
                os.kill(pid, how["end"])
            else:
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
            if "no-proc" in how.get("namespace", []) and sanitized():
                self.assertIn("LeakSanitizer has encountered a fatal error", app.output())
            else:
                self.assertEqual(code, 0, app.output())
            with open(log) as f:
                lines = from_program(f.readlines())
            self.assertTrue(any("openat(" in line for line in lines), "nothing was traced")
            self.assertEqual(programs_started(lines), [program_path()])
            runtime = env.get("XDG_RUNTIME_DIR", os.path.join(x.home, "runtime"))
            self.assertEqual(writes(lines, runtime), [])
            self.assertEqual(x.written_files(), [])
            self.assertEqual(os.listdir(os.path.join(x.workdir, "tmp")), [])
            self.assertEqual(os.listdir(os.path.join(x.workdir, "shared")), [])
            self.assertFalse(os.path.exists(os.path.join(x.workdir, "missing")))
            self.assertFalse(os.path.exists(os.path.join(x.workdir, "marker")))


if __name__ == "__main__":
    unittest.main()
