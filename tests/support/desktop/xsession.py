"""The built program on a real X server, for end-to-end tests.

An XSession is a private Xvfb (a free display picked with -displayfd), a
known Xft.dpi loaded with xrdb, and a window manager (openbox unless told
otherwise). The program runs with an empty HOME and XDG folders of its own,
no session bus and no platform theme, so nothing outside the test changes
what it shows and anything it writes can be seen. Leaving the `with` block
(or, for a session of setUp, self.enterContext(XSession(self))) ends
everything that was started, even when the test failed; a session still
running after its test's cleanups is ended there and fails the test.

    import unittest
    from desktop.xsession import XSession

    class ExampleTest(unittest.TestCase):
        def test_closes_cleanly(self):
            with XSession(self) as x:           # x.display, x.screen_size
                app = x.start()                 # the program; app.window is its X window
                app.wait_mapped()               # mapped, framed and drawn
                app.wait_active()               # what the window manager's keys act on
                self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
                image = x.screenshot()          # image.pixel(x, y) -> (r, g, b)
                app.key("space")                # Button1 has the focus
                dialog = app.wait_dialog()      # shown, framed, focused, drawn
                app.key("Escape")
                app.wait_dialog_closed()        # gone, the main window drawn again
                app.close()                     # as the window manager's close command
                self.assertEqual(app.wait(), 0)
                self.assertEqual(x.written_files(), [])

    if __name__ == "__main__":
        unittest.main()

Each concern has its class in a module of its own. An XSession is an
XServer (desktop.xserver: Xvfb, x.run, x.screenshot) with a window manager
and the programs it starts. Each is an App, built up from a Process
(desktop.processes: app.wait, app.output), an XClient (desktop.xwindows:
app.window, app.prop, app.geometry, app.key) and a DrawnClient
(desktop.screenshots: app.capture, app.wait_drawn, app.client_image); App
itself adds the waits for the window and its dialogs.

XSession(test, screens=["1280x1024x24"], dpi=96, wm="openbox",
         xvfb_args=[]) takes more -screen sizes for several screens
(with xvfb_args=["+xinerama"] they form one desktop of several monitors).
x.start(args=[], env={}, wrapper=[], program=None) passes arguments to the
program, changes its environment (a value of None removes a variable), can
run it under a wrapper such as ["strace", "-f", "-o", path], and with
program= (and search=["--class", name] if it sets no _NET_WM_PID) starts
another X client instead. The program's path
comes from the OVALORA_BINARY environment variable. x.run(cmd) runs an X
client on the display and returns its output; x.workdir is a private
folder that is removed afterwards. On failure the servers' logs, the
program's output and a last screenshot are kept in OVALORA_E2E_ARTIFACTS
(if set) for a look.
"""

import os
import re
import shutil
import subprocess
import tempfile

from desktop.processes import home_env, make_home, program_path, stop, written_files
from desktop.screenshots import DrawnClient
from desktop.waits import TIMEOUT, wait_until
from desktop.xserver import XServer


class App(DrawnClient):
    """The program running in an XSession."""

    def wait_mapped(self):
        """Waits until the window manager has framed the window and the
        program has drawn it; returns the window."""
        window = self.window
        wait_until(lambda: self.frame_extents() is not None, what="_NET_FRAME_EXTENTS")
        wait_until(lambda: self.viewable(window), what="the window to be viewable")
        # What the window shows when drawn, to tell later whether it has
        # been drawn again where a dialog covered it.
        self._keep_drawn(self.wait_drawn())
        return window

    def wait_dialog(self, timeout=TIMEOUT):
        """Waits until a dialog of the main window is shown, framed and has
        the keyboard focus; returns it. Times out (a failure) if none comes."""
        dialog = wait_until(lambda: (self.dialogs() or [None])[0], timeout=timeout,
                            what="a dialog of the main window")
        wait_until(lambda: self.focused() == dialog,
                   timeout=timeout, what="the dialog to take the focus")
        wait_until(lambda: self.frame_extents(dialog) is not None, timeout=timeout,
                   what="the dialog's frame")
        self.wait_drawn(dialog, timeout=timeout)
        return dialog

    def wait_dialog_closed(self):
        """Waits until no dialog of the main window is shown and the main
        window is drawn again where the dialog was."""
        wait_until(lambda: not self.dialogs(), what="the dialog to close")
        self.wait_repainted()


