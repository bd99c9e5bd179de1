"""A weston compositor for one Wayland test, in a folder of the test's own:
headless, or on its X11 back end inside an X session, where it has a seat
that xdotool drives."""

import os
import shutil
import subprocess
import tempfile

from desktop.processes import stop
from desktop.waits import wait_until


def start_weston(test, x=None):
    """Starts weston for the test, headless or, given an XSession, as a
    window at the top left of its screen, a little smaller than the screen
    so that the pointer can leave it; the test's cleanups end it and remove
    its folder. Returns (workdir, home, socket): the test's folder, a HOME with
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
    env = dict(os.environ, XDG_RUNTIME_DIR=compositor_runtime)
    if x is None:
        backend, size = "headless-backend.so", (1280, 1024)
    else:
        backend, size = "x11-backend.so", (x.screen_size[0] - 80, x.screen_size[1] - 24)
        env["DISPLAY"] = x.display
    weston = subprocess.Popen(
        ["weston", "--backend=" + backend, "--socket=wayland-test", "--width=%d" % size[0],
         "--height=%d" % size[1], "--idle-time=0"],
        env=env,
        stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    test.addCleanup(stop, weston)
    wait_until(lambda: os.path.exists(socket), what="weston's socket")
    return workdir, home, socket


def wayland_program_env(home, socket):
    """The environment of the program under the compositor: the test's home
    and runtime folder, no X display and no bus (a test adds one), Qt's
    Wayland platform with the Fusion style and no platform theme."""
    env = {name: value for name, value in os.environ.items()
           if not name.startswith(("DISPLAY", "WAYLAND", "XDG_", "QT_", "DBUS_"))}
    env.update({
        "HOME": home,
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "WAYLAND_DISPLAY": socket,
        "QT_QPA_PLATFORM": "wayland",
        "QT_QPA_PLATFORMTHEME": "",
        "QT_STYLE_OVERRIDE": "Fusion",
    })
    if "ASAN_OPTIONS" in env:
        # Mesa's driver, unloaded before the leak check, is named only by
        # the frames a full unwind finds: tests/lsan.supp needs them.
        env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"
    return env
