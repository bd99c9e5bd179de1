"""A desktop portal of the tests' own on the session bus it is started on:
org.freedesktop.portal.Screenshot with PickColor, answering each request
with a Response signal on its request object, as the real portal does.

    portal_service.py LOG ANSWER

ANSWER is "r,g,b" for a picked colour (each a double: 0 to 1, or not, nan
and inf too), "cancel", "variant:TEXT" for a colour of any type in GVariant
text ("variant:(1, 2, 3)" is "(iii)"), "never" for no answer at all, "wrong
path" for an answer on another request's object, or "other sender" for one
from another connection. Each call, PickColor and a request's Close, is
written to LOG as one line of JSON: the method, the parent window and the
options, or the request's path. It prints "ready" once it owns the portal's
name."""

import json
import sys

from gi.repository import Gio, GLib

BUS_NAME = "org.freedesktop.portal.Desktop"
PATH = "/org/freedesktop/portal/desktop"

INTERFACES = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.portal.Screenshot">
    <method name="PickColor">
      <arg type="s" name="parent_window" direction="in"/>
      <arg type="a{sv}" name="options" direction="in"/>
      <arg type="o" name="handle" direction="out"/>
    </method>
    <property name="version" type="u" access="read"/>
  </interface>
</node>""")

REQUEST = Gio.DBusNodeInfo.new_for_xml("""
<node>
  <interface name="org.freedesktop.portal.Request">
    <method name="Close"/>
    <signal name="Response">
      <arg type="u" name="response"/>
      <arg type="a{sv}" name="results"/>
    </signal>
  </interface>
</node>""")


def main():
    log_path, answer = sys.argv[1], sys.argv[2]
    loop = GLib.MainLoop()
    connection = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def request_call(conn, sender, path, interface, method, params, invocation):
        with open(log_path, "a") as log:
            log.write(json.dumps({"method": method, "path": path, "sender": sender}) + "\n")
        invocation.return_value(None)

    def respond(path, registration):
        if answer == "never":
            return False
        sender = connection
        if answer == "cancel":
            results = GLib.Variant("(ua{sv})", (1, {}))
        elif answer in ("wrong path", "other sender"):
            results = GLib.Variant("(ua{sv})", (0, {"color": GLib.Variant(
                "(ddd)", (0.2, 0.4, 0.6))}))
            if answer == "wrong path":
                path += "_another"
            else:
                sender = Gio.DBusConnection.new_for_address_sync(
                    Gio.dbus_address_get_for_bus_sync(Gio.BusType.SESSION, None),
                    Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT |
                    Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        else:
            if answer.startswith("variant:"):
                color = GLib.Variant.parse(None, answer[len("variant:"):], None, None)
            else:
                color = GLib.Variant("(ddd)", tuple(float(v) for v in answer.split(",")))
            results = GLib.Variant("(ua{sv})", (0, {"color": color}))
        sender.emit_signal(None, path, "org.freedesktop.portal.Request", "Response", results)
        sender.flush_sync(None)
        if sender is connection and not path.endswith("_another"):
            connection.unregister_object(registration)
        return False

    def method_call(conn, sender, path, interface, method, params, invocation):
        parent, options = params.unpack()
        with open(log_path, "a") as log:
            log.write(json.dumps({"method": method, "parent_window": parent,
                                  "options": options, "sender": sender}) + "\n")
        token = options.get("handle_token", "t%d" % id(invocation))
        handle = "%s/request/%s/%s" % (PATH, sender[1:].replace(".", "_"), token)
        registration = conn.register_object(handle, REQUEST.interfaces[0], request_call)
        invocation.return_value(GLib.Variant("(o)", (handle,)))
        # Answered after the reply, as a user's choice would be.
        GLib.timeout_add(50, respond, handle, registration)

    def get_property(conn, sender, path, interface, name):
        return GLib.Variant("u", 2)

    connection.register_object(PATH, INTERFACES.interfaces[0], method_call, get_property, None)

    def acquired(conn, name):
        print("ready", flush=True)

    Gio.bus_own_name_on_connection(connection, BUS_NAME, Gio.BusNameOwnerFlags.NONE, acquired,
                                   lambda conn, name: loop.quit())
    loop.run()


if __name__ == "__main__":
    main()
