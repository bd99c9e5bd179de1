"""The files that come with the program: the desktop entry and the AppStream
metadata pass their validators, and an install puts the program and its
desktop files where the freedesktop specifications look for them:
applications/ for the desktop entry, metainfo/ for AppStream, the hicolor
theme for the icon, one image per size directory."""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest

ENV = os.environ
APP_ID = ENV["OVALORA_APP_ID"]
PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"
TIMEOUT = 120


def validate(test, tool, package, args):
    """The tool's output; the test fails when the tool is missing or fails."""
    path = shutil.which(tool)
    test.assertIsNotNone(path, f"{tool} not found; it comes with the Debian package {package}")
    done = subprocess.run([path, *args], capture_output=True, text=True, timeout=TIMEOUT)
    output = (done.stdout + done.stderr).strip()
    test.assertEqual(done.returncode, 0, f"{tool} failed:\n{output}")
    return output


class ValidatorTest(unittest.TestCase):
    def test_desktop_entry_has_nothing_to_report(self):
        # Held to no warnings or hints either.
        output = validate(self, "desktop-file-validate", "desktop-file-utils",
                          [ENV["OVALORA_DESKTOP_FILE"]])
        self.assertEqual(output, "")

    def test_metadata_is_valid_under_strict_rules(self):
        # --strict turns warnings and notes into failures.
        validate(self, "appstreamcli", "appstream",
                 ["validate", "--no-net", "--strict", ENV["OVALORA_METAINFO_FILE"]])


class InstallTest(unittest.TestCase):
    def setUp(self):
        self.prefix = self.enterContext(tempfile.TemporaryDirectory())
        done = subprocess.run([ENV["OVALORA_CMAKE"], "--install", ENV["OVALORA_BUILD_DIR"],
                               "--prefix", self.prefix],
                              capture_output=True, text=True, timeout=TIMEOUT)
        self.assertEqual(done.returncode, 0,
                         f"cmake --install failed:\n{done.stdout}{done.stderr}")
        self.data = os.path.join(self.prefix, ENV["OVALORA_DATADIR"])
        self.desktop = os.path.join(self.data, "applications", f"{APP_ID}.desktop")
        self.metainfo = os.path.join(self.data, "metainfo", f"{APP_ID}.metainfo.xml")

    def test_files_land_where_the_desktop_looks(self):
        icon = os.path.join(self.data, "icons", "hicolor", "scalable", "apps", f"{APP_ID}.svg")
        program = os.path.join(self.prefix, ENV["OVALORA_BINDIR"], "ovalora")
        manual = os.path.join(self.prefix, ENV["OVALORA_MANDIR"], "man1", "ovalora.1")
        for path in (program, self.desktop, self.metainfo, icon, manual):
            with self.subTest(path=os.path.relpath(path, self.prefix)):
                self.assertTrue(os.path.isfile(path))

    def test_each_hicolor_image_is_an_rgba_png_of_its_size(self):
        # The PNG signature, then the IHDR chunk: width, height, bit depth,
        # colour type (8-bit, RGBA).
        for size in map(int, ENV["OVALORA_ICON_SIZES"].split()):
            with self.subTest(size=size):
                png = os.path.join(self.data, "icons", "hicolor", f"{size}x{size}", "apps",
                                   f"{APP_ID}.png")
                self.assertTrue(os.path.isfile(png), png)
                with open(png, "rb") as f:
                    head = f.read(26)
                self.assertEqual(head[:8], PNG_SIGNATURE)
                self.assertEqual(struct.unpack(">IIBB", head[16:26]), (size, size, 8, 6))

    def test_files_name_each_other(self):
        # The desktop entry runs the installed binary and names the installed
        # icon; the metadata launches the installed entry.
        with open(self.desktop, encoding="utf-8") as f:
            lines = f.read().splitlines()
        self.assertEqual([line for line in lines if line.startswith("Exec=")], ["Exec=ovalora"])
        self.assertEqual([line for line in lines if line.startswith("Icon=")], [f"Icon={APP_ID}"])
        with open(self.metainfo, encoding="utf-8") as f:
            xml = f.read()
        self.assertIn(f'<launchable type="desktop-id">{APP_ID}.desktop</launchable>', xml)
        self.assertIn(f"<id>{APP_ID}</id>", xml)


if __name__ == "__main__":
    unittest.main()
