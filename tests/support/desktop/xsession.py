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
import select
import shutil
import subprocess
import tempfile
import time

from desktop.shape import ELLIPSE_CENTER, PANEL, SKY_BLUE

# A bound on every wait: long enough for a loaded CI machine, short enough
# that a hang fails instead of stalling the run.
TIMEOUT = 20.0

# The main window's client width at a scale of 1, by which its pictures scale.
CLIENT_WIDTH = 334


def program_path():
    path = os.environ.get("OVALORA_BINARY", "")
    if not path or not os.access(path, os.X_OK):
        raise RuntimeError("OVALORA_BINARY must name the built program, not %r" % path)
    return path


def stop(process):
    """Ends a process of the test's: politely first, then for sure."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


def wait_until(predicate, timeout=TIMEOUT, interval=0.05, what="condition"):
    """Polls predicate until it returns something true; returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise TimeoutError("timed out waiting for %s" % what)
        time.sleep(interval)


def read_until(read, accept, timeout=TIMEOUT, interval=0.05):
    """Reads a value until accept(value) holds or the time is up; returns
    the last value read, for the caller to assert on with a clear message."""
    deadline = time.monotonic() + timeout
    while True:
        value = read()
        if accept(value) or time.monotonic() > deadline:
            return value
        time.sleep(interval)


def flat(data):
    """Whether RGB bytes hold one colour only."""
    return data == data[:3] * (len(data) // 3)


class Image:
    """A screenshot as 8-bit RGB pixels."""

    def __init__(self, path):
        self.path = path
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True, timeout=TIMEOUT).stdout
        self.width, self.height = (int(v) for v in size.split())
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True, timeout=TIMEOUT).stdout

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


