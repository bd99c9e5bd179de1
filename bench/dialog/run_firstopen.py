#!/usr/bin/env python3
"""The colour dialog's openings beside QColorDialog's, from a key press on a
button to the dialog's first frame: bench_exchange press-ours and press-qt
run by turns, one process a run, so that each gives one first opening and a
change in the machine's load falls on both. Prints the medians and their
ratios, the heap and resident set the first opening keeps once the dialog
is gone, and the image-format plugins it loaded.

    bench/dialog/run_firstopen.py [BUILD_DIR] [--runs 21] [--openings 20]
                                  [--data-dirs DIRS]

It needs an X display with a window manager (DISPLAY), as the dialog's
first frame waits for the window manager to map it: under Xvfb, start
openbox first. --data-dirs sets XDG_DATA_DIRS for both, to run them over
another icon theme folder (one with a valid icon-theme.cache, say, where
the system's is stale).
"""

import argparse
import os
import re
import statistics
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
KINDS = ("press-ours", "press-qt")


def run(program, kind, openings, env):
    out = subprocess.run([program, kind, str(openings)], env=env, check=True,
                         capture_output=True, text=True, timeout=120).stdout
    cold = re.search(r"press to first frame, cold\s+([\d.]+) ms", out)
    warm = re.search(r"press, warm\s+n=\d+.*?median ([\d.]+) ms", out)
    kept = re.search(r"heap (-?\d+) KiB\s+arena (-?\d+) KiB\s+resident (-?\d+) KiB", out)
    plugins = re.search(r"image plugins\s+before: (.*?)\s+after: (.*)", out)
    if not (cold and warm and kept and plugins):
        sys.exit("%s %s printed no figures:\n%s" % (program, kind, out))
    return {"cold": float(cold.group(1)), "warm": float(warm.group(1)),
            "heap": int(kept.group(1)), "arena": int(kept.group(2)),
            "resident": int(kept.group(3)), "plugins": " ".join(sorted(plugins.group(2).split()))}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default=os.path.join(HERE, "..", "..", "build"))
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--openings", type=int, default=20)
    parser.add_argument("--data-dirs")
    args = parser.parse_args()
    if not os.environ.get("DISPLAY"):
        sys.exit("no DISPLAY: run it on an X display with a window manager")
    program = os.path.join(args.build, "bench", "dialog", "bench_exchange")
    # As the tests run the program: no platform theme, the Fusion style,
    # no session bus.
    env = dict(os.environ, QT_QPA_PLATFORMTHEME="", QT_STYLE_OVERRIDE="Fusion",
               DBUS_SESSION_BUS_ADDRESS="disabled:")
    if args.data_dirs:
        env["XDG_DATA_DIRS"] = args.data_dirs

    results = {kind: [] for kind in KINDS}
    for i in range(args.runs):
        # Each pair in the other order every other time.
        for kind in (KINDS if i % 2 == 0 else KINDS[::-1]):
            results[kind].append(run(program, kind, args.openings, env))

    def median(kind, key):
        return statistics.median(r[key] for r in results[kind])

    print("%d runs of each, %d openings a run" % (args.runs, args.openings))
    for key, what in (("cold", "first opening"), ("warm", "later openings")):
        ours, qt = median("press-ours", key), median("press-qt", key)
        print("%-16s ours %6.2f ms  QColorDialog %6.2f ms  ratio %.2f" % (what, ours, qt, ours / qt))
    for key in ("heap", "arena", "resident"):
        print("%-16s ours %6d KiB QColorDialog %6d KiB" % (
            "kept: " + key, median("press-ours", key), median("press-qt", key)))
    for kind in KINDS:
        print("image plugins    %s: %s" % (kind, sorted({r["plugins"] for r in results[kind]})))


if __name__ == "__main__":
    main()
