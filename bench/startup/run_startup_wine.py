#!/usr/bin/env python3
"""Start-up and memory of ovalora.exe beside the same window written
straight on Win32 (bench/startup/bare_win32.cpp: the plain program), under
Wine on Xvfb with openbox.

    bench/startup/run_startup_wine.py [BUILD_DIR] [--runs 31] [--no-strip]

BUILD_DIR is a Windows build with the benchmarks (default
build-windows-release): configure it with CMAKE_BUILD_TYPE=Release, as the
program is shipped. Both programs are stripped first (into a temporary
folder) unless told otherwise.

Wine runs in a prefix of its own, made afresh, with one wineserver kept
running for the whole benchmark (wineserver -p), so each run starts as a
program does on a desktop where Wine is already up. Nothing is put into the
programs: an X client of the benchmark watches the X server and notes, as
CLOCK_MONOTONIC counted from just before fork and exec of wine,
  - when the program's main window (a top-level X window of 334x262, the
    client area) was created,
  - when it was mapped,
  - when the ellipse's fill had reached the X server at the centre of the
    shape (the window is watched with the DAMAGE extension, and the pixel
    read back after each change), the first frame,
and reads the peak resident set (VmHWM) of the wine process at the first
frame and half a second later. Then the window is closed and the exit
code checked. Runs of the programs alternate, so a change in the
machine's load falls on all; the medians are compared, as ratios to the
plain program.

The plain program runs twice over: with the design's face, which Wine
maps here to a face without the caption's glyphs (it draws boxes), and
with the face that ours chooses instead (plain+face): what drawing the
caption costs.
"""

import argparse
import ctypes
import ctypes.util
import os
import select
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..")
sys.path.insert(0, os.path.join(ROOT, "tests", "support"))
from desktop.shape import ELLIPSE_CENTER, GREEN  # noqa: E402
from desktop.wine import wine_env  # noqa: E402
from desktop.xsession import XSession  # noqa: E402

CLIENT_SIZE = (334, 262)
# The face the program draws the caption in where the design's is missing,
# with the IPA fonts that the tests install.
CAPTION_FACE = "IPAPGothic"

# Xlib's event types and masks, and the DAMAGE extension's report level.
CREATE_NOTIFY, MAP_NOTIFY, CONFIGURE_NOTIFY = 16, 19, 22
STRUCTURE_NOTIFY_MASK, SUBSTRUCTURE_NOTIFY_MASK = 1 << 17, 1 << 19
DAMAGE_REPORT_NON_EMPTY = 3
Z_PIXMAP = 2
ALL_PLANES = 0xFFFFFFFF


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


class XAnyEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong)]


class XCreateWindowEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("parent", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int)]


class XConfigureEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("width", ctypes.c_int), ("height", ctypes.c_int)]


class XWindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int),
                ("height", ctypes.c_int), ("border_width", ctypes.c_int),
                ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("class_", ctypes.c_int),
                ("bit_gravity", ctypes.c_int), ("win_gravity", ctypes.c_int),
                ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int),
                ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


def load(name):
    path = ctypes.util.find_library(name)
    if not path:
        raise RuntimeError("lib%s is missing" % name)
    return ctypes.CDLL(path)


