"""The Windows installer under Wine, in a prefix made afresh: the silent
install puts the stripped program, its licence and the uninstaller in the
user's programs folder, a shortcut in the Start menu and the uninstall
entry in the registry; the installed program shows its caption and the
shape; and each way of uninstalling silently leaves no file, shortcut or
registry key of the program's. Also the portable zip."""

import glob
import os
import re
import shlex
import subprocess
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

from desktop.shape import check_client_area
from desktop.versioninfo import read_versioninfo
from desktop.wine import WineSession, wine_env

DIST = os.environ.get("OVALORA_DIST", "")
VERSION = os.environ.get("OVALORA_VERSION", "")
PREFIX = os.environ.get("WINEPREFIX", "")
MAKE_PREFIX = os.environ.get("OVALORA_WINE_PREFIX_SCRIPT", "")
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\org.ovalora.Ovalora"
TIMEOUT = 120


def one(pattern):
    found = glob.glob(os.path.join(DIST, pattern))
    if len(found) != 1:
        raise RuntimeError("OVALORA_DIST must hold one %s, not %r" % (pattern, found))
    return found[0]


def wine(*args):
    env = dict(os.environ, **wine_env())
    env.pop("DISPLAY", None)
    done = subprocess.run(["wine"] + list(args), env=env, capture_output=True, text=True,
                          timeout=TIMEOUT)
    # Wine writes the prefix out once all its processes have ended: also
    # those that a program started and did not wait for.
    subprocess.run(["wineserver", "-w"], env=env, timeout=TIMEOUT)
    return done.returncode


def unix_path(windows_path):
    drive, rest = windows_path[0].lower(), windows_path[2:].replace("\\", "/")
    return os.path.join(PREFIX, "drive_%s" % drive) + rest


def files():
    """Every path under drive C:, relative to it."""
    top = os.path.join(PREFIX, "drive_c")
    found = set()
    for root, dirs, names in os.walk(top):
        for name in dirs + names:
            found.add(os.path.relpath(os.path.join(root, name), top))
    return found


def registry():
    """{key: {value name: text}} of the user's and the machine's hives."""
    keys = {}
    for hive in ("user.reg", "system.reg", "userdef.reg"):
        key = None
        with open(os.path.join(PREFIX, hive), encoding="utf-8", errors="replace") as f:
            for line in f:
                m = re.match(r"^\[(.*)\] \d+", line)
                if m:
                    key = hive + ":" + m.group(1)
                    keys[key] = {}
                elif key and line.startswith('"'):
                    name, _, value = line.rstrip("\n").partition("=")
                    keys[key][name.strip('"')] = value
    return keys


def text(value):
    return value[1:-1].replace('\\"', '"').replace("\\\\", "\\")


def mentions_the_program(keys):
    return sorted(key for key, values in keys.items()
                  if "ovalora" in (key + repr(values)).lower())


class WindowsInstallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.setup = one("ovalora-*-win32-setup.exe")
        subprocess.run([MAKE_PREFIX, PREFIX], check=True, capture_output=True, timeout=300)
        cls.empty_files = files()
        cls.empty_registry = registry()
        if mentions_the_program(cls.empty_registry):
            raise RuntimeError("the fresh prefix already knows the program")

    def install(self):
        self.assertEqual(wine(self.setup, "/S"), 0, "the silent install failed")
        keys = registry()
        entry = keys.get("user.reg:" + UNINSTALL_KEY)
        self.assertIsNotNone(entry, "no uninstall entry under HKCU")
        return entry

    def assert_nothing_left(self):
        # The user's programs folder is Windows' own, shared by every
        # per-user program; it stays, empty.
        left = sorted(files() - self.empty_files)
        self.assertEqual([p for p in left if not re.fullmatch(
            r"users/[^/]+/AppData/Local/Programs", p)], [], "files left")
        self.assertEqual(mentions_the_program(registry()), [], "registry keys left")

    def test_install_run_uninstall(self):
        entry = self.install()
        location = text(entry["InstallLocation"])
        folder = unix_path(location)
        with self.subTest("the installed files"):
            self.assertRegex(location, r"^C:\\users\\[^\\]+\\AppData\\Local\\Programs\\Ovalora$")
            self.assertEqual(sorted(os.listdir(folder)),
                             ["LICENSE.txt", "ovalora.exe", "uninstall.exe"])
            exe = os.path.join(folder, "ovalora.exe")
            # objdump reads the long section names that the PE header keeps
            # in the COFF string table.
            objdump = ["i686-w64-mingw32-objdump"]
            sections = subprocess.run(objdump + ["-h", exe], check=True, capture_output=True,
                                      text=True).stdout
            self.assertIn(".text", sections)
            self.assertNotIn(".debug", sections, "debug information")
            symbols = subprocess.run(objdump + ["-t", exe], check=True, capture_output=True,
                                     text=True).stdout
            self.assertIn("no symbols", symbols, "a symbol table")
            with open(exe, "rb") as f:
                data = f.read()
            top = "ovalora-%s-win32/" % VERSION
            with zipfile.ZipFile(one("ovalora-*-win32.zip")) as z:
                self.assertEqual(data, z.read(top + "ovalora.exe"),
                                 "the zip holds another program")
            info = read_versioninfo(exe)
            quad = tuple(int(part) for part in VERSION.split(".")) + (0,)
            self.assertEqual(info["FileVersion"], quad)
            self.assertEqual(info["strings"]["ProductVersion"], VERSION)

        with self.subTest("the uninstall entry"):
            size = sum(os.path.getsize(os.path.join(folder, name)) for name in os.listdir(folder))
            self.assertEqual(text(entry["DisplayName"]), "Ovalora")
            self.assertEqual(text(entry["DisplayVersion"]), VERSION)
            self.assertEqual(text(entry["Publisher"]), "The Ovalora developers")
            self.assertEqual(text(entry["DisplayIcon"]), location + "\\ovalora.exe,0")
            # In KiB, rounded file by file.
            self.assertRegex(entry["EstimatedSize"], "^dword:[0-9a-f]{8}$")
            self.assertAlmostEqual(int(entry["EstimatedSize"][6:], 16), size / 1024, delta=3)
            self.assertEqual(text(entry["UninstallString"]),
                             '"%s\\uninstall.exe" _?=%s' % (location, location))
            self.assertEqual(text(entry["QuietUninstallString"]),
                             '"%s\\uninstall.exe" /S _?=%s' % (location, location))

        with self.subTest("the Start-menu shortcut"):
            shortcuts = glob.glob(os.path.join(
                PREFIX, "drive_c/users/*/AppData/Roaming/Microsoft/Windows/Start Menu/Programs",
                "Ovalora.lnk"))
            self.assertEqual(len(shortcuts), 1)
            with open(shortcuts[0], "rb") as f:
                link = f.read()
            self.assertEqual(link[:4], b"L\0\0\0", "not a shell link")
            target = (location + "\\ovalora.exe").encode("utf-16-le")
            self.assertIn(target, link, "does not start the installed program")

        with self.subTest("the installed program runs"), WineSession(self) as x:
            app = x.start(program="wine", args=[os.path.join(folder, "ovalora.exe")],
                          env=wine_env())
            app.wait_mapped()
            self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
            check_client_area(self, app.client_image())
            app.close()
            self.assertEqual(app.wait(timeout=15), 0, app.output())

        # QuietUninstallString runs the uninstaller in place; started as it
        # is, without _?=, it runs from a copy in %TEMP%.
        for how in ["QuietUninstallString", "uninstall.exe /S"]:
            with self.subTest("uninstalled by " + how):
                if how == "uninstall.exe /S":
                    entry = self.install()
                    command = ['"%s\\uninstall.exe"' % location, "/S"]
                else:
                    command = shlex.split(text(entry["QuietUninstallString"]), posix=False)
                self.assertEqual(wine(command[0].strip('"'), *command[1:]), 0)
                self.assertFalse(os.path.exists(folder))
                self.assert_nothing_left()

    def test_the_zip_holds_the_program_and_the_license(self):
        top = "ovalora-%s-win32/" % VERSION
        with zipfile.ZipFile(one("ovalora-*-win32.zip")) as z:
            self.assertEqual(sorted(z.namelist()), [top + "LICENSE.txt", top + "ovalora.exe"])
            license_text = z.read(top + "LICENSE.txt")
        with open(os.path.join(HERE, "..", "..", "LICENSE"), "rb") as f:
            self.assertEqual(license_text, f.read())


if __name__ == "__main__":
    unittest.main()
