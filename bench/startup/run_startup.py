#!/usr/bin/env python3
"""Start-up, memory and resizing of the program beside the same window
written straight on Qt (bench/startup/bare.cpp: the plain window), under
Xvfb with openbox.

    bench/startup/run_startup.py [BUILD_DIR] [--runs 31] [--storm 300]

Start-up: every program runs with the same preloaded probe
(bench_firstframe), which notes when the program asks for its first
window to be mapped, when that window is exposed (mapped by the window
manager, as the program sees it: it takes the expose in once it is back in
its event loop), when the first paint has been flushed and a round
trip to the X server has come back, the peak resident set (VmHWM) then and
half a second later, and then asks for the window to be closed, as a
window manager's close button does. Times count from just before fork and
exec; the close from that request to the end of the process, as the runner
learns it through a pidfd, and the CPU time that close took (all threads,
from the process's own count at the request and its parent's at its end),
which a loaded machine disturbs less than the wall time. Runs of the programs alternate, so a change in
the machine's load falls on all; the medians are compared, as ratios.
The plain window is also run with the program's five-image icon, to show
what an icon costs a program written on Qt alone: that row is the fair
yardstick for memory, since the program carries the same icon.

Resize storm: each program, started without the probe, is resized to
--storm sizes in a row by one xdotool (each resize waited for), and the CPU
time that costs it (utime + stime from /proc/<pid>/stat) is compared. Then
the window is given a known size and the panel's margins are checked on a
screenshot.
"""

import argparse
import os
import select
import statistics
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "tests", "support"))
from desktop.waits import read_until  # noqa: E402
from desktop.xsession import XSession  # noqa: E402


def machine():
    model = "?"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return "%d CPUs, %s" % (os.cpu_count(), model)


def first_frame(x, program, probe, out, env=None):
    if os.path.exists(out):
        os.remove(out)
    env = dict(env or {}, LD_PRELOAD=probe, OVALORA_FIRST_FRAME=out)
    start = time.monotonic_ns()
    app = x.start(program=program, env=env)
    # The end of the process as its parent learns it, without the polling
    # steps of a wait with a timeout.
    pidfd = os.pidfd_open(app.process.pid)
    try:
        ready = select.select([pidfd], [], [], 30)[0]
        ended = time.monotonic_ns()
    finally:
        os.close(pidfd)
    if not ready:
        raise RuntimeError("%s did not end" % program)
    _, status, usage = os.wait4(app.process.pid, 0)
    app.process.returncode = code = os.waitstatus_to_exitcode(status)
    x.apps.remove(app)
    if code != 0:
        raise RuntimeError("%s ended with %d" % (program, code))
    with open(out) as f:
        requested, exposed, framed, hwm, settled, close_asked, cpu_then = (
            int(v) for v in f.read().split())
    cpu = (usage.ru_utime + usage.ru_stime) * 1e3 - cpu_then / 1e3
    return {"map asked": (requested - start) / 1e6, "mapped": (exposed - start) / 1e6,
            "first frame": (framed - start) / 1e6,
            "peak RSS": hwm, "peak RSS +0.5 s": settled, "close": (ended - close_asked) / 1e6,
            "close CPU": cpu}


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def storm_sizes(count):
    sizes = []
    for i in range(count):
        w = 120 + (i * 137) % 700
        h = 70 + (i * 89) % 520
        if sizes and sizes[-1] == (w, h):
            w += 1
        sizes.append((w, h))
    return sizes


