"""Which headers each part of the tree may include.

Calls go one way: the program (app/, render/) sees only the platform
layers' API headers; the shared cores see no window system; a back end sees
nothing of the other one; the colour dialog sees of the framework only the
core's colour and placement arithmetic, and only the Qt back end's dialog
code sees the dialog. A stray include fails here before it becomes a habit.
"""

import os
import re
import unittest

SOURCE_DIR = os.environ.get(
    "OVALORA_SOURCE_DIR", os.path.join(os.path.dirname(__file__), "..", ".."))
PLATFORM = os.path.join(SOURCE_DIR, "platform")
DIALOG = "platform/colordialog"
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)

# Headers of a window system or of Win32.
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Za-z]*/|qpa/|xcb/|X11/|wayland-)")
WIN32_HEADER = re.compile(
    r"^(windows|winuser|wingdi|commdlg|commctrl|shellapi|gdiplus|objbase|uxtheme"
    r"|dwmapi|shlobj|winbase|windef|winnt)\b", re.I)

# All that the colour dialog may include of the framework: the core's
# colour layouts, colour text, HSL, custom slots and placement rules, and
# the value types they are written in.
DIALOG_USES = re.compile(
    r"^vcl/(graphics|vcltypes)\.h$"
    r"|^vcl/core/(colorlayouts|colortext|hslcolor|customcolors|placement)\.h$")
# Where the dialog is shown from: the Qt back end's TColorDialog.
DIALOG_CALLER = "platform/vcl/qt/dialogs.cpp"


def api_headers():
    """The platform layers' API headers: those at the top of each layer."""
    headers = set()
    for layer in ("vcl", "gdiplus", "hdc"):
        folder = os.path.join(PLATFORM, layer)
        headers |= {name for name in os.listdir(folder) if name.endswith(".h")}
    return headers


def sources(*folders):
    for folder in folders:
        for root, _, names in os.walk(os.path.join(SOURCE_DIR, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    yield os.path.join(root, name)


def includes(path):
    with open(path, encoding="utf-8") as source:
        return INCLUDE.findall(source.read())


def relative(path):
    return os.path.relpath(path, SOURCE_DIR)


class Layering(unittest.TestCase):
    def stray(self, folders, allowed):
        """Every include in folders for which allowed(path, kind, name) is false."""
        found = []
        for path in sources(*folders):
            for kind, name in includes(path):
                if not allowed(path, kind, name):
                    found.append("%s: %s" % (relative(path), name))
        return found

    def test_program_sees_only_the_api_headers(self):
        api = api_headers()

        def allowed(path, kind, name):
            if kind == "<":
                return not QT_HEADER.match(name) and not WIN32_HEADER.match(name)
            own = any(os.path.exists(os.path.join(SOURCE_DIR, folder, name))
                      for folder in ("app", "render"))
            return "/" not in name and (name in api or own)

        self.assertEqual(self.stray(["app", "render"], allowed), [])

    def test_cores_and_api_headers_see_no_window_system(self):
        def allowed(path, kind, name):
            if kind == "<":
                return not QT_HEADER.match(name) and not WIN32_HEADER.match(name)
            return not re.match(r"(vcl|gdiplus)/(qt|msw)/", name)

        folders = ["platform/vcl/core", "platform/gdiplus/core"]
        found = self.stray(folders, allowed)
        for layer in ("vcl", "gdiplus", "hdc"):
            folder = os.path.join(PLATFORM, layer)
            for name in os.listdir(folder):
                if name.endswith(".h"):
                    path = os.path.join(folder, name)
                    found += ["%s: %s" % (relative(path), header)
                              for kind, header in includes(path)
                              if not allowed(path, kind, header) or "/" in header]
        self.assertEqual(found, [])

    def test_back_ends_see_nothing_of_each_other(self):
        cases = [("qt", "msw", WIN32_HEADER), ("msw", "qt", QT_HEADER)]
        for port, other, foreign in cases:
            with self.subTest(port=port):
                def allowed(path, kind, name):
                    if kind == "<":
                        return not foreign.match(name)
                    return not re.match(r"(vcl|gdiplus)/%s/" % other, name)

                folders = ["platform/vcl/" + port, "platform/gdiplus/" + port]
                self.assertEqual(self.stray(folders, allowed), [])

    def test_behind_the_api_every_include_names_its_folder(self):
        def allowed(path, kind, name):
            # Qt's moc output sits in the build folder, beside nothing.
            return kind == "<" or name.endswith(".moc") or name.startswith(
                ("vcl/", "gdiplus/", "hdc/", "colordialog/"))

        folders = ["platform/vcl/" + part for part in ("core", "qt", "msw")]
        folders += ["platform/gdiplus/" + part for part in ("core", "qt", "msw")]
        folders.append(DIALOG)
        self.assertEqual(self.stray(folders, allowed), [])

    def test_the_dialog_sees_only_the_core_arithmetic(self):
        def allowed(path, kind, name):
            if kind == "<":
                return not WIN32_HEADER.match(name)
            return name.startswith("colordialog/") or name.endswith(".moc") or bool(
                DIALOG_USES.match(name))

        self.assertEqual(self.stray([DIALOG], allowed), [])

    def test_only_the_back_ends_dialog_code_sees_the_dialog(self):
        def allowed(path, kind, name):
            if not name.startswith("colordialog/"):
                return True
            return (relative(path) == DIALOG_CALLER
                    and name == "colordialog/colorchoicedialog.h")

        folders = ["app", "render", "platform/vcl", "platform/gdiplus", "platform/hdc"]
        self.assertEqual(self.stray(folders, allowed), [])

    def test_the_check_sees_the_tree(self):
        # A moved tree must not leave these tests reading nothing.
        self.assertIn("forms.h", api_headers())
        self.assertGreater(len(list(sources("platform/vcl/core"))), 10)
        for folder in ("platform/vcl/qt", DIALOG):
            with self.subTest(folder=folder):
                self.assertTrue(any(name == "QWidget"
                                    for path in sources(folder)
                                    for _, name in includes(path)))
        self.assertIn("colordialog/colorchoicedialog.h",
                      [name for _, name in includes(os.path.join(SOURCE_DIR, DIALOG_CALLER))])


if __name__ == "__main__":
    unittest.main()