class XSession(XServer):
    def __init__(self, test=None, screens=("1280x1024x24",), dpi=96, wm="openbox",
                 xvfb_args=()):
        super().__init__(screens, dpi, xvfb_args)
        self.test = test
        self.wm = wm
        self.apps = []
        self.ended = False

    # --- set-up and take-down ---

    def __enter__(self):
        self.workdir = tempfile.mkdtemp(prefix="ovalora-e2e-")
        try:
            self.home = make_home(self.workdir, "home")
            self.start_server(self.workdir)
            if self.wm:
                self._start_wm()
        except BaseException as e:
            self.__exit__(type(e), e, None)
            raise
        if self.test:
            # Runs after the cleanups registered later, enterContext's among
            # them: a session still running then would outlive its test.
            self.test.addCleanup(self._check_ended)
        return self

    def __exit__(self, exc_type, exc, tb):
        self.ended = True
        failed = exc_type is not None or self._test_failed()
        if failed:
            self._keep_artifacts()
        for app in self.apps:
            self._stop(app.process)
        for process in reversed(self.processes):
            self._stop(process)
        shutil.rmtree(self.workdir, ignore_errors=True)
        return False

    def _check_ended(self):
        if not self.ended:
            self.__exit__(None, None, None)
            self.test.fail("the session was left running: enter it with `with` or enterContext")

    def _test_failed(self):
        outcome = getattr(self.test, "_outcome", None)
        result = getattr(outcome, "result", None)
        if result is None:
            return False
        mine = lambda pairs: any(t is self.test for t, _ in pairs)
        return mine(result.failures) or mine(result.errors) or not getattr(outcome, "success", True)

    def _keep_artifacts(self):
        target = os.environ.get("OVALORA_E2E_ARTIFACTS")
        if not target or not hasattr(self, "display"):
            return
        name = self.test.id() if self.test else "session"
        dest = os.path.join(target, re.sub(r"[^\w.-]", "_", name))
        os.makedirs(dest, exist_ok=True)
        try:
            self.screenshot(os.path.join(dest, "last.png"))
            with open(os.path.join(dest, "windows.txt"), "w") as f:
                f.write(self.run(["xwininfo", "-root", "-tree"], check=False))
        except Exception:
            pass
        for entry in os.listdir(self.workdir):
            path = os.path.join(self.workdir, entry)
            if os.path.isfile(path):
                shutil.copy(path, dest)

    @staticmethod
    def _stop(process):
        stop(process)

    def _start_wm(self):
        env = self.client_env()
        env.update(home_env(make_home(self.workdir, "wm-home")))
        with open(os.path.join(self.workdir, "wm.log"), "w") as log:
            self.processes.append(subprocess.Popen([self.wm], env=env, stdin=subprocess.DEVNULL,
                                                   stdout=log, stderr=subprocess.STDOUT,
                                                   cwd=self.workdir))
        # A window manager announces itself with _NET_SUPPORTING_WM_CHECK
        # before it handles requests: it is ready once it has framed a window.
        wait_until(lambda: "window id" in self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                   check=False),
                   what="the window manager")
        # A window mapped while it is still starting can stay unmanaged, so
        # a probe that is not framed soon is tried again.
        for attempt in range(5):
            probe = self.start(program="xmessage", args=["-geometry", "+0+0", "probe"],
                               search=["--class", "Xmessage"])
            framed = lambda: any("_NET_FRAME_EXTENTS(" in self.run(
                ["xprop", "-id", window, "_NET_FRAME_EXTENTS"], check=False)
                for window in self.run(["xdotool", "search", "--class", "Xmessage"],
                                       check=False).split())
            try:
                wait_until(framed, timeout=3, what="the window manager to frame a window")
                managed = True
            except TimeoutError:
                managed = False
            self._stop(probe.process)
            self.apps.remove(probe)
            wait_until(lambda: not self.run(["xdotool", "search", "--class", "Xmessage"],
                                            check=False).strip(),
                       what="the probe window to go")
            if managed:
                return
        raise RuntimeError("the window manager manages no window")

    # --- programs ---

    def start(self, args=(), env=None, wrapper=(), program=None, search=None):
        """Starts the program (or another X client) on this display with an
        empty home. Its window is found by its _NET_WM_PID unless search
        gives other xdotool search options."""
        program_env = self.client_env()
        program_env.update(home_env(self.home))
        program_env.update({"QT_QPA_PLATFORM": "xcb", "QT_QPA_PLATFORMTHEME": "",
                            "QT_STYLE_OVERRIDE": "Fusion"})
        for name, value in (env or {}).items():
            if value is None:
                program_env.pop(name, None)
            else:
                program_env[name] = value
        output_path = os.path.join(self.workdir, "program-%d.log" % len(self.apps))
        with open(output_path, "w") as out:
            process = subprocess.Popen(list(wrapper) + [program or program_path()] + list(args),
                                       env=program_env, stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT, cwd=self.workdir)
        app = App(self, process, output_path, search)
        self.apps.append(app)
        return app

    def assert_panel_reserved(self):
        """Fails the test unless the window manager keeps a panel out of
        the work area."""
        area = self.work_area()
        self.test.assertIsNotNone(area, "%s set no work area" % self.wm)
        self.test.assertLess(area[3], self.screen_size[1], "%s reserved no panel" % self.wm)

    def written_files(self):
        """Everything that appeared in the program's home and XDG folders."""
        return written_files(self.home)
