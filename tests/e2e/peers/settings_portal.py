"""A settings portal of the tests' own on the session bus it is started on:
org.freedesktop.portal.Settings with ReadOne, and SettingChanged sent on
command.

    settings_portal.py ANSWER

ANSWER is what ReadOne answers for every setting: a GVariant in text
("uint32 1") sent as the variant the method returns; "bare:" and a GVariant
sent as the whole reply instead, of the wrong type; "error" for an error;
"silent" for no answer at all. It prints "ready" once it owns the portal's
name, then reads commands, one a line, and prints "done" after each once
the bus has passed it on:

    emit NAMESPACE KEY VALUE          SettingChanged from the portal
"""

import sys
import threading

from gi.repository import Gio, GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"
INTERFACE = "org.freedesktop.portal.Settings"

SETTINGS = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.portal.Settings">
    <method name="ReadOne">
      <arg type="s" name="namespace" direction="in"/>
      <arg type="s" name="key" direction="in"/>
      <arg type="v" name="value" direction="out"/>
    </method>
    <signal name="SettingChanged">
      <arg type="s" name="namespace"/>
      <arg type="s" name="key"/>
      <arg type="v" name="value"/>
    </signal>
    <property name="version" type="u" access="read"/>
  </interface>
</node>""")


def main():
    answer = sys.argv[1]
    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    held = []

    def method_call(conn, sender, path, interface, method, params, invocation):
        if answer == "silent":
            held.append(invocation)  # never answered, never freed
        elif answer == "error":
            invocation.return_dbus_error("org.freedesktop.portal.Error.NotFound",
                                         "Requested setting not found")
        elif answer.startswith("bare:"):
            value = GLib.Variant.parse(None, answer[len("bare:"):], None, None)
            message = invocation.get_message().new_method_reply()
            message.set_body(GLib.Variant.new_tuple(value))
            conn.send_message(message, Gio.DBusSendMessageFlags.NONE)
        else:
            value = GLib.Variant.parse(None, answer, None, None)
            invocation.return_value(GLib.Variant("(v)", (value,)))

    def get_property(conn, sender, path, interface, name):
        return GLib.Variant("u", 2)

    connection.register_object(PATH, SETTINGS.interfaces[0], method_call, get_property, None)

    def flushed(conn):
        # A round trip to the bus: it has passed on what was sent before.
        conn.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                       "org.freedesktop.DBus.Peer", "Ping", None, None,
                       Gio.DBusCallFlags.NONE, -1, None)

    def command(line):
        _, namespace, key, text = line.split(" ", 3)
        value = GLib.Variant.parse(None, text, None, None)
        connection.emit_signal(None, PATH, INTERFACE, "SettingChanged",
                               GLib.Variant("(ssv)", (namespace, key, value)))
        flushed(connection)
        print("done", flush=True)
        return False

    def read_commands():
        for line in sys.stdin:
            if line.strip():
                GLib.idle_add(command, line.strip())
        GLib.idle_add(loop.quit)

    def acquired(conn, name):
        print("ready", flush=True)
        threading.Thread(target=read_commands, daemon=True).start()

    Gio.bus_own_name_on_connection(connection, BUS_NAME, Gio.BusNameOwnerFlags.NONE, acquired,
                                   lambda conn, name: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
