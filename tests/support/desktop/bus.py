"""Who is on a session bus: the process ids of its connections, as the bus
itself tells them."""

import subprocess

from desktop.waits import TIMEOUT


def clients(address):
    """The process ids of the connections on the bus at address."""
    def call(method, *args):
        return subprocess.run(
            ["dbus-send", "--bus=" + address, "--dest=org.freedesktop.DBus",
             "--type=method_call", "--print-reply=literal", "/org/freedesktop/DBus",
             "org.freedesktop.DBus." + method] + list(args),
            capture_output=True, text=True, timeout=TIMEOUT).stdout
    pids = set()
    for name in call("ListNames").split():
        if name.startswith(":"):
            answer = call("GetConnectionUnixProcessID", "string:" + name).split()
            if answer and answer[-1].isdigit():
                pids.add(int(answer[-1]))
    return pids