class Watcher:
    """An X client that notes when a new top-level window of the client
    area's size is created and mapped, and when a pixel in it first shows
    a colour."""

    def __init__(self, display):
        self.x = x = load("X11")
        self.damage = load("Xdamage")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XGetImage.restype = ctypes.c_void_p
        x.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        x.XGetPixel.restype = ctypes.c_ulong
        x.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
        x.XDestroyImage.argtypes = [ctypes.c_void_p]
        x.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                           ctypes.POINTER(XWindowAttributes)]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        self.damage.XDamageQueryExtension.argtypes = [
            ctypes.c_void_p, ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int)]
        self.damage.XDamageCreate.restype = ctypes.c_ulong
        self.damage.XDamageCreate.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]
        self.damage.XDamageSubtract.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                                ctypes.c_ulong]
        # Windows come and go under the watcher's feet: an error about one
        # that is gone is no reason to end.
        self._on_error = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(
            lambda display, error: 0)
        x.XSetErrorHandler(self._on_error)

        self.dpy = x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise RuntimeError("cannot open display %s" % display)
        event_base, error_base = ctypes.c_int(), ctypes.c_int()
        if not self.damage.XDamageQueryExtension(self.dpy, ctypes.byref(event_base),
                                                 ctypes.byref(error_base)):
            raise RuntimeError("the X server has no DAMAGE extension")
        self.damage_notify = event_base.value
        x.XSelectInput(self.dpy, x.XDefaultRootWindow(self.dpy), SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.dpy, 0)

    def close(self):
        self.x.XCloseDisplay(self.dpy)

    def drain(self):
        """Forgets the events of earlier runs."""
        self.x.XSync(self.dpy, 0)
        event = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(event))

    def pixel(self, window, x, y):
        image = self.x.XGetImage(self.dpy, window, x, y, 1, 1, ALL_PLANES, Z_PIXMAP)
        if not image:
            return None
        value = self.x.XGetPixel(image, 0, 0)
        self.x.XDestroyImage(image)
        return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)

    def size(self, window):
        attributes = XWindowAttributes()
        if not self.x.XGetWindowAttributes(self.dpy, window, ctypes.byref(attributes)):
            return None, False
        return (attributes.width, attributes.height), attributes.map_state == 2

    def watch(self, process, size, point, color, timeout=30.0):
        """Follows the new windows until the one of `size` shows `color` at
        `point`; returns the window and when it was created, mapped and
        shown, in CLOCK_MONOTONIC ns."""
        x = self.x
        sizes, created = {}, {}
        window = damage = None
        mapped = None
        event = XEvent()
        deadline = time.monotonic() + timeout
        fd = x.XConnectionNumber(self.dpy)

        def shows():
            return self.pixel(window, point[0], point[1]) == color

        while True:
            while x.XPending(self.dpy):
                x.XNextEvent(self.dpy, ctypes.byref(event))
                now = time.monotonic_ns()
                if event.type == CREATE_NOTIFY:
                    e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XCreateWindowEvent))[0]
                    created[e.window] = now
                    sizes[e.window] = (e.width, e.height)
                    x.XSelectInput(self.dpy, e.window, STRUCTURE_NOTIFY_MASK)
                    # It may have been mapped before the selection took.
                    current, viewable = self.size(e.window)
                    if current:
                        sizes[e.window] = current
                    if viewable and current == size and window is None:
                        window, mapped = e.window, now
                elif event.type == CONFIGURE_NOTIFY:
                    e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XConfigureEvent))[0]
                    sizes[e.window] = (e.width, e.height)
                elif event.type == MAP_NOTIFY:
                    e = ctypes.cast(ctypes.byref(event), ctypes.POINTER(XAnyEvent))[0]
                    if window is None and sizes.get(e.window) == size:
                        window, mapped = e.window, now
                elif event.type == self.damage_notify and window is not None:
                    self.damage.XDamageSubtract(self.dpy, damage, 0, 0)
                    if shows():
                        return window, created[window], mapped, now
                if window is not None and damage is None:
                    damage = self.damage.XDamageCreate(self.dpy, window,
                                                       DAMAGE_REPORT_NON_EMPTY)
                    x.XSync(self.dpy, 0)
                    # What was drawn before the damage object existed.
                    if shows():
                        return window, created[window], mapped, time.monotonic_ns()
            if process.poll() is not None:
                raise RuntimeError("the program ended with %d before its first frame"
                                   % process.returncode)
            if time.monotonic() > deadline:
                raise TimeoutError("no first frame within %.0f s" % timeout)
            select.select([fd], [], [], 0.05)


def peak_resident_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM for %d" % pid)


def first_frame(x, watcher, exe, env):
    watcher.drain()
    start = time.monotonic_ns()
    app = x.start(program="wine", args=[exe], env=env)
    try:
        window, created, mapped, shown = watcher.watch(app.process, CLIENT_SIZE,
                                                       ELLIPSE_CENTER, GREEN)
        hwm = peak_resident_kib(app.process.pid)
        time.sleep(0.5)
        settled = peak_resident_kib(app.process.pid)
        x.run(["wmctrl", "-i", "-c", hex(window)])
        code = app.wait(timeout=30)
    finally:
        x.apps.remove(app)
        if app.process.poll() is None:
            app.process.kill()
            app.process.wait()
    if code != 0:
        raise RuntimeError("%s ended with %d:\n%s" % (exe, code, app.output()))
    return {"created": (created - start) / 1e6, "mapped": (mapped - start) / 1e6,
            "first frame": (shown - start) / 1e6, "map to frame": (shown - mapped) / 1e6,
            "peak RSS": hwm, "peak RSS +0.5 s": settled}


