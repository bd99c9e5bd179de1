"""Tests that read the desktop through AT-SPI, as a screen reader does.

Importing this module runs the test once more on a private session bus
(dbus-run-session), with the AT-SPI bus that Debian's at-spi2-core starts
on it, under the Python that has Debian's bindings; a missing prerequisite
fails the test. Then it offers the helpers below."""

import os
import shutil
import sys

SYSTEM_PYTHON = "/usr/bin/python3"

if os.environ.get("OVALORA_ATSPI_BUS") != "private":
    runner = shutil.which("dbus-run-session")
    if not runner or not os.access(SYSTEM_PYTHON, os.X_OK):
        sys.exit("dbus-run-session and %s are needed (dbus, python3)" % SYSTEM_PYTHON)
    os.environ["OVALORA_ATSPI_BUS"] = "private"
    # The accessibility bus puts its socket in the runtime folder: one of
    # its own keeps it apart from other sessions on the machine.
    import tempfile
    runtime = tempfile.mkdtemp(prefix="ovalora-atspi-")
    os.environ["XDG_RUNTIME_DIR"] = os.environ["OVALORA_ATSPI_RUNTIME"] = runtime
    os.execv(runner, [runner, "--", SYSTEM_PYTHON] + sys.argv)

import atexit  # noqa: E402

# Only the folder made above is removed, never a runtime folder of the user's.
if os.environ.get("OVALORA_ATSPI_RUNTIME") == os.environ.get("XDG_RUNTIME_DIR"):
    atexit.register(shutil.rmtree, os.environ["OVALORA_ATSPI_RUNTIME"], True)

import gi  # noqa: E402

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402,F401


def pump():
    """Handles the AT-SPI events that have arrived, without waiting for
    more: call it in a wait_until predicate that reads what they change."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def children(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child


def descendants(node, depth=0):
    for child in children(node):
        yield child
        if depth < 30:
            yield from descendants(child, depth + 1)


def find(root, name, role=None):
    for node in descendants(root):
        if node.get_name() == name and (role is None or node.get_role() == role):
            return node
    return None


def act(node, *names):
    """Runs the first of the actions named (in any case) that the node has."""
    for i in range(node.get_n_actions()):
        if node.get_action_name(i).lower() in names:
            return node.do_action(i)
    raise AssertionError("%s has none of the actions %s" % (node.get_name(), names))


def press(node):
    return act(node, "press", "click")


def application(pid):
    """The application of that process on the AT-SPI bus, or None."""
    for child in children(Atspi.get_desktop(0)):
        try:
            if child.get_process_id() == pid:
                return child
        except GLib.Error:
            pass
    return None


def center(node):
    """The middle of the node on the screen, in the screen's pixels."""
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return (box.x + box.width // 2, box.y + box.height // 2)
