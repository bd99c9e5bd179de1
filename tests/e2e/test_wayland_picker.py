"""Picking a colour from the screen under a Wayland compositor (weston,
headless): the program asks the desktop portal, here a portal service of
the test's own on the private session bus that AT-SPI runs on too. The
portal's answer becomes the dialog's colour; a cancelled request changes
nothing; with no portal the button is disabled and says why. (Without a
session bus Qt's accessibility has no bus either, so that case is shown by
the dialog's own suite.)"""

import json
import os
import subprocess
import sys
import unittest

from desktop.atspi import Atspi, find, press
from desktop import atspi
from desktop.wayland import start_weston, wayland_program_env
from desktop.processes import program_path, stop
from desktop.waits import wait_until

HERE = os.path.dirname(os.path.abspath(__file__))


class WaylandPickerTest(unittest.TestCase):
    def setUp(self):
        self.workdir, self.home, self.socket = start_weston(self)
        self.portal_log = os.path.join(self.workdir, "portal.log")

    def start_portal(self, answer):
        service = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "peers", "portal_service.py"), self.portal_log,
             answer], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.addCleanup(stop, service)
        self.assertEqual(service.stdout.readline().strip(), "ready")

    def start_program(self, bus):
        env = wayland_program_env(self.home, self.socket)
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        if bus is not None:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus
        self.log = os.path.join(self.workdir, "program.log")
        with open(self.log, "wb") as out:
            program = subprocess.Popen([program_path()], env=env,
                                       stdin=subprocess.DEVNULL, stdout=out,
                                       stderr=subprocess.STDOUT)
        self.addCleanup(stop, program)
        return program

    def open_dialog(self, program):
        root = wait_until(lambda: atspi.application(program.pid),
                          what="the program on the AT-SPI bus")
        press(wait_until(lambda: find(root, "Button1", Atspi.Role.PUSH_BUTTON), what="Button1"))
        dialog = wait_until(lambda: find(root, "Color"), what="the colour dialog")
        pick = wait_until(lambda: find(dialog, "Pick Screen Color", Atspi.Role.PUSH_BUTTON),
                          what="the pick button")
        return dialog, pick

    @staticmethod
    def enabled(node):
        return node.get_state_set().contains(Atspi.StateType.ENABLED)

    @staticmethod
    def shown(dialog):
        return find(dialog, "New", Atspi.Role.IMAGE).get_description()

    def calls(self):
        if not os.path.exists(self.portal_log):
            return []
        with open(self.portal_log) as f:
            return [json.loads(line) for line in f]

    def test_the_portal_answers_with_the_colour(self):
        self.start_portal("0.2,0.4,0.6")
        program = self.start_program(os.environ["DBUS_SESSION_BUS_ADDRESS"])
        dialog, pick = self.open_dialog(program)
        wait_until(lambda: self.enabled(pick), what="the portal to be found")
        self.assertEqual(self.shown(dialog), "#00FF00")
        press(pick)
        wait_until(lambda: self.shown(dialog) == "#336699", what="the portal's colour")
        calls = self.calls()
        self.assertEqual([c["method"] for c in calls], ["PickColor"])
        self.assertTrue(calls[0]["options"].get("handle_token"), calls[0])
        press(find(dialog, "OK", Atspi.Role.PUSH_BUTTON))
        wait_until(lambda: find(atspi.application(program.pid), "Color") is None,
                   what="the dialog to close")

    def test_a_cancelled_request_changes_nothing(self):
        self.start_portal("cancel")
        program = self.start_program(os.environ["DBUS_SESSION_BUS_ADDRESS"])
        dialog, pick = self.open_dialog(program)
        press(find(dialog, "Blue", Atspi.Role.RADIO_BUTTON))
        wait_until(lambda: self.shown(dialog) == "#0000FF", what="blue")
        wait_until(lambda: self.enabled(pick), what="the portal to be found")
        press(pick)
        # The button waits for the answer from the request on.
        wait_until(lambda: len(self.calls()) == 1, what="the request")
        wait_until(lambda: self.enabled(pick), what="the answer")
        self.assertEqual(self.shown(dialog), "#0000FF")
        blue = find(dialog, "Blue", Atspi.Role.RADIO_BUTTON)
        self.assertTrue(blue.get_state_set().contains(Atspi.StateType.CHECKED))

    def test_without_a_portal_the_button_says_why(self):
        program = self.start_program(os.environ["DBUS_SESSION_BUS_ADDRESS"])
        dialog, pick = self.open_dialog(program)
        wait_until(lambda: "no" in pick.get_description(), what="the portal to be missed")
        self.assertFalse(self.enabled(pick))
        self.assertEqual(pick.get_description(), "Picking a color needs a desktop portal that "
                                                 "offers it, and there is none")


if __name__ == "__main__":
    unittest.main()
