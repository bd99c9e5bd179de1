"""Starts in odd environments. With standard descriptors closed or stderr a
pipe whose reader has gone, the program shows its window as usual and ends
with exit code 0 on SIGTERM, while Qt writes to stderr all along (and with
stderr as usual, what Qt writes there while it starts is seen). Where no
display can be opened, it prints one line that says which display it tried
and ends with exit code 1, leaving no core."""

import os
import resource
import signal
import subprocess
import sys
import tempfile
import unittest

from xsession import TIMEOUT, XSession, program_path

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


class StartsTest(unittest.TestCase):
    def test_odd_descriptors_still_show_the_window(self):
        for how in ("as usual", "stderr closed", "0-2 closed", "stderr a broken pipe"):
            with self.subTest(start=how), XSession(self) as x:
                app = x.start(wrapper=ODD_START + [how], env=CHATTY)
                app.wait_mapped()
                self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
                app.process.send_signal(signal.SIGTERM)
                self.assertEqual(app.wait(), 0)
                if how == "as usual":
                    # What Qt says while it starts still reaches stderr.
                    self.assertIn('qt.qpa.plugin: Attempting to load Qt platform plugin "xcb"',
                                  app.output())

    def test_no_display_is_one_line_and_exit_code_1(self):
        wrong = free_display()
        rows = [
            ("DISPLAY unset", {}, "an X display, but DISPLAY is not set"),
            ("DISPLAY wrong", {"DISPLAY": wrong}, 'the X display "%s"' % wrong),
            ("Wayland without a compositor", {"QT_QPA_PLATFORM": "wayland"},
             'the Wayland display "wayland-0"'),
            ("Wayland session without a compositor, DISPLAY wrong",
             {"XDG_SESSION_TYPE": "wayland", "DISPLAY": wrong},
             'the Wayland display "wayland-0", then the X display "%s"' % wrong),
            ("unknown platform", {"QT_QPA_PLATFORM": "nosuchplatform", "DISPLAY": wrong},
             'the platform "nosuchplatform"'),
        ]
        for name, changes, tried in rows:
            with self.subTest(start=name), tempfile.TemporaryDirectory() as work:
                runtime = os.path.join(work, "runtime")
                os.mkdir(runtime, 0o700)
                env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "LANG": "C.UTF-8",
                       "HOME": work, "XDG_RUNTIME_DIR": runtime,
                       "DBUS_SESSION_BUS_ADDRESS": "disabled:", "QT_QPA_PLATFORMTHEME": ""}
                for variable in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
                    if variable in os.environ:
                        env[variable] = os.environ[variable]
                env.update(changes)
                # Where an abort would leave a core, in the working folder.
                done = subprocess.run(
                    [program_path()], env=env, cwd=work, stdin=subprocess.DEVNULL,
                    capture_output=True, text=True, timeout=TIMEOUT,
                    preexec_fn=lambda: resource.setrlimit(
                        resource.RLIMIT_CORE, (resource.RLIM_INFINITY, resource.RLIM_INFINITY)))
                self.assertEqual(done.stderr,
                                 "ovalora: no display could be opened (tried %s)\n" % tried)
                self.assertEqual(done.stdout, "")
                self.assertEqual(done.returncode, 1)
                self.assertEqual([f for f in os.listdir(work) if f.startswith("core")], [])


if __name__ == "__main__":
    unittest.main()
