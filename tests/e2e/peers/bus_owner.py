"""An X client that publishes a session bus address on its display, as
dbus-launch does for a bus it autolaunched: it owns the selection
_DBUS_SESSION_BUS_SELECTION_<user>_<machine id>, and its window holds the
address in the property _DBUS_SESSION_BUS_ADDRESS. Any client of the display
can do so, with any address.

    bus_owner.py ADDRESS

It prints "ready" once it owns the selection, and keeps it until its
standard input closes."""

import ctypes
import getpass
import sys


def machine_id():
    for path in ("/var/lib/dbus/machine-id", "/etc/machine-id"):
        try:
            with open(path) as f:
                return f.read().strip()
        except OSError:
            pass
    sys.exit("no machine id")


def main():
    address = sys.argv[1].encode()
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = ctypes.c_ulong
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 4 + [
        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                  ctypes.c_int]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    selection = x.XInternAtom(
        display, ("_DBUS_SESSION_BUS_SELECTION_%s_%s" % (getpass.getuser(), machine_id()))
        .encode(), 0)
    prop = x.XInternAtom(display, b"_DBUS_SESSION_BUS_ADDRESS", 0)
    xa_string, replace, current_time = 31, 0, 0
    x.XChangeProperty(display, window, prop, xa_string, 8, replace, address, len(address))
    x.XSetSelectionOwner(display, selection, window, current_time)
    x.XSync(display, 0)
    if x.XGetSelectionOwner(display, selection) != window:
        sys.exit("the selection is owned by another client")
    print("ready", flush=True)
    sys.stdin.read()


if __name__ == "__main__":
    main()
