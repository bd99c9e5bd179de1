"""A private X server for a test: Xvfb on a free display, with a known
Xft.dpi, and the X clients run on it."""

import os
import re
import select
import subprocess
import time

from desktop.screenshots import Image
from desktop.waits import TIMEOUT


class XServer:
    """Xvfb on a display that it picks itself (-displayfd), one -screen per
    size in screens, with Xft.dpi loaded by xrdb. start_server(workdir)
    starts it with its log in workdir; the caller ends what is in
    processes."""

    def __init__(self, screens=("1280x1024x24",), dpi=96, xvfb_args=()):
        self.screens = list(screens)
        self.dpi = dpi
        self.xvfb_args = list(xvfb_args)
        self.processes = []
        self.shots = 0

    def start_server(self, workdir):
        self.workdir = workdir
        self._start_xvfb()
        self.run(["xrdb", "-merge", "-"], input="Xft.dpi: %d\n" % self.dpi)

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

    def run_bytes(self, cmd):
        """Runs an X client on this display; returns its output as bytes."""
        return subprocess.run(cmd, env=self.client_env(), capture_output=True, check=True,
                              timeout=TIMEOUT).stdout

    # --- what the root window has ---

    def work_area(self):
        """(x, y, width, height) of the first desktop's _NET_WORKAREA, or
        None if the window manager sets none."""
        out = self.run(["xprop", "-root", "_NET_WORKAREA"], check=False)
        m = re.search(r"=\s*(-?\d+),\s*(-?\d+),\s*(\d+),\s*(\d+)", out)
        return tuple(int(v) for v in m.groups()) if m else None

    def screenshot(self, path=None):
        """The whole root window as an Image (and a PNG file)."""
        if path is None:
            self.shots += 1
            path = os.path.join(self.workdir, "shot-%d.png" % self.shots)
        self.run(["import", "-window", "root", "png:" + path])
        return Image(path)