def machine():
    model = "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return "%d CPUs, %s" % (os.cpu_count(), model)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?",
                        default=os.path.join(ROOT, "build-windows-release"))
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--no-strip", action="store_true")
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    built = {"ours": os.path.join(build, "app", "ovalora.exe"),
             "plain": os.path.join(build, "bench", "startup", "bench_bare.exe")}
    for path in built.values():
        if not os.path.isfile(path):
            raise SystemExit("%s is missing: build %s with OVALORA_BENCHMARKS=ON" % (path, build))
    print("machine:", machine())
    print("wine:", subprocess.run(["wine", "--version"], capture_output=True,
                                  text=True).stdout.strip())

    workdir = tempfile.mkdtemp(prefix="ovalora-startup-wine-")
    prefix = os.path.join(workdir, "prefix")
    try:
        exes = {}
        for name, path in built.items():
            exes[name] = os.path.join(workdir, os.path.basename(path))
            if args.no_strip:
                shutil.copy(path, exes[name])
            else:
                subprocess.run(["i686-w64-mingw32-strip", "-o", exes[name], path], check=True)
            print("%-6s %s, %d bytes%s" % (name, path, os.path.getsize(exes[name]),
                                            "" if args.no_strip else " stripped"))
        # The plain program names the design's face, which Wine draws here
        # in a face without the caption's glyphs (boxes), as it is; and the
        # face that ours then chooses, to show what drawing the caption costs.
        programs = {"ours": (exes["ours"], {}), "plain": (exes["plain"], {}),
                    "plain+face": (exes["plain"], {"OVALORA_BARE_FACE": CAPTION_FACE})}
        os.environ["WINEPREFIX"] = prefix
        subprocess.run([os.path.join(ROOT, "cmake", "wine-prefix"), prefix], check=True,
                       capture_output=True)
        env = wine_env()
        with XSession() as x:
            server_env = dict(x.client_env(), **env)
            server = subprocess.Popen(["wineserver", "-p", "-f"], env=server_env)
            watcher = Watcher(x.display)
            try:
                for name, (path, extra) in programs.items():  # unmeasured: Wine comes up
                    first_frame(x, watcher, path, dict(env, **extra))
                results = {name: [] for name in programs}
                for i in range(args.runs):
                    names = list(programs)
                    for name in names[i % len(names):] + names[:i % len(names)]:
                        path, extra = programs[name]
                        results[name].append(first_frame(x, watcher, path, dict(env, **extra)))
            finally:
                watcher.close()
                subprocess.run(["wineserver", "-k"], env=server_env, capture_output=True)
                server.wait(timeout=30)
    finally:
        shutil.rmtree(workdir, ignore_errors=True)

    figures = ("created", "mapped", "first frame", "map to frame", "peak RSS",
               "peak RSS +0.5 s")
    med = {name: {f: statistics.median(r[f] for r in runs) for f in figures}
           for name, runs in results.items()}
    print("median of %d interleaved runs (min-max)" % args.runs)
    print("%-10s %14s %14s %14s %14s %12s %16s" % (("",) + figures))
    for name in programs:
        m = med[name]
        print("%-10s %11.1f ms %11.1f ms %11.1f ms %11.1f ms %8d KiB %12d KiB"
              % (name, m["created"], m["mapped"], m["first frame"], m["map to frame"],
                 m["peak RSS"], m["peak RSS +0.5 s"]))
        lo = {f: min(r[f] for r in results[name]) for f in figures}
        hi = {f: max(r[f] for r in results[name]) for f in figures}
        print("%-10s " % "" + " ".join(
            "%14s" % ("%.1f-%.1f" % (lo[f], hi[f])) for f in figures[:4]))
    for base in ("plain", "plain+face"):
        print("%-10s " % "ratio" + " ".join("%14.3f" % (med["ours"][f] / med[base][f])
                                            for f in figures) + "  (ours to %s)" % base)


if __name__ == "__main__":
    main()
