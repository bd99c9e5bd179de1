"""Picking a colour from the screen on X11, as the desktop around the dialog
sees it: the colour taken is the nearest to the pixel at every depth of the
display; the focus is back where it was however a pick ends; a pick that
cannot grab the pointer or the keyboard does not start, grabs nothing and
the button says why; and once a pick ends, other programs can grab the
pointer and the keyboard again while the dialog stays open. The dialog's
parts are read back through AT-SPI, the grabs from another X client."""

import os
import subprocess
import unittest

from desktop.atspi import Atspi, center, descendants, find, press
from desktop import atspi
from desktop.shape import ELLIPSE_CENTER
from desktop.waits import TIMEOUT, read_until, wait_until
from desktop.xsession import XSession

# Colours set on the root window, and the colour a pick reads there: the
# server keeps a channel in as many bits as the depth gives it, and the
# nearest 8-bit value to those bits is the one read.
COLOURS_AT_DEPTH = [
    (16, [("#848284", "#848284"),    # the pixel 0x8410
          ("#123456", "#103552")]),  # 5, 6 and 5 bits: 2, 13, 10
    (24, [("#3A5F0B", "#3A5F0B"),
          ("#FFFFFF", "#FFFFFF")]),
    (30, [("#7F7F7F", "#7F7F7F"),    # ten bits a channel: 508 each
          ("#123456", "#123456")]),
]


def xgrab():
    path = os.environ.get("OVALORA_XGRAB", "")
    if not os.access(path, os.X_OK):
        raise RuntimeError("OVALORA_XGRAB must name the grabbing client, not %r" % path)
    return path


