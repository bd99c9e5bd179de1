"""An X client's windows as the X server and the window manager have them:
found with xdotool, read with xprop and xwininfo, driven with xdotool and
wmctrl."""

import re

from desktop.processes import Process
from desktop.waits import TIMEOUT, wait_until


class XClient(Process):
    """A process on an X server (session, with run()) and its windows,
    found by its _NET_WM_PID unless search gives other xdotool search
    options. Windows are decimal X ids, as xdotool prints them."""

    def __init__(self, session, process, output_path, search=None):
        super().__init__(process, output_path)
        self.session = session
        self.search = search or ["--pid", str(process.pid)]
        self._window = None

    def windows(self):
        """The visible windows of the program, as decimal X ids, oldest first."""
        if self.process.poll() is not None:
            raise RuntimeError("the program ended early with %s:\n%s"
                               % (self.process.returncode, self.output()))
        out = self.session.run(["xdotool", "search", "--onlyvisible"] + self.search,
                               check=False)
        return out.split()

    @property
    def window(self):
        """The program's first visible top-level window."""
        if self._window is None:
            self._window = wait_until(lambda: (self.windows() or [None])[0],
                                      what="the program's window")
        return self._window

    def is_active(self):
        """Whether the window manager names the window as the active one,
        the one its key bindings act on."""
        out = self.session.run(["xprop", "-root", "_NET_ACTIVE_WINDOW"], check=False)
        m = re.search(r"#\s*(0x[0-9a-fA-F]+)", out)
        return bool(m) and int(m.group(1), 16) == int(self.window)

    def wait_active(self, timeout=TIMEOUT):
        """Waits until the window is the active one; returns it."""
        wait_until(self.is_active, timeout=timeout, what="the window to be active")
        return self.window

    def prop(self, name, window=None):
        """The value of one property as xprop prints it after '=' or ':',
        or None if it is not set (or the window is gone)."""
        out = self.session.run(["xprop", "-id", window or self.window, name], check=False)
        m = re.match(r"^%s(?:\(([^)]*)\))?\s*(?:=|:)\s*(.*)$" % re.escape(name), out.strip(),
                     re.S)
        # A set property names its type in brackets; xprop's "not found."
        # and "no such atom on any window." have none.
        return m.group(2).strip() if m and m.group(1) is not None else None

    def frame_extents(self, window=None):
        """(left, right, top, bottom) of the window manager's frame, or None
        while it has not framed the window."""
        value = self.prop("_NET_FRAME_EXTENTS", window)
        if value is None:
            return None
        return tuple(int(v) for v in value.split(","))

    def geometry(self, window=None):
        """(x, y, width, height) of the client area on the root window."""
        out = self.session.run(["xwininfo", "-id", window or self.window])
        field = lambda name: int(re.search(r"%s:\s+(-?\d+)" % name, out).group(1))
        return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
                field("Width"), field("Height"))

    def outer_geometry(self, window=None):
        """(x, y, width, height) of the outer frame, from _NET_FRAME_EXTENTS."""
        x, y, w, h = self.geometry(window)
        left, right, top, bottom = self.frame_extents(window)
        return (x - left, y - top, w + left + right, h + top + bottom)

    def viewable(self, window=None):
        """Whether the window and all it sits in are mapped."""
        return "IsViewable" in self.session.run(["xwininfo", "-id", window or self.window])

    def dialogs(self):
        """The program's visible windows that are transient for its main
        window, as decimal X ids. Found by the main window's _NET_WM_PID, so
        also when the program runs under a wrapper."""
        main = self.window
        pid = self.prop("_NET_WM_PID", main)
        if pid is None:
            raise RuntimeError("the main window has no _NET_WM_PID")
        found = []
        for window in self.session.run(["xdotool", "search", "--onlyvisible", "--pid", pid],
                                       check=False).split():
            owner = self.prop("WM_TRANSIENT_FOR", window)
            if window != main and owner and int(owner.split("#")[-1], 16) == int(main):
                found.append(window)
        return found

    def focused(self):
        """The window that has the keyboard focus."""
        return self.session.run(["xdotool", "getwindowfocus"]).strip()

    def key(self, *keys):
        """Types keys (xdotool names) to whatever has the keyboard focus."""
        self.session.run(["xdotool", "key", "--clearmodifiers"] + list(keys))

    def close(self):
        """Asks the window manager to close the window (_NET_CLOSE_WINDOW)."""
        self.session.run(["wmctrl", "-i", "-c", hex(int(self.window))])
