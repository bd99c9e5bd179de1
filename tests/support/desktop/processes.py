"""The processes a test starts: the built program's path, empty home
folders to run it in, and ending a process whatever state it is in."""

import os
import subprocess

from desktop.waits import TIMEOUT

# The folders a home made here holds, each empty at first.
HOME_FOLDERS = ("config", "data", "cache", "state", "runtime")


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


def make_home(parent, name):
    """An empty home folder parent/name with empty XDG folders, the runtime
    folder private as a login's is."""
    home = os.path.join(parent, name)
    for sub in HOME_FOLDERS:
        os.makedirs(os.path.join(home, sub))
    os.chmod(os.path.join(home, "runtime"), 0o700)
    return home


def home_env(home):
    """The environment that points a program at a home of make_home's, with
    no session bus."""
    return {
        "HOME": home,
        "XDG_CONFIG_HOME": os.path.join(home, "config"),
        "XDG_DATA_HOME": os.path.join(home, "data"),
        "XDG_CACHE_HOME": os.path.join(home, "cache"),
        "XDG_STATE_HOME": os.path.join(home, "state"),
        "XDG_RUNTIME_DIR": os.path.join(home, "runtime"),
        "DBUS_SESSION_BUS_ADDRESS": "disabled:",
    }


def written_files(home):
    """Everything that appeared in a home of make_home's."""
    found = []
    for root, dirs, files in os.walk(home):
        for name in dirs + files:
            path = os.path.join(root, name)
            rel = os.path.relpath(path, home)
            if rel not in HOME_FOLDERS:
                found.append(rel)
    return sorted(found)


class Process:
    """A process started with its output in a file: whether it runs, its
    end, and what it printed."""

    def __init__(self, process, output_path):
        self.process = process
        self.output_path = output_path

    def alive(self):
        return self.process.poll() is None

    def wait(self, timeout=TIMEOUT):
        """Waits for the process to end; returns its exit code."""
        return self.process.wait(timeout=timeout)

    def output(self):
        with open(self.output_path, errors="replace") as f:
            return f.read()
