"""ovalora.exe under Wine on a private X server, for end-to-end tests.

A WineSession is an XSession (tests/e2e/xsession.py: Xvfb, a known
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
is no window of that caption.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from xsession import TIMEOUT, XSession, wait_until  # noqa: E402

__all__ = ["WineSession", "exe_path", "wait_until", "TIMEOUT"]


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

    def __exit__(self, exc_type, exc, tb):
        try:
            return super().__exit__(exc_type, exc, tb)
        finally:
            subprocess.run(["wineserver", "-k"], env=dict(os.environ, **wine_env()),
                           capture_output=True, timeout=TIMEOUT)
