"""ovalora.exe as a file: a 32-bit GUI program that brings its C++ runtime
along, with the manifest, the icon and the stored design inside it."""

import os
import re
import struct
import subprocess
import unittest
import xml.etree.ElementTree as ET

from desktop.peimage import RT_GROUP_ICON, RT_ICON, RT_MANIFEST, RT_RCDATA, PeImage
from desktop.versioninfo import read_versioninfo

EXE = os.environ.get("OVALORA_EXE", "")
OBJDUMP = os.environ.get("OVALORA_OBJDUMP", "")
SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")
VERSION = os.environ.get("OVALORA_VERSION", "")

# What any Windows has; nothing of the compiler's own (libstdc++, libgcc,
# winpthread) may be among the imports.
SYSTEM_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "gdiplus.dll", "comdlg32.dll",
               "comctl32.dll", "msvcrt.dll", "advapi32.dll", "shell32.dll", "ole32.dll",
               "uxtheme.dll"}

ASM_V1 = "{urn:schemas-microsoft-com:asm.v1}"
ASM_V3 = "{urn:schemas-microsoft-com:asm.v3}"


def setUpModule():
    if not os.path.isfile(EXE):
        raise RuntimeError("OVALORA_EXE must name the built ovalora.exe, not %r" % EXE)


class HeadersTest(unittest.TestCase):
    def test_is_a_32_bit_gui_program(self):
        image = PeImage(EXE)
        self.assertEqual(image.machine, 0x14C, "not i386")
        self.assertEqual(image.magic, 0x10B, "not PE32")
        self.assertEqual(image.subsystem, 2, "not a GUI program (IMAGE_SUBSYSTEM_WINDOWS_GUI)")

    def test_imports_system_dlls_only(self):
        out = subprocess.run([OBJDUMP, "-p", EXE], check=True, capture_output=True,
                             text=True).stdout
        dlls = {name.lower() for name in re.findall(r"DLL Name: (\S+)", out)}
        for needed in ["kernel32.dll", "user32.dll", "gdi32.dll", "gdiplus.dll", "comdlg32.dll"]:
            self.assertIn(needed, dlls)
        self.assertEqual(dlls - SYSTEM_DLLS, set())


class ResourcesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.resources = PeImage(EXE).resources()

    def test_manifest(self):
        text = self.resources[(RT_MANIFEST, 1)].decode("utf-8")
        root = ET.fromstring(text)
        self.assertEqual(root.tag, ASM_V1 + "assembly")
        self.assertEqual(root.get("manifestVersion"), "1.0")
        dependencies = root.findall("%sdependency/%sdependentAssembly/%sassemblyIdentity"
                                    % (ASM_V1, ASM_V1, ASM_V1))
        self.assertEqual(len(dependencies), 1)
        self.assertEqual(dependencies[0].attrib, {
            "type": "win32", "name": "Microsoft.Windows.Common-Controls", "version": "6.0.0.0",
            "processorArchitecture": "*", "publicKeyToken": "6595b64144ccf1df", "language": "*"})
        levels = root.findall(".//%srequestedExecutionLevel" % ASM_V3)
        self.assertEqual([level.attrib for level in levels],
                         [{"level": "asInvoker", "uiAccess": "false"}])
        # Declares no resolution awareness: Windows stretches it as it does
        # any program that says nothing.
        for element in root.iter():
            self.assertNotRegex(element.tag, "(?i)dpi")

    def test_main_icon_has_its_five_images(self):
        group = self.resources[(RT_GROUP_ICON, "MAINICON")]
        reserved, kind, count = struct.unpack_from("<HHH", group)
        self.assertEqual((reserved, kind), (0, 1))
        sizes = []
        for i in range(count):
            width, height, _, _, _, bits, size, icon_id = struct.unpack_from(
                "<BBBBHHIH", group, 6 + 14 * i)
            side = width or 256
            with self.subTest(side):
                self.assertEqual(height or 256, side)
                self.assertEqual(bits, 32)
                image = self.resources[(RT_ICON, icon_id)]
                self.assertEqual(len(image), size)
                if side == 256:
                    self.assertEqual(image[:8], b"\x89PNG\r\n\x1a\n", "256 x 256 not PNG")
                else:
                    header, dib_width, _, _, dib_bits = struct.unpack_from("<IiiHH", image)
                    self.assertEqual((header, dib_width, dib_bits), (40, side, 32))
            sizes.append(side)
        self.assertEqual(sorted(sizes, reverse=True), [256, 48, 32, 24, 16])

    def test_carries_the_stored_design(self):
        with open(os.path.join(SOURCE_DIR, "resources", "TForm1.dfm"), "rb") as f:
            self.assertEqual(self.resources[(RT_RCDATA, "TFORM1")], f.read())


class VersionInfoTest(unittest.TestCase):
    """What Windows shows in the file's properties: the project's version
    and names, read back with wrestool."""

    def test_version_and_names(self):
        info = read_versioninfo(EXE)
        quad = tuple(int(part) for part in VERSION.split(".")) + (0,)
        self.assertEqual(len(quad), 4, "OVALORA_VERSION must be major.minor.patch, not %r"
                         % VERSION)
        self.assertEqual(info["FileVersion"], quad)
        self.assertEqual(info["ProductVersion"], quad)
        self.assertEqual(info["tables"], ["040904B0"])
        with open(os.path.join(SOURCE_DIR, "LICENSE"), encoding="utf-8") as f:
            copyright = next(line.strip() for line in f if line.startswith("Copyright "))
        self.assertEqual(info["strings"], {
            "CompanyName": "The Ovalora developers", "FileDescription": "Ovalora",
            "FileVersion": VERSION, "InternalName": "ovalora", "LegalCopyright": copyright,
            "OriginalFilename": "ovalora.exe", "ProductName": "Ovalora",
            "ProductVersion": VERSION})


if __name__ == "__main__":
    unittest.main()
