"""The files that come with the program: the desktop entry and the AppStream
metadata pass their validators, carry every text in every language of the
translations, and an install puts the program and its
desktop files where the freedesktop specifications look for them:
applications/ for the desktop entry, metainfo/ for AppStream, the hicolor
theme for the icon, one image per size directory."""

import os
import shutil
import struct
import subprocess
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ENV = os.environ
APP_ID = ENV["OVALORA_APP_ID"]
LANGUAGES = ENV.get("OVALORA_LANGUAGES", "").split()
XML_LANG = "{http://www.w3.org/XML/1998/namespace}lang"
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
        # --strict turns warnings and notes into failures; --pedantic shows
        # the hints too.
        validate(self, "appstreamcli", "appstream",
                 ["validate", "--no-net", "--pedantic", "--strict",
                  ENV["OVALORA_METAINFO_FILE"]])


class TranslationTest(unittest.TestCase):
    """What a menu and a software centre show, in each language."""

    def test_desktop_entry_has_every_text_in_every_language(self):
        entries = {}
        with open(ENV["OVALORA_DESKTOP_FILE"], encoding="utf-8") as f:
            for line in f:
                key, sep, value = line.rstrip("\n").partition("=")
                if sep:
                    entries[key] = value
        self.assertGreater(len(LANGUAGES), 0, "OVALORA_LANGUAGES names no language")
        for key in ("Name", "GenericName", "Comment", "Keywords"):
            for language in LANGUAGES:
                with self.subTest(key=key, language=language):
                    value = entries.get("%s[%s]" % (key, language), "")
                    self.assertNotEqual(value.strip(), "")
                    if key == "Keywords":
                        self.assertTrue(value.endswith(";"), value)
                    elif key != "Name":
                        self.assertNotEqual(value, entries[key], "left in English")

    def test_metadata_has_every_text_in_every_language(self):
        component = ElementTree.parse(ENV["OVALORA_METAINFO_FILE"]).getroot()
        paragraphs = [p for p in component.find("description") if XML_LANG not in p.attrib]
        self.assertGreater(len(paragraphs), 0)
        for language in LANGUAGES:
            for tag in ("name", "summary", "developer_name"):
                with self.subTest(tag=tag, language=language):
                    found = [e.text for e in component.findall(tag)
                             if e.get(XML_LANG) == language]
                    self.assertEqual(len(found), 1)
                    self.assertNotEqual((found[0] or "").strip(), "")
            with self.subTest(tag="description", language=language):
                translated = [p.text for p in component.find("description")
                              if p.get(XML_LANG) == language]
                self.assertEqual(len(translated), len(paragraphs))
                english = {" ".join(p.text.split()) for p in paragraphs}
                self.assertFalse(english & set(translated), "left in English")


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

    def test_metadata_gives_what_a_software_centre_shows(self):
        # Without a web address: the developer, the content rating (none of
        # OARS's concerns), the binary it provides and the entry it launches.
        component = ElementTree.parse(self.metainfo).getroot()
        developers = [e.text for e in component.findall("developer_name")
                      if XML_LANG not in e.attrib]
        self.assertEqual(developers, ["The Ovalora developers"])
        rating = component.find("content_rating")
        self.assertEqual(rating.get("type"), "oars-1.1")
        self.assertEqual(list(rating), [])
        self.assertEqual([e.text for e in component.findall("provides/binary")], ["ovalora"])
        self.assertEqual([e.text for e in component.findall("launchable")], [f"{APP_ID}.desktop"])


if __name__ == "__main__":
    unittest.main()
