"""The end of a desktop session and Ctrl+C: SIGTERM, SIGHUP and SIGINT close
the main window as its close button would, also while the colour dialog is
open, and the program ends by itself with exit code 0. A signal that was
ignored when the program started stays ignored."""

import signal
import sys
import unittest

from desktop.shape import BUTTON1_CENTER
from desktop.waits import TIMEOUT
from desktop.xsession import XSession

# Starts the program with the three signals at their default, whatever the
# test runner left them at (a background job runs with SIGINT ignored).
DEFAULT_SIGNALS = [sys.executable, "-c",
                   "import os, signal, sys\n"
                   "for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGPIPE):\n"
                   "    signal.signal(s, signal.SIG_DFL)\n"
                   "os.execv(sys.argv[1], sys.argv[1:])\n"]


def ignored_signals(pid):
    """The signals a process ignores, from /proc: a signal sent to it then
    is discarded."""
    with open("/proc/%d/status" % pid) as f:
        mask = int(next(line for line in f if line.startswith("SigIgn:")).split()[1], 16)
    return {number for number in range(1, 65) if mask & (1 << (number - 1))}


class SignalTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(XSession(self))

    def open_dialog(self, app):
        self.x.run(["xdotool", "mousemove", "--window", app.window, str(BUTTON1_CENTER[0]),
                    str(BUTTON1_CENTER[1]), "click", "1"])
        app.wait_dialog()

    def test_signal_ends_program_with_exit_code_0(self):
        for name, number in [("SIGTERM", signal.SIGTERM), ("SIGHUP", signal.SIGHUP),
                             ("SIGINT", signal.SIGINT)]:
            for dialog_open in (False, True):
                with self.subTest(signal=name, dialog_open=dialog_open):
                    app = self.x.start(wrapper=DEFAULT_SIGNALS)
                    app.wait_mapped()
                    if dialog_open:
                        self.open_dialog(app)
                    app.process.send_signal(number)
                    # Ends by itself: a hang fails at the timeout. How long
                    # it takes is the start-up benchmark's "close".
                    self.assertEqual(app.wait(timeout=TIMEOUT), 0, app.output())

    def test_sighup_ignored_at_start_stays_ignored(self):
        app = self.x.start(wrapper=["nohup"])
        app.wait_mapped()
        # Set up by now; nohup ran the program in its own process.
        self.assertIn(signal.SIGHUP, ignored_signals(app.process.pid),
                      "the program took back SIGHUP that nohup ignored")
        app.process.send_signal(signal.SIGHUP)
        self.assertTrue(app.alive(), "SIGHUP under nohup ended the program")
        self.assertIn(signal.SIGHUP, ignored_signals(app.process.pid))
        self.assertEqual(len(app.windows()), 1)
        app.process.send_signal(signal.SIGTERM)
        self.assertEqual(app.wait(timeout=10), 0, app.output())


if __name__ == "__main__":
    unittest.main()
