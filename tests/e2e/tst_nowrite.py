"""The program writes no file: not while it starts, not in the colour dialog
(custom colours added, OK, Cancel), not when it closes. Every call that
could create, change, rename or remove a file is traced."""

import os
import re
import unittest

from xsession import XSession

TRACED = ("creat,open,openat,openat2,rename,renameat,renameat2,unlink,unlinkat,mkdir,mkdirat,"
          "link,linkat,symlink,symlinkat,truncate,ftruncate,chmod,fchmodat,chown,fchownat,"
          "utime,utimes,utimensat")

WRITE_FLAGS = ("O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE")

# Where a write is no file of the program's: the null device and the
# terminal are devices, not files; /proc/self is the kernel's view of the
# process. Nothing else: not /tmp, not the home, not the runtime folder.
ALLOWED = (re.compile(r"^/dev/(null|tty)$"), re.compile(r"^/proc/(self|\d+)/"))

BUTTON1_CENTRE = (47, 16)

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


class NoWriteTest(unittest.TestCase):
    def test_whole_session_writes_no_file(self):
        with XSession(self) as x:
            log = os.path.join(x.workdir, "strace.log")
            # LeakSanitizer cannot run under ptrace; the sanitizer build's leak
            # check is the other tests' business.
            app = x.start(wrapper=["strace", "-f", "-qq", "-e", "trace=" + TRACED, "-o", log],
                          env={"ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "") +
                               ":detect_leaks=0"},
                          search=["--name", "^GDI\\+ Ovalora$"])
            window = app.wait_mapped()
            press = ["xdotool", "mousemove", "--window", window, str(BUTTON1_CENTRE[0]),
                     str(BUTTON1_CENTRE[1]), "click", "1"]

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
            self.assertEqual(app.wait(), 0, app.output())
            with open(log) as f:
                lines = f.readlines()
            self.assertTrue(any("openat(" in line for line in lines), "nothing was traced")
            self.assertEqual(writes(lines), [])
            self.assertEqual(x.written_files(), [])


if __name__ == "__main__":
    unittest.main()
