"""A desktop portal of the tests' own on the session bus it is started on:
org.freedesktop.portal.Screenshot with PickColor, answering each request
with a Response signal on its request object, as the real portal does.

    portal_service.py LOG ANSWER

ANSWER is "r,g,b" (each 0 to 1) for a picked colour, or "cancel". Each call
is written to LOG as one line of JSON: the parent window and the options.
It prints "ready" once it owns the portal's name."""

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
        invocation.return_value(None)

    def respond(path, registration):
        if answer == "cancel":
            results = GLib.Variant("(ua{sv})", (1, {}))
        else:
            rgb = tuple(float(v) for v in answer.split(","))
            results = GLib.Variant("(ua{sv})", (0, {"color": GLib.Variant("(ddd)", rgb)}))
        connection.emit_signal(None, path, "org.freedesktop.portal.Request", "Response",
                               results)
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
