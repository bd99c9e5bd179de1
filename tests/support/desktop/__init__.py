"""What the Python tests share: the built program run on a desktop of the
test's own, and what they know of its window and its packages. The test
functions of tests/CMakeLists.txt put tests/support on PYTHONPATH; a
module is imported by its concern, e.g. `from desktop.xsession import
XSession`:

    waits         waiting for a condition, bounded by TIMEOUT
    processes     the program's path, empty homes, ending a process
    xserver       a private Xvfb and the X clients run on it
    xwindows      a client's windows: found, their properties, keys typed
    screenshots   screenshots, and a client's windows waited for until drawn
    xsession      an X session: the server, a window manager, the program in it
    shape         what the main window's client area shows, places and colours
    wayland       a weston compositor, headless or inside an X session
    atspi         the desktop read through AT-SPI, on a private session bus
    wine          ovalora.exe under Wine in an X session
    peimage       a PE32 executable's headers and resources
    versioninfo   a Windows executable's VERSIONINFO resource
    debianroot    a throwaway Debian 12 root to install the package in

Nothing is imported here: importing desktop.atspi starts the test again on
a session bus of its own, which only its own tests want."""
