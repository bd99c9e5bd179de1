"""A headless weston compositor for one Wayland test, in a folder of the
test's own."""

import os
import shutil
import subprocess
import tempfile

from desktop.processes import stop
from desktop.waits import wait_until


def start_weston(test):
    """Starts weston for the test; the test's cleanups end it and remove its
    folder. Returns (workdir, home, socket): the test's folder, a HOME with
    an empty runtime folder for the program, and the compositor's socket by
    its absolute path, so that the program's runtime folder stays its own."""
    # A missing compositor is a failure, not a pass: scripts/test installs it.
    test.assertIsNotNone(shutil.which("weston"), "weston is not installed")
    workdir = tempfile.mkdtemp(prefix="ovalora-wayland-")
    test.addCleanup(shutil.rmtree, workdir, ignore_errors=True)
    compositor_runtime = os.path.join(workdir, "compositor")
    os.mkdir(compositor_runtime, 0o700)
    home = os.path.join(workdir, "home")
    os.makedirs(os.path.join(home, "runtime"), 0o700)
    socket = os.path.join(compositor_runtime, "wayland-test")
    weston = subprocess.Popen(
        ["weston", "--backend=headless-backend.so", "--socket=wayland-test",
         "--width=1280", "--height=1024", "--idle-time=0"],
        env=dict(os.environ, XDG_RUNTIME_DIR=compositor_runtime),
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    test.addCleanup(stop, weston)
    wait_until(lambda: os.path.exists(socket), what="weston's socket")
    return workdir, home, socket
