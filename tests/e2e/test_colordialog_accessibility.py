"""The colour dialog through a real AT-SPI client alone, as a screen reader
or switch access uses it: its tree, a colour chosen and confirmed, and a
custom colour defined, all through accessible actions and values.

It runs on a private session bus (dbus-run-session) with the AT-SPI bus
that Debian's at-spi2-core starts on it, and Debian's Python bindings; a
missing prerequisite fails the test."""

import os
import unittest

from desktop import atspi  # noqa: F401  (runs the test on a bus of its own first)
from desktop.atspi import (Atspi, act, application, children, descendants, find,
                          press, pump)

from desktop.shape import ELLIPSE_CENTER
from desktop.waits import read_until, wait_until
from desktop.xsession import XSession

BLUE = (0x00, 0x00, 0xFF)

# The roles of controls, which each need a name.
CONTROL_ROLES = {Atspi.Role.PUSH_BUTTON, Atspi.Role.RADIO_BUTTON, Atspi.Role.SLIDER,
                 Atspi.Role.SPIN_BUTTON, Atspi.Role.TEXT, Atspi.Role.IMAGE,
                 Atspi.Role.CHECK_BOX}


class AccessibilityTest(unittest.TestCase):
    def setUp(self):
        self.x = self.enterContext(XSession(self))
        os.environ["DISPLAY"] = self.x.display
        self.app = self.x.start(env={
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        self.app.wait_mapped()
        self.root = wait_until(lambda: application(self.app.process.pid),
                               what="the program on the AT-SPI bus")

    def open_dialog(self):
        press(wait_until(lambda: find(self.root, "Button1", Atspi.Role.PUSH_BUTTON),
                         what="Button1"))
        # Shown on the screen too, so that its closing can be seen.
        self.app.wait_dialog()
        dialog = wait_until(lambda: find(self.root, "Color"), what="the colour dialog")
        wait_until(lambda: find(dialog, "OK", Atspi.Role.PUSH_BUTTON), what="its OK button")
        return dialog

    def confirm(self, dialog):
        press(find(dialog, "OK", Atspi.Role.PUSH_BUTTON))
        self.app.wait_dialog_closed()

    def fill(self, expected):
        return read_until(lambda: self.app.client_image().pixel(*ELLIPSE_CENTER),
                          lambda fill: fill == expected)

    def test_every_control_has_a_role_and_a_name(self):
        dialog = self.open_dialog()
        press(find(dialog, "Define Custom Colors", Atspi.Role.PUSH_BUTTON))
        wait_until(lambda: find(dialog, "Hue and saturation", Atspi.Role.SLIDER),
                   what="the expanded form")

        def read_controls():
            pump()
            return [n for n in descendants(dialog) if n.get_role() in CONTROL_ROLES]

        def complete():
            found = read_controls()
            count = lambda role: sum(n.get_role() == role for n in found)
            return (count(Atspi.Role.SLIDER) == 4 and count(Atspi.Role.RADIO_BUTTON) == 64 and
                    all(n.get_name() for n in found))
        # The whole expanded form on the bus, named; if it never is, the
        # checks below say what is missing.
        try:
            wait_until(complete, what="the expanded form's controls")
        except TimeoutError:
            pass
        controls = read_controls()
        roles = {}
        for node in controls:
            name = node.get_name()
            self.assertTrue(name, "a %s without a name" % node.get_role_name())
            roles.setdefault(node.get_role_name(), []).append(name)
        swatches = roles.get("radio button", [])
        self.assertEqual(len(swatches), 64, swatches)
        self.assertEqual(len(set(swatches)), 64)
        for node in controls:
            if node.get_role() == Atspi.Role.RADIO_BUTTON:
                # A value in words or as hex, said once: the description
                # adds what the name lacks.
                said = node.get_name() + " " + node.get_description()
                self.assertTrue("#" in said or "unset" in said, said)
                self.assertNotIn(node.get_name(), node.get_description())
            if node.get_role() in (Atspi.Role.SLIDER, Atspi.Role.SPIN_BUTTON):
                self.assertIsNotNone(node.get_value_iface(), node.get_name())
                self.assertLessEqual(node.get_minimum_value(), node.get_current_value())
                self.assertLessEqual(node.get_current_value(), node.get_maximum_value())
        sliders = roles.get("slider", [])
        self.assertEqual(sorted(sliders), ["Field hue", "Field saturation",
                                           "Hue and saturation", "Luminosity scale"])
        # Each slider's name is its own, not a number box's as well.
        for name in sliders:
            self.assertNotIn(name, roles.get("spin button", []))
        green = find(dialog, "Green", Atspi.Role.RADIO_BUTTON)  # the preset
        self.assertTrue(green.get_state_set().contains(Atspi.StateType.CHECKED))
        press(find(dialog, "Cancel", Atspi.Role.PUSH_BUTTON))

    def test_the_screen_picker_button_has_a_name_and_an_action(self):
        dialog = self.open_dialog()
        pick = find(dialog, "Pick Screen Color", Atspi.Role.PUSH_BUTTON)
        self.assertIsNotNone(pick)
        actions = [pick.get_action_name(i).lower() for i in range(pick.get_n_actions())]
        self.assertIn("press", actions)
        # On X11 it can always pick.
        self.assertTrue(pick.get_state_set().contains(Atspi.StateType.ENABLED))
        self.assertEqual(pick.get_description(), "")
        press(find(dialog, "Cancel", Atspi.Role.PUSH_BUTTON))

    def test_a_color_chosen_by_actions_alone_becomes_the_fill(self):
        dialog = self.open_dialog()
        blue = find(dialog, "Blue", Atspi.Role.RADIO_BUTTON)
        act(blue, "toggle", "press")
        wait_until(lambda: blue.get_state_set().contains(Atspi.StateType.CHECKED),
                   what="the swatch to be checked")
        wait_until(lambda: find(dialog, "New", Atspi.Role.IMAGE).get_description() == "#0000FF",
                   what="the new colour to show")
        self.confirm(dialog)
        self.assertEqual(self.fill(BLUE), BLUE)

    def test_the_field_gives_its_saturation_as_a_value(self):
        changes = []
        listener = Atspi.EventListener.new(
            lambda event: changes.append((event.source.get_name(), event.type)))
        kinds = ("object:property-change:accessible-value", "object:value-changed")
        for kind in kinds:
            listener.register(kind)
        self.addCleanup(lambda: [listener.deregister(kind) for kind in kinds])

        dialog = self.open_dialog()
        press(find(dialog, "Define Custom Colors", Atspi.Role.PUSH_BUTTON))
        field = wait_until(lambda: find(dialog, "Hue and saturation", Atspi.Role.SLIDER),
                           what="the hue and saturation slider")
        hue = find(field, "Field hue", Atspi.Role.SLIDER)
        saturation = find(field, "Field saturation", Atspi.Role.SLIDER)
        self.assertEqual(hue.get_current_value(), 120)  # green
        self.assertEqual(saturation.get_current_value(), 100)
        self.assertEqual(saturation.get_maximum_value(), 100)
        saturation.set_current_value(40)
        number = find(dialog, "Saturation", Atspi.Role.SPIN_BUTTON)
        wait_until(lambda: number.get_current_value() == 40,
                   what="the saturation to follow its slider")
        wait_until(lambda: (pump(), "Field saturation" in {n for n, _ in changes})[1],
                   what="a value change from the saturation")
        self.assertEqual(saturation.get_current_value(), 40)
        press(find(dialog, "Cancel", Atspi.Role.PUSH_BUTTON))

    def test_a_custom_color_defined_by_actions_and_values(self):
        changes = []
        listener = Atspi.EventListener.new(
            lambda event: changes.append((event.source.get_name(), event.type)))
        for kind in ("object:property-change:accessible-value", "object:value-changed"):
            listener.register(kind)
        self.addCleanup(lambda: [listener.deregister(kind) for kind in
                                 ("object:property-change:accessible-value",
                                  "object:value-changed")])

        dialog = self.open_dialog()
        press(find(dialog, "Define Custom Colors", Atspi.Role.PUSH_BUTTON))
        field = wait_until(lambda: find(dialog, "Hue and saturation", Atspi.Role.SLIDER),
                           what="the hue and saturation slider")
        strip = find(dialog, "Luminosity scale", Atspi.Role.SLIDER)
        self.assertEqual(field.get_current_value(), 120)  # green
        field.set_current_value(240)
        strip.set_current_value(25)
        wait_until(lambda: find(dialog, "New", Atspi.Role.IMAGE).get_description() == "#000080",
                   what="the colour to follow the sliders")
        wait_until(lambda: (pump(), {"Hue and saturation", "Luminosity scale"} <=
                            {name for name, _ in changes})[1],
                   what="value changes from both sliders")
        press(find(dialog, "Add to Custom Colors", Atspi.Role.PUSH_BUTTON))
        wait_until(lambda: find(dialog, "Custom color 1, #000080", Atspi.Role.RADIO_BUTTON),
                   what="the custom colour")
        self.confirm(dialog)

        # Offered again at the next opening, and chosen by its action.
        dialog = self.open_dialog()
        custom = find(dialog, "Custom color 1, #000080", Atspi.Role.RADIO_BUTTON)
        self.assertIsNotNone(custom)
        press(find(dialog, "Red", Atspi.Role.RADIO_BUTTON))
        act(custom, "toggle", "press")
        wait_until(lambda: custom.get_state_set().contains(Atspi.StateType.CHECKED),
                   what="the custom swatch to be checked")
        self.confirm(dialog)
        self.assertEqual(self.fill((0x00, 0x00, 0x80)), (0x00, 0x00, 0x80))


class ScrolledFormsTest(unittest.TestCase):
    def test_a_field_a_mnemonic_reaches_is_scrolled_into_view(self):
        # Expanded at 192 dpi on 800x600, the forms scroll; Alt+U goes to
        # Blue at their bottom right.
        x = self.enterContext(XSession(self, screens=["800x600x24"], dpi=192))
        app = x.start(env={
            "DBUS_SESSION_BUS_ADDRESS": os.environ["DBUS_SESSION_BUS_ADDRESS"],
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
        })
        app.wait_mapped()
        app.key("space")
        app.wait_dialog()
        app.key("alt+d")
        root = wait_until(lambda: next((c for c in children(Atspi.get_desktop(0))
                                        if c.get_process_id() == app.process.pid), None),
                          what="the program on the AT-SPI bus")
        dialog = wait_until(lambda: find(root, "Color"), what="the colour dialog")
        blue = wait_until(lambda: find(dialog, "Blue", Atspi.Role.SPIN_BUTTON), what="Blue")
        ok = find(dialog, "OK", Atspi.Role.PUSH_BUTTON)
        app.key("alt+u")
        wait_until(lambda: blue.get_state_set().contains(Atspi.StateType.FOCUSED),
                   what="Blue to take the focus")

        def inside():
            # In the scrolled part of the window: above OK and Cancel, which
            # stay in view below it.
            field = blue.get_extents(Atspi.CoordType.SCREEN)
            window = dialog.get_extents(Atspi.CoordType.SCREEN)
            button = ok.get_extents(Atspi.CoordType.SCREEN)
            return (field.x >= window.x and field.y >= window.y and
                    field.x + field.width <= window.x + window.width and
                    field.y + field.height <= button.y)
        wait_until(inside, what="Blue to be scrolled into view")


if __name__ == "__main__":
    unittest.main()