def margins_ok(app):
    image = app.client_image()
    w, h = image.width, image.height
    face = image.pixel(2, h // 2)
    checks = {
        "left of the panel": image.pixel(4, h // 2) == face and image.pixel(5, h // 2) != face,
        "right of the panel": image.pixel(w - 5, h // 2) == face and
        image.pixel(w - 6, h // 2) != face,
        "above the panel": image.pixel(w // 2, 34) == face and image.pixel(w // 2, 35) != face,
        "below the panel": image.pixel(w // 2, h - 5) == face and
        image.pixel(w // 2, h - 6) != face,
    }
    return [name for name, ok in checks.items() if not ok]


def storm(x, program, sizes, final=(503, 397)):
    app = x.start(program=program, search=None)
    window = app.wait_mapped()
    before = cpu_ticks(app.process.pid)
    cmd = ["xdotool"]
    for w, h in sizes:
        cmd += ["windowsize", "--sync", window, str(w), str(h)]
    began = time.monotonic()
    x.run(cmd)
    # A fixed half second after a round trip, on purpose: the CPU time
    # counted and the wall time include what the program still does with
    # the storm's last sizes, the same for every program.
    x.run(["xdotool", "sleep", "0"])
    time.sleep(0.5)
    wall = time.monotonic() - began
    after = cpu_ticks(app.process.pid)
    x.run(["xdotool", "windowsize", "--sync", window, str(final[0]), str(final[1])])
    wrong = read_until(lambda: margins_ok(app), lambda wrong: not wrong)
    size = app.geometry()[2:]
    app.close()
    app.wait()
    x.apps.remove(app)
    return (after - before) * 1000.0 / os.sysconf("SC_CLK_TCK"), wall, wrong, size


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "..", "build"))
    parser.add_argument("--runs", type=int, default=31)
    parser.add_argument("--storm", type=int, default=300)
    args = parser.parse_args()
    ours = os.path.abspath(os.path.join(args.build, "app", "ovalora"))
    bare = os.path.abspath(os.path.join(args.build, "bench", "startup", "bench_bare"))
    probe = os.path.abspath(os.path.join(args.build, "bench", "startup",
                                         "libbench_firstframe.so"))
    os.environ["OVALORA_BINARY"] = ours
    print("machine:", machine())

    with XSession() as x:
        out = os.path.join(x.workdir, "first-frame")
        programs = {"ours": (ours, None), "plain": (bare, None),
                    "plain with icon": (bare, {"OVALORA_BARE_ICON": "1"})}
        results = {name: [] for name in programs}
        for name, (path, env) in programs.items():  # unmeasured, for the page cache
            first_frame(x, path, probe, out, env)
        for i in range(args.runs):
            names = list(programs)
            for name in names[i % len(names):] + names[:i % len(names)]:
                path, env = programs[name]
                results[name].append(first_frame(x, path, probe, out, env))
        figures = ("map asked", "mapped", "first frame", "peak RSS", "peak RSS +0.5 s", "close",
                   "close CPU")
        med = {name: {f: statistics.median(r[f] for r in runs) for f in figures}
               for name, runs in results.items()}
        print("median of %d interleaved runs" % args.runs)
        print("%-17s %12s %12s %12s %14s %16s %12s %12s" % (("",) + figures))
        for name in programs:
            m = med[name]
            print("%-17s %9.1f ms %9.1f ms %9.1f ms %10d KiB %12d KiB %9.1f ms %9.1f ms"
                  % (name, m["map asked"], m["mapped"], m["first frame"], m["peak RSS"],
                     m["peak RSS +0.5 s"], m["close"], m["close CPU"]))
        for name, to in (("ours", "plain"), ("ours", "plain with icon"),
                         ("plain with icon", "plain")):
            print("%-17s " % ("%s/%s" % ("ours" if name == "ours" else "plain+icon",
                                         "plain" if to == "plain" else "plain+icon")) +
                  " ".join("%12.3f" % (med[name][f] / med[to][f]) for f in figures))
        for name in programs:
            close = sorted(r["close"] for r in results[name])
            print("close, %s: %.1f ms (%.1f-%.1f)" % (name, med[name]["close"], close[0],
                                                       close[-1]))

        sizes = storm_sizes(args.storm)
        cpu = {}
        for name in ("ours", "plain"):
            ms, wall, wrong, size = storm(x, programs[name][0], sizes)
            cpu[name] = ms
            print("%-4s storm of %d resizes: %.0f ms CPU in %.1f s; after it at %dx%d: %s"
                  % (name, len(sizes), ms, wall, size[0], size[1],
                     "panel margins exact" if not wrong else "WRONG " + ", ".join(wrong)))
        print("storm CPU ratio ours/plain:  %.3f" % (cpu["ours"] / cpu["plain"]))


if __name__ == "__main__":
    main()
