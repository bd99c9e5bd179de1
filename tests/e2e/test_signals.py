"""The end of a desktop session and Ctrl+C: SIGTERM, SIGHUP and SIGINT close
the main window as its close button would, also while the colour dialog is
open, and the program ends with exit code 0 within a second. A signal that
was ignored when the program started stays ignored."""

import signal
import sys
import time
import unittest

from shapecheck import BUTTON1_CENTER
from xsession import XSession

# Starts the program with the three signals at their default, whatever the
# test runner left them at (a background job runs with SIGINT ignored).
DEFAULT_SIGNALS = [sys.executable, "-c",
                   "import os, signal, sys\n"
                   "for s in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT, signal.SIGPIPE):\n"
                   "    signal.signal(s, signal.SIG_DFL)\n"
                   "os.execv(sys.argv[1], sys.argv[1:])\n"]

# What a session end may take, from the signal to the exit.
DEADLINE = 1.0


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
                    sent = time.monotonic()
                    app.process.send_signal(number)
                    code = app.wait(timeout=10)
                    took = time.monotonic() - sent
                    self.assertEqual(code, 0, app.output())
                    self.assertLess(took, DEADLINE)

    def test_sighup_ignored_at_start_stays_ignored(self):
        app = self.x.start(wrapper=["nohup"])
        app.wait_mapped()
        app.process.send_signal(signal.SIGHUP)
        time.sleep(0.5)
        self.assertTrue(app.alive(), "SIGHUP under nohup ended the program")
        self.assertEqual(len(app.windows()), 1)
        app.process.send_signal(signal.SIGTERM)
        self.assertEqual(app.wait(timeout=10), 0, app.output())


if __name__ == "__main__":
    unittest.main()