class App:
    """The program running in an XSession."""

    def __init__(self, session, process, output_path, search=None):
        self.session = session
        self.search = search or ["--pid", str(process.pid)]
        self.process = process
        self.output_path = output_path
        self._window = None
        self._drawn = self._shape = None

    def windows(self):
        """The visible windows of the program, as decimal X ids, oldest first."""
        if self.process.poll() is not None:
            raise RuntimeError("the program ended early with %s:\n%s"
                               % (self.process.returncode, self.output()))
        out = self.session.run(["xdotool", "search", "--onlyvisible"] + self.search,
                               check=False)
        return out.split()

    @property
    def window(self):
        """The program's first visible top-level window."""
        if self._window is None:
            self._window = wait_until(lambda: (self.windows() or [None])[0],
                                      what="the program's window")
        return self._window

    def wait_mapped(self):
        """Waits until the window manager has framed the window and the
        program has drawn it; returns the window."""
        window = self.window
        wait_until(lambda: self.frame_extents() is not None, what="_NET_FRAME_EXTENTS")
        wait_until(lambda: "IsViewable" in self.session.run(["xwininfo", "-id", window]),
                   what="the window to be viewable")
        # What the window shows when drawn, to tell later whether it has
        # been drawn again where a dialog covered it.
        self._keep_drawn(self.wait_drawn())
        return window

    def _keep_drawn(self, shot):
        """Keeps a capture of the main window as what it shows, if it shows
        the shape and no dialog (such as an error box) is over it."""
        shape = self._shape_rows(shot)
        if shape is not None and not self.dialogs():
            self._drawn, self._shape = shot, shape

    def capture(self, window=None):
        """The client area's place and size on the root and its pixels as
        RGB bytes, cut to the screen."""
        x, y, w, h = self.geometry(window)
        width, height = self.session.screen_size
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + w, width), min(y + h, height)
        if right <= left or bottom <= top:
            return (left, top, 0, 0), b""
        data = self.session.run_bytes(["import", "-window", "root", "-crop",
                                       "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                                       "-depth", "8", "rgb:-"])
        return (left, top, right - left, bottom - top), data

    def wait_drawn(self, window=None, timeout=TIMEOUT, accept=lambda shot: True):
        """Waits until a window is drawn: two captures in a row the same, in
        the same place, not a single colour as before the first paint, and
        accepted by accept(capture). Returns the last capture (see
        capture())."""
        last = [None]

        def drawn():
            shot, last[0] = last[0], self.capture(window)
            return (shot == last[0] and last[0][1] and not flat(last[0][1]) and
                    accept(last[0]))
        wait_until(drawn, timeout=timeout,
                   what="window %s to be drawn" % (window or self.window))
        return last[0]

    def _shape_rows(self, shot):
        """The columns of the ellipse's fill in each row of a capture of the
        main window, {row: (first, last)}, as the scanlines through its
        centre find them; None unless the capture shows the shape, its fill
        between the outline's sky blue."""
        (_, _, w, h), data = shot
        scale = w / CLIENT_WIDTH
        cx, cy = (round(v * scale) for v in ELLIPSE_CENTER)
        if not (0 <= cx < w and 0 <= cy < h):
            return None
        pixel = lambda x, y: data[(y * w + x) * 3:(y * w + x) * 3 + 3]
        fill = pixel(cx, cy)
        rows = {}
        for step in (-1, 1):
            y = cy
            while 0 <= y < h and pixel(cx, y) == fill:
                first = last = cx
                while first > 0 and pixel(first - 1, y) == fill:
                    first -= 1
                while last < w - 1 and pixel(last + 1, y) == fill:
                    last += 1
                rows[y] = (first, last)
                y += step
        first, last = rows[cy]
        reach = max(3, round(3 * scale))  # past the outline's blended edge
        if not all(any(pixel(x, cy) == bytes(SKY_BLUE) for x in columns if 0 <= x < w)
                   for columns in (range(first - reach, first), range(last + 1, last + 1 + reach))):
            return None
        return rows

    def repainted(self, shot, covered=()):
        """Whether a capture of the main window shows what it showed when
        first drawn, outside the rectangles (x, y, width, height on the
        root) in covered: the same pixels, but for the ellipse's fill, which
        may have changed and must be one colour again. Button1 is left out:
        focus and the pointer change its looks."""
        (x0, y0, w, h), data = shot
        (rx, ry, rw, rh), reference = self._drawn
        if (w, h) != (rw, rh):
            return False
        scale = w / CLIENT_WIDTH
        margin = max(3, round(3 * scale))  # the outline's edge, blended with the fill
        fill = None
        # From just below Button1 and its focus frame.
        for y in range(round((PANEL[1] - 3) * scale), h):
            # The stretches of this row that must match: all but the fill
            # and what a dialog covers.
            skip = []
            shape = self._shape.get(y)
            if shape is not None:
                skip.append((shape[0] - margin, shape[1] + margin))
            for cx, cy, cw, ch in covered:
                if cy <= y0 + y < cy + ch:
                    skip.append((cx - x0, cx + cw - 1 - x0))
            start = 0
            for first, last in sorted(skip) + [(w, w)]:
                if first > start:
                    a, b = (y * w + start) * 3, (y * w + min(first, w)) * 3
                    if data[a:b] != reference[a:b]:
                        return False
                start = max(start, last + 1)
            if shape is not None and shape[1] - shape[0] > 2 * margin:
                a = (y * w + shape[0] + margin) * 3
                b = (y * w + shape[1] - margin + 1) * 3
                inner = data[a:b]
                if any(cx - x0 < shape[1] and shape[0] < cx + cw - x0 and cy <= y0 + y < cy + ch
                       for cx, cy, cw, ch in covered):
                    continue  # part of the fill is under a dialog
                fill = fill or inner[:3]
                if inner != fill * ((b - a) // 3):
                    return False
        return True

    def wait_repainted(self, timeout=TIMEOUT):
        """Waits until the main window shows what it showed when first drawn
        (with the fill it has now) wherever no dialog covers it; returns the
        capture. If it has not shown the whole picture with no dialog over
        it yet (an error box over a failed first paint), or its size has
        changed since, waits only for it to be drawn, and keeps that as what
        it shows if it shows the shape."""
        if self._drawn is None or self.capture()[0][2:] != self._drawn[0][2:]:
            shot = self.wait_drawn(timeout=timeout)
            self._keep_drawn(shot)
            return shot
        last = [None]

        def repainted():
            covered = [self.outer_geometry(d) for d in self.dialogs()]
            last[0] = self.capture()
            return self.repainted(last[0], covered)
        wait_until(repainted, timeout=timeout,
                   what="the main window to be drawn again where a dialog was")
        return last[0]

    def is_active(self):
        """Whether the window manager names the window as the active one,
        the one its key bindings act on."""
        out = self.session.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False)
        m = re.search(r"#\s*(0x[0-9a-fA-F]+)", out)
        return bool(m) and int(m.group(1), 16) == int(self.window)

    def wait_active(self, timeout=TIMEOUT):
        """Waits until the window is the active one; returns it."""
        wait_until(self.is_active, timeout=timeout, what="the window to be active")
        return self.window

    def prop(self, name, window=None):
        """The value of one property as xprop prints it after '=' or ':',
        or None if it is not set (or the window is gone)."""
        out = self.session.run(["xprop", "-id", window or self.window, name], check=False)
        m = re.match(r"^%s(?:\(([^)]*)\))?\s*(?:=|:)\s*(.*)$" % re.escape(name), out.strip(),
                     re.S)
        # A set property names its type in brackets; xprop's "not found."
        # and "no such atom on any window." have none.
        return m.group(2).strip() if m and m.group(1) is not None else None

    def frame_extents(self, window=None):
        """(left, right, top, bottom) of the window manager's frame, or None
        while it has not framed the window."""
        value = self.prop("_NET_FRAME_EXTENTS", window)
        if value is None:
            return None
        return tuple(int(v) for v in value.split(","))

    def geometry(self, window=None):
        """(x, y, width, height) of the client area on the root window."""
        out = self.session.run(["xwininfo", "-id", window or self.window])
        field = lambda name: int(re.search(r"%s:\s+(-?\d+)" % name, out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def outer_geometry(self, window=None):
        """(x, y, width, height) of the outer frame, from _NET_FRAME_EXTENTS."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def dialogs(self):
        """The program's visible windows that are transient for its main
        window, as decimal X ids. Found by the main window's _NET_WM_PID, so
        also when the program runs under a wrapper."""
        main = self.window
        pid = self.prop("_NET_WM_PID", main)
        if pid is None:
            raise RuntimeError("the main window has no _NET_WM_PID")
        found = []
        for window in self.session.run(["xdotool", "search", "--onlyvisible", "--pid", pid],
                                       check=False).split():
            owner = self.prop("WM_TRANSIENT_FOR", window)
            if window != main and owner and int(owner.split("#")[-1], 16) == int(main):
                found.append(window)
        return found

    def wait_dialog(self, timeout=TIMEOUT):
        """Waits until a dialog of the main window is shown, framed and has
        the keyboard focus; returns it. Times out (a failure) if none comes."""
        dialog = wait_until(lambda: (self.dialogs() or [None])[0], timeout=timeout,
                            what="a dialog of the main window")
        wait_until(lambda: self.session.run(["xdotool", "getwindowfocus"]).strip() == dialog,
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

    def client_image(self):
        """A screenshot cut to the client area: a function (x, y) -> (r, g, b)
        in client coordinates, with .width and .height."""
        x0, y0, w, h = self.geometry()
        image = self.session.screenshot()

        class Client:
            width, height, path = w, h, image.path

            @staticmethod
            def pixel(x, y):
                return image.pixel(x0 + x, y0 + y)
        return Client

    def key(self, *keys):
        """Types keys (xdotool names) to whatever has the keyboard focus."""
        self.session.run(["xdotool", "key", "--clearmodifiers"] + list(keys))

    def close(self):
        """Asks the window manager to close the window (_NET_CLOSE_WINDOW)."""
        self.session.run(["wmctrl", "-i", "-c", hex(int(self.window))])

    def alive(self):
        return self.process.poll() is None

    def wait(self, timeout=TIMEOUT):
        """Waits for the program to end; returns its exit code."""
        return self.process.wait(timeout=timeout)

    def output(self):
        with open(self.output_path, errors="replace") as f:
            return f.read()


class XSession:
    def __init__(self, test=None, screens=("1280x1024x24",), dpi=96, wm="openbox",
                 xvfb_args=()):
        self.test = test
        self.screens = list(screens)
        self.dpi = dpi
        self.wm = wm
        self.xvfb_args = list(xvfb_args)
        self.processes = []
        self.apps = []
        self.shots = 0
        self.ended = False

    # --- set-up and take-down ---

    def __enter__(self):
        self.workdir = tempfile.mkdtemp(prefix="ovalora-e2e-")
        try:
            self.home = self._make_home("home")
            self._start_xvfb()
            self.run(["xrdb", "-merge", "-"], input="Xft.dpi: %d\n" % self.dpi)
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

    def _make_home(self, name):
        home = os.path.join(self.workdir, name)
        for sub in ("config", "data", "cache", "state", "runtime"):
            os.makedirs(os.path.join(home, sub))
        os.chmod(os.path.join(home, "runtime"), 0o700)
        return home

    def _home_env(self, home):
        return {
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, "config"),
            "XDG_DATA_HOME": os.path.join(home, "data"),
            "XDG_CACHE_HOME": os.path.join(home, "cache"),
            "XDG_STATE_HOME": os.path.join(home, "state"),
            "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
            "DBUS_SESSION_BUS_ADDRESS": "disabled:",
        }

    def _start_xvfb(self):
        read_end, write_end = os.pipe()
        args = ["Xvfb", "-displayfd", str(write_end), "-noreset", "-nolisten", "tcp"]
        for i, size in enumerate(self.screens):
            args += ["-screen", str(i), size]
        log_path = os.path.join(self.workdir, "xvfb.log")
        with open(log_path, "w") as log:
            self.processes.append(subprocess.Popen(args + self.xvfb_args, pass_fds=(write_end,),
                                                   stdin=subprocess.DEVNULL, stdout=log,
                                                   stderr=subprocess.STDOUT))
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + TIMEOUT
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.processes[0].poll() is not None:
                os.close(read_end)
                raise RuntimeError("Xvfb did not start; see %s" % log_path)
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if not ready:
                continue
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        self.display = ":" + number.decode().strip()
        width, height = self.screens[0].split("x")[:2]
        self.screen_size = (int(width), int(height))

    def _start_wm(self):
        env = self.client_env()
        env.update(self._home_env(self._make_home("wm-home")))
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

    # --- clients ---

    def client_env(self):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "DISPLAY": self.display,
               "LANG": "C.UTF-8"}
        for name in ("ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"):
            if name in os.environ:
                env[name] = os.environ[name]
        return env

    def run(self, cmd, input=None, check=True):
        """Runs an X client on this display; returns its standard output."""
        done = subprocess.run(cmd, env=self.client_env(), input=input, capture_output=True,
                              text=True, timeout=TIMEOUT)
        if check and done.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(cmd), done.returncode,
                                                       done.stderr.strip()))
        return done.stdout

    def start(self, args=(), env=None, wrapper=(), program=None, search=None):
        """Starts the program (or another X client) on this display with an
        empty home. Its window is found by its _NET_WM_PID unless search
        gives other xdotool search options."""
        program_env = self.client_env()
        program_env.update(self._home_env(self.home))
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

    def work_area(self):
        """(x, y, width, height) of the first desktop's _NET_WORKAREA, or
        None if the window manager sets none."""
        out = self.run(["xprop", "-root", "_NET_WORKAREA"], check=False)
        m = re.search(r"=\s*(-?\d+),\s*(-?\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else None

    def assert_panel_reserved(self):
        """Fails the test unless the window manager keeps a panel out of
        the work area."""
        area = self.work_area()
        self.test.assertIsNotNone(area, "%s set no work area" % self.wm)
        self.test.assertLess(area[3], self.screen_size[1], "%s reserved no panel" % self.wm)

    def run_bytes(self, cmd):
        """Runs an X client on this display; returns its output as bytes."""
        return subprocess.run(cmd, env=self.client_env(), capture_output=True, check=True,
                              timeout=TIMEOUT).stdout

    def screenshot(self, path=None):
        """The whole root window as an Image (and a PNG file)."""
        if path is None:
            self.shots += 1
            path = os.path.join(self.workdir, "shot-%d.png" % self.shots)
        self.run(["import", "-window", "root", "png:" + path])
        return Image(path)

    def written_files(self):
        """Everything that appeared in the program's home and XDG folders."""
        found = []
        for root, dirs, files in os.walk(self.home):
            for name in dirs + files:
                path = os.path.join(root, name)
                rel = os.path.relpath(path, self.home)
                if rel not in ("config", "data", "cache", "state", "runtime"):
                    found.append(rel)
        return sorted(found)