class Dialog:
    """The program with its colour dialog open, its tree on AT-SPI."""

    def __init__(self, test, x):
        self.test, self.x = test, x
        self.app = x.start(env={
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.app.wait_mapped()
        root = wait_until(lambda: atspi.application(self.app.process.pid),
                          what="the program on the AT-SPI bus")
        self.app.key("space")
        self.window = self.app.wait_dialog()
        self.tree = wait_until(lambda: find(root, "Color"), what="the dialog's tree")
        self.button = self.part("Pick Screen Color", Atspi.Role.PUSH_BUTTON)
        # A corner of the root that no window covers.
        self.bare = (5, x.screen_size[1] - 5)

    def part(self, name, role=None):
        return wait_until(lambda: find(self.tree, name, role), what=name)

    def shown(self):
        """The colour the dialog shows, as its preview describes it."""
        return self.part("New", Atspi.Role.IMAGE).get_description()

    def focus(self):
        """The name of the part that has the keyboard focus."""
        atspi.pump()
        for node in descendants(self.tree):
            if node.get_state_set().contains(Atspi.StateType.FOCUSED):
                return node.get_name()
        return None

    def enabled(self):
        return self.button.get_state_set().contains(Atspi.StateType.ENABLED)

    def start(self, how):
        """Starts a pick with the button's mnemonic, with Space on the
        button once it has the focus, or with a click on it."""
        if how == "mnemonic":
            self.app.key("alt+p")
        elif how == "space":
            self.button.grab_focus()
            wait_until(lambda: self.focus() == "Pick Screen Color", what="the button's focus")
            self.app.key("space")
        else:
            self.x.run(["xdotool", "mousemove"] + [str(v) for v in center(self.button)] +
                       ["click", "1"])
        # Picking has begun once the button is disabled.
        wait_until(lambda: not self.enabled(), what="the pick to begin")

    def end(self, how):
        if how.startswith("click"):
            self.x.run(["xdotool", "click", how.split()[1]])
        else:
            self.x.run(["xdotool", "key", how])
        wait_until(self.enabled, what="the pick to end")

    def move_to_bare_root(self):
        self.x.run(["xdotool", "mousemove", str(self.bare[0]), str(self.bare[1])])


class Holder:
    """Another client holding one grab until it is let go."""

    def __init__(self, test, x, device):
        self.process = subprocess.Popen([xgrab(), "hold", device], env=x.client_env(),
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        text=True)
        test.addCleanup(self.let_go)
        test.assertEqual(self.process.stdout.readline().strip(), "held")

    def let_go(self):
        if self.process.poll() is None:
            self.process.stdin.close()
            self.process.wait(timeout=TIMEOUT)
            self.process.stdout.close()


def grabs_free(x):
    """What another client gets when it tries both grabs: 0 for each that
    it got."""
    return x.run([xgrab(), "try"]).strip()


class PickingTest(unittest.TestCase):
    def test_the_nearest_colour_at_every_depth(self):
        for depth, cases in COLOURS_AT_DEPTH:
            with self.subTest(depth=depth), \
                    XSession(self, screens=["1280x1024x%d" % depth]) as x:
                d = Dialog(self, x)
                for root, read in cases:
                    x.run(["xsetroot", "-solid", root])
                    d.start("mnemonic")
                    d.move_to_bare_root()
                    # The colour under the pointer shows as it is read.
                    self.assertEqual(read_until(d.shown, lambda shown: shown == read), read,
                                     "%s at depth %d" % (root, depth))
                    d.end("click 1")
                    self.assertEqual(d.shown(), read, "%s at depth %d" % (root, depth))

    def test_the_focus_is_back_where_it_was(self):
        # How a pick starts, how it ends, and where the focus was at its
        # start: on the basic colours, or on the button; with the full form
        # open, the field that Qt would pass the focus on to follows it.
        # A basic colour taken is chosen, and the focus goes to it.
        for start, end, full, root, focus in [
                ("mnemonic", "Return", False, "#3A5F0B", "Basic colors:"),
                ("mnemonic", "click 1", False, "#FF0000", "Basic colors:"),
                ("mnemonic", "Escape", False, "#3A5F0B", "Basic colors:"),
                ("mnemonic", "click 3", False, "#3A5F0B", "Basic colors:"),
                ("space", "Return", False, "#3A5F0B", "Pick Screen Color"),
                ("space", "Escape", True, "#3A5F0B", "Pick Screen Color"),
                ("mouse", "click 1", False, "#3A5F0B", "Pick Screen Color"),
                ("mouse", "Return", True, "#3A5F0B", "Pick Screen Color"),
                ("mouse", "Escape", False, "#3A5F0B", "Pick Screen Color"),
        ]:
            with self.subTest(start=start, end=end, full=full, root=root), XSession(self) as x:
                x.run(["xsetroot", "-solid", root])
                d = Dialog(self, x)
                if full:
                    press(d.part("Define Custom Colors", Atspi.Role.PUSH_BUTTON))
                    wait_until(lambda: d.focus() not in (None, "Basic colors:"),
                               what="the full form")
                    d.part("Green", Atspi.Role.RADIO_BUTTON).grab_focus()
                wait_until(lambda: d.focus() == "Basic colors:", what="the basic colours' focus")
                d.start(start)
                d.move_to_bare_root()
                d.end(end)
                self.assertEqual(read_until(d.focus, lambda now: now == focus), focus)
                if focus == "Basic colors:" and end in ("Return", "click 1"):
                    # Return now confirms the colour taken.
                    d.app.key("Return")
                    d.app.wait_dialog_closed()
                    rgb = tuple(bytes.fromhex(root[1:]))
                    fill = read_until(lambda: d.app.client_image().pixel(*ELLIPSE_CENTER),
                                      lambda fill: fill == rgb)
                    self.assertEqual(fill, rgb)

    def test_no_pick_starts_while_another_program_holds_a_grab(self):
        # A pick started with the device that is still free.
        for held, start, why in [
                ("pointer", "keyboard", "Another program holds the pointer"),
                ("keyboard", "mouse", "Another program holds the keyboard"),
        ]:
            with self.subTest(held=held), XSession(self) as x:
                x.run(["xsetroot", "-solid", "#3A5F0B"])
                d = Dialog(self, x)
                holder = Holder(self, x, held)
                if start == "keyboard":
                    d.app.key("alt+p")
                else:
                    x.run(["xdotool", "mousemove"] + [str(v) for v in center(d.button)] +
                          ["click", "1"])
                description = read_until(d.button.get_description,
                                         lambda text: text.startswith(why))
                self.assertTrue(description.startswith(why), description)
                self.assertTrue(d.enabled())
                # The other device is not kept grabbed.
                free = "keyboard 0" if held == "pointer" else "pointer 0"
                self.assertIn(free, grabs_free(x))
                self.assertEqual(d.shown(), "#00FF00")
                # Once the other program lets go, a pick starts again, and
                # the button no longer says why not.
                holder.let_go()
                d.start("mnemonic")
                self.assertEqual(d.button.get_description(), "")
                d.move_to_bare_root()
                d.end("click 1")
                self.assertEqual(d.shown(), "#3A5F0B")

    def test_both_grabs_are_let_go_when_a_pick_ends(self):
        for end in ("click 1", "Return", "Escape", "click 3"):
            with self.subTest(end=end), XSession(self) as x:
                d = Dialog(self, x)
                d.start("mnemonic")
                self.assertEqual(grabs_free(x), "pointer 1 keyboard 1")  # AlreadyGrabbed
                d.move_to_bare_root()
                d.end(end)
                # At once: asked as soon as the button is enabled again.
                self.assertEqual(grabs_free(x), "pointer 0 keyboard 0")
                self.assertEqual(d.app.dialogs(), [d.window])


if __name__ == "__main__":
    unittest.main()
