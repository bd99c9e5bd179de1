"""An X client that owns a selection and never answers for it: each request
for its data is printed, as the name of the target asked for, and left
unanswered, as a hung program leaves it.

    selection_owner.py clipboard
    selection_owner.py bus ADDRESS

"clipboard" owns the clipboard. "bus" publishes ADDRESS as a session bus, as
dbus-launch does for a bus it autolaunched: it owns the selection
_DBUS_SESSION_BUS_SELECTION_<user>_<machine id>, and its window holds the
address in the property _DBUS_SESSION_BUS_ADDRESS. Any client of the display
can do either, with any address.

It prints "ready" once it owns the selection, and keeps it until it is
ended."""

import ctypes
import getpass
import sys


class SelectionRequest(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("owner", ctypes.c_ulong), ("requestor", ctypes.c_ulong),
                ("selection", ctypes.c_ulong), ("target", ctypes.c_ulong),
                ("property", ctypes.c_ulong), ("time", ctypes.c_ulong)]


class Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("request", SelectionRequest),
                ("pad", ctypes.c_long * 24)]


def machine_id():
    for path in ("/var/lib/dbus/machine-id", "/etc/machine-id"):
        try:
            with open(path) as f:
                return f.read().strip()
        except OSError:
            pass
    sys.exit("no machine id")


def xlib():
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
    x.XGetAtomName.restype = ctypes.c_char_p
    x.XGetAtomName.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                  ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_char_p,
                                  ctypes.c_int]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                     ctypes.c_ulong]
    x.XGetSelectionOwner.restype = ctypes.c_ulong
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(Event)]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return x


def main():
    x = xlib()
    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("cannot open the display")
    window = x.XCreateSimpleWindow(display, x.XDefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0)
    if sys.argv[1] == "bus":
        name = "_DBUS_SESSION_BUS_SELECTION_%s_%s" % (getpass.getuser(), machine_id())
        address = sys.argv[2].encode()
        prop = x.XInternAtom(display, b"_DBUS_SESSION_BUS_ADDRESS", 0)
        xa_string, replace = 31, 0
        x.XChangeProperty(display, window, prop, xa_string, 8, replace, address, len(address))
    else:
        name = "CLIPBOARD"
    selection = x.XInternAtom(display, name.encode(), 0)
    current_time = 0
    x.XSetSelectionOwner(display, selection, window, current_time)
    x.XSync(display, 0)
    if x.XGetSelectionOwner(display, selection) != window:
        sys.exit("the selection is owned by another client")
    print("ready", flush=True)
    selection_request = 30
    event = Event()
    while True:
        x.XNextEvent(display, ctypes.byref(event))
        if event.type == selection_request:
            print(x.XGetAtomName(display, event.request.target).decode(), flush=True)


if __name__ == "__main__":
    main()
