"""ovalora.exe under Wine on a private X server, for end-to-end tests.

A WineSession is an XSession (desktop.xsession: Xvfb, a known
Xft.dpi, openbox) whose start() runs the Windows program under Wine, in the
prefix that the tests' wine_prefix fixture made for this test run. Taking
the session down also ends the prefix's wineserver, so the next session
starts Wine afresh on its own display.

    with WineSession(self) as x:
        app = x.start()              # wine ovalora.exe; app.window as in XSession
        app.wait_mapped()
        info = x.wininfo("GDI+ Ovalora")   # Windows' own view, from wininfo.exe

wininfo() runs OVALORA_WININFO under Wine and returns its key=value lines
as a dict, rectangles as (left, top, right, bottom) tuples; None if there
is no window of that caption; shown() the same once the window is visible.

Windows paints when it gets round to it, so a picture is read with
steady(): x.capture(rect) or x.capture_client(app) again and again until two
captures in a row are the same, not one flat colour, and show what the
caller waits for.

    image = x.steady(lambda: x.capture_client(app), lambda i: i.pixel(*ELLIPSE_CENTER) == RED,
                     what="the red fill", last=True)   # the last steady one when time is up
"""

import os
import subprocess
import time

from desktop.screenshots import Capture
from desktop.waits import TIMEOUT
from desktop.xsession import XSession


def exe_path():
    path = os.environ.get("OVALORA_EXE", "")
    if not os.path.isfile(path):
        raise RuntimeError("OVALORA_EXE must name the built ovalora.exe, not %r" % path)
    return path


def wine_env():
    prefix = os.environ.get("WINEPREFIX", "")
    if not os.path.isfile(os.path.join(prefix, "system.reg")):
        raise RuntimeError("WINEPREFIX must name a prefix made by wineboot, not %r" % prefix)
    return {"WINEPREFIX": prefix, "WINEDEBUG": "-all", "WINEARCH": "win32",
            "WINEDLLOVERRIDES": "winemenubuilder.exe=d;mscoree=;mshtml=;winedbg.exe=d"}


RECTANGLES = ("window", "client", "monitor", "primary", "work", "virtual")
WS_VISIBLE = 0x10000000


class WineSession(XSession):
    def start(self, args=(), env=None, wrapper=(), program=None, search=None):
        if program is not None:
            return super().start(args, env, wrapper, program, search)
        wine = wine_env()
        wine.update(env or {})
        return super().start([exe_path()] + list(args), env=wine, wrapper=wrapper,
                             program="wine", search=search)

    def wininfo(self, title):
        tool = os.environ.get("OVALORA_WININFO", "")
        if not os.path.isfile(tool):
            raise RuntimeError("OVALORA_WININFO must name the built wininfo.exe, not %r" % tool)
        env = self.client_env()
        env.update(wine_env())
        done = subprocess.run(["wine", tool, title], env=env, capture_output=True, text=True,
                              timeout=TIMEOUT)
        if done.returncode == 1:
            return None
        if done.returncode != 0:
            raise RuntimeError("wininfo failed (%d): %s" % (done.returncode, done.stderr))
        info = {}
        for line in done.stdout.splitlines():
            key, _, value = line.partition("=")
            info[key] = tuple(int(v) for v in value.split(",")) if key in RECTANGLES else value
        return info

    def shown(self, title):
        """wininfo(title) once Windows shows the window, else None: a
        dialog is made, then placed and sized, and only then shown."""
        info = self.wininfo(title)
        return info if info and int(info["style"], 16) & WS_VISIBLE else None

    def capture(self, rect):
        """The rectangle (left, top, right, bottom) of the screen as it is now."""
        return Capture(self.screenshot(), *rect)

    def capture_client(self, app, window=None):
        """The client area of a window of app, as the X server has it now."""
        x, y, width, height = app.geometry(window)
        return self.capture((x, y, x + width, y + height))

    def steady(self, capture, done=lambda image: True, what="a steady picture", last=False,
               timeout=TIMEOUT):
        """Captures until two captures in a row are the same, not one flat
        colour, and done(capture) holds; returns that capture. When time is
        up, fails, or with last=True returns the last steady capture, so
        that the caller's assertions on it say what is wrong."""
        deadline = time.monotonic() + timeout
        previous = found = None
        while True:
            image = capture()
            if previous is not None and image.data == previous.data and not image.flat():
                found = image
                if done(image):
                    return image
            if time.monotonic() > deadline:
                if last and found is not None:
                    return found
                raise TimeoutError("timed out waiting for %s" % what)
            previous = image
            time.sleep(0.05)

    def __exit__(self, exc_type, exc, tb):
        try:
            return super().__exit__(exc_type, exc, tb)
        finally:
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, **wine_env()),
                           capture_output=True, timeout=TIMEOUT)
