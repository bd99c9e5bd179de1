"""The program under a Wayland compositor (weston, headless): it names
itself to the compositor with its application id and caption, never shows
the design's caption, and a session's end closes it with exit code 0,
writing nothing. The compositor places windows, so placement is not
looked at here."""

import os
import re
import signal
import subprocess
import unittest

from desktop.wayland import start_weston
from desktop.processes import program_path, stop
from desktop.waits import TIMEOUT, wait_until

APP_ID = "org.ovalora.Ovalora"


class WaylandTest(unittest.TestCase):
    def setUp(self):
        self.workdir, self.home, self.socket = start_weston(self)

    def _start_program(self):
        env = {name: value for name, value in os.environ.items()
               if not name.startswith(("DISPLAY", "WAYLAND", "XDG_", "QT_"))}
        env.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": os.path.join(self.home, "runtime"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
            # An absolute path: the program's runtime folder stays its own.
            "WAYLAND_DISPLAY": self.socket,
            "QT_QPA_PLATFORM": "wayland",
            "QT_QPA_PLATFORMTHEME": "",
            # The protocol as the client speaks it, to read back what it asked for.
            "WAYLAND_DEBUG": "client",
        })
        if "ASAN_OPTIONS" in env:
            # Mesa's driver, unloaded before the leak check, is named only by
            # the frames a full unwind finds: tests/lsan.supp needs them.
            env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
        self.log = os.path.join(self.workdir, "client.log")
        with open(self.log, "wb") as out:
            program = subprocess.Popen([program_path()], env=env, stdin=subprocess.DEVNULL,
                                       stdout=out, stderr=subprocess.STDOUT)
        self.addCleanup(stop, program)
        return program

    def _output(self):
        with open(self.log, errors="replace") as f:
            return f.read()

    def _frame_shown(self):
        out = self._output()
        return any(re.search(r"wl_callback@%s\.done\(" % m.group(1), out[m.end():])
                   for m in re.finditer(r"wl_surface@\d+\.frame\(new id wl_callback@(\d+)\)",
                                        out))

    def _requests(self, name):
        return re.findall(r"xdg_toplevel@\d+\.%s\(\"(.*)\"\)" % name, self._output())

    def test_names_itself_and_ends_cleanly_on_sigterm(self):
        program = self._start_program()
        wait_until(lambda: self._requests("set_app_id"), what="the toplevel's app id")
        # The toplevel is mapped once its first buffer is committed.
        wait_until(lambda: "wl_surface" in self._output() and "commit()" in self._output(),
                   what="the first frame")
        # The compositor has shown a frame when it answers the frame's
        # callback, and the program, still running, has read the answer.
        wait_until(self._frame_shown, what="the compositor to show a frame")
        self.assertIsNone(program.poll(), "the program ended by itself")
        self.assertEqual(self._requests("set_app_id"), [APP_ID])
        self.assertEqual(self._requests("set_title"), ["GDI+ Ovalora"])

        program.send_signal(signal.SIGTERM)
        code = program.wait(timeout=TIMEOUT)
        # Beside the protocol lines, what the program and its sanitizers said.
        said = "".join(line + "\n" for line in self._output().splitlines()
                       if not line.startswith("["))
        self.assertEqual(code, 0, said)
        left = sorted(os.path.relpath(os.path.join(root, name), self.home)
                      for root, dirs, files in os.walk(self.home) for name in dirs + files)
        self.assertEqual(left, ["runtime"])


if __name__ == "__main__":
    unittest.main()
