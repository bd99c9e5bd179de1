"""The Windows installer under Wine, in a prefix made afresh: the silent
install puts the stripped program, its licence and the uninstaller in the
user's programs folder, a shortcut in the Start menu and the uninstall
entry in the registry; the installed program shows its caption and the
shape; and each way of uninstalling silently leaves no file, folder,
shortcut or registry key of the program's. While the program runs, a
silent upgrade or uninstall fails and changes nothing, and an
interactive one asks to close it (Cancel changes nothing, Retry goes on);
a reinstall finds an earlier install's folder; neither installer nor
uninstaller asks for elevation. Also the portable zip."""

import glob
import os
import re
import shlex
import shutil
import subprocess
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))

from desktop.peimage import RT_MANIFEST, PeImage
from desktop.shape import check_client_area
from desktop.versioninfo import read_versioninfo
from desktop.waits import wait_until
from desktop.wine import WineSession, wine_env

DIST = os.environ.get("OVALORA_DIST", "")
VERSION = os.environ.get("OVALORA_VERSION", "")
PREFIX = os.environ.get("WINEPREFIX", "")
MAKE_PREFIX = os.environ.get("OVALORA_WINE_PREFIX_SCRIPT", "")
SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")
UNINSTALL_KEY = r"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\org.ovalora.Ovalora"
TIMEOUT = 120


def one(pattern):
    found = glob.glob(os.path.join(DIST, pattern))
    if len(found) != 1:
        raise RuntimeError("OVALORA_DIST must hold one %s, not %r" % (pattern, found))
    return found[0]


def wine(*args, wait_for_all=True):
    env = dict(os.environ, **wine_env())
    env.pop("DISPLAY", None)
    done = subprocess.run(["wine"] + list(args), env=env, capture_output=True, text=True,
                          timeout=TIMEOUT)
    # Wine writes the prefix out once all its processes have ended: also
    # those that a program started and did not wait for. While the program
    # runs, that would be never: the registry is then read once Wine has
    # written it out, which it does at once for a process that ends.
    if wait_for_all:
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


def snapshot(folder):
    """What an install is: its files' bytes, its shortcut's, and its entry."""
    shortcut = glob.glob(os.path.join(PREFIX, "drive_c/users/*/AppData/Roaming/Microsoft/Windows",
                                      "Start Menu/Programs/Ovalora.lnk"))
    found = {}
    for path in [os.path.join(folder, name) for name in sorted(os.listdir(folder))] + shortcut:
        with open(path, "rb") as f:
            found[path] = f.read()
    return found, registry().get("user.reg:" + UNINSTALL_KEY)


def manifest(exe):
    return PeImage(exe).resources()[(RT_MANIFEST, 1)].decode("utf-8")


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

    def install(self, *args, setup=None):
        self.assertEqual(wine(setup or self.setup, "/S", *args), 0, "the silent install failed")
        keys = registry()
        entry = keys.get("user.reg:" + UNINSTALL_KEY)
        self.assertIsNotNone(entry, "no uninstall entry under HKCU")
        return entry

    def uninstall(self, entry, **options):
        command = shlex.split(text(entry["QuietUninstallString"]), posix=False)
        return wine(command[0].strip('"'), *command[1:], **options)

    def assert_nothing_left(self):
        # Also no folder that the installer made: the user's programs
        # folder is not there in a new profile.
        self.assertEqual(sorted(files() - self.empty_files), [], "files left")
        self.assertEqual(mentions_the_program(registry()), [], "registry keys left")

    def newer_setup(self):
        """An installer of a version 9.9.9 whose ovalora.exe has other bytes,
        and that ovalora.exe."""
        work = self.enterContext(tempfile.TemporaryDirectory())
        with zipfile.ZipFile(one("ovalora-*-win32.zip")) as z:
            exe = z.read("ovalora-%s-win32/ovalora.exe" % VERSION) + b"newer"
        paths = {name: os.path.join(work, name) for name in ("ovalora.exe", "LICENSE.txt")}
        with open(paths["ovalora.exe"], "wb") as f:
            f.write(exe)
        shutil.copy(os.path.join(SOURCE_DIR, "LICENSE"), paths["LICENSE.txt"])
        setup = os.path.join(work, "newer-setup.exe")
        subprocess.run(["makensis", "-V1", "-DVERSION=9.9.9", "-DCOPYRIGHT=Copyright",
                        "-DEXE=" + paths["ovalora.exe"], "-DLICENSE=" + paths["LICENSE.txt"],
                        "-DICON=" + os.path.join(SOURCE_DIR, "resources/icons/ovalora.ico"),
                        "-DOUTFILE=" + setup, os.path.join(SOURCE_DIR, "installer/ovalora.nsi")],
                       check=True, capture_output=True, timeout=TIMEOUT)
        return setup, exe

    def install_before_upgrade(self):
        """Installs this version and makes a newer one's installer: (the
        newer installer, its ovalora.exe, the install folder, its snapshot)."""
        newer, newer_exe = self.newer_setup()
        folder = unix_path(text(self.install()["InstallLocation"]))
        return newer, newer_exe, folder, snapshot(folder)

    @staticmethod
    def start_installed(x, folder):
        app = x.start(program="wine", args=[os.path.join(folder, "ovalora.exe")], env=wine_env())
        app.wait_mapped()
        return app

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
            # Wine grants no elevation, so that nothing would show a request
            # for it: the manifests say that none is asked for.
            for program in (self.setup, os.path.join(folder, "uninstall.exe")):
                self.assertRegex(manifest(program),
                                 r'<requestedExecutionLevel level="asInvoker"', program)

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
            app = self.start_installed(x, folder)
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
                    self.assertEqual(wine(os.path.join(folder, "uninstall.exe"), "/S"), 0)
                else:
                    self.assertEqual(self.uninstall(entry), 0)
                self.assertFalse(os.path.exists(folder))
                self.assert_nothing_left()

    def test_upgrade_and_uninstall_change_nothing_while_the_program_runs(self):
        newer, newer_exe, folder, installed = self.install_before_upgrade()
        entry = registry()["user.reg:" + UNINSTALL_KEY]
        with WineSession(self) as x:
            app = self.start_installed(x, folder)
            with self.subTest("a silent upgrade fails"):
                self.assertNotEqual(wine(newer, "/S", wait_for_all=False), 0)
                self.assertEqual(snapshot(folder), installed, "changed the installation")
            for how in ["QuietUninstallString", "uninstall.exe /S"]:
                with self.subTest("a silent uninstall by %s fails" % how):
                    if how == "uninstall.exe /S":
                        # Its copy in %TEMP% fails: no exit code comes back.
                        wine(os.path.join(folder, "uninstall.exe"), "/S", wait_for_all=False)
                        wait_until(lambda: len(glob.glob(os.path.join(
                            PREFIX, "drive_c/users/*/AppData/Local/Temp/~nsu*"))) == 0,
                            what="the uninstaller's copy ending")
                    else:
                        self.assertNotEqual(self.uninstall(entry, wait_for_all=False), 0)
                    self.assertEqual(snapshot(folder), installed, "changed the installation")
            app.close()
            self.assertEqual(app.wait(timeout=15), 0, app.output())

        with self.subTest("the upgrade once the program has ended"):
            entry = self.install(setup=newer)
            self.assertEqual(text(entry["DisplayVersion"]), "9.9.9")
            with open(os.path.join(folder, "ovalora.exe"), "rb") as f:
                self.assertEqual(f.read(), newer_exe)
        self.assertEqual(self.uninstall(entry), 0)
        self.assert_nothing_left()

    def test_interactive_uninstall_and_upgrade_ask_to_close_the_program(self):
        newer, newer_exe, folder, installed = self.install_before_upgrade()
        location = text(registry()["user.reg:" + UNINSTALL_KEY]["InstallLocation"])
        # Wine's traces give the text of each message box shown, and the
        # libraries loaded: the last page is the first made with nsDialogs.
        setup_env = dict(wine_env(), WINEDEBUG="+msgbox,+loaddll")
        asked = "Ovalora is running, or %s\\\\ovalora.exe is in use." % (
            location.replace("\\", "\\\\"))
        with WineSession(self) as x:
            app = self.start_installed(x, folder)
            # The uninstaller in place, as Settings starts it; then the upgrade.
            uninstall = [os.path.join(folder, "uninstall.exe"), "_?=" + location]
            for answer, argv, title in [
                    ("Cancel the uninstall", uninstall, "^Ovalora Uninstall"),
                    ("Cancel the upgrade", [newer], "^Ovalora Setup"),
                    ("Retry the upgrade", [newer], "^Ovalora Setup")]:
                with self.subTest(answer):
                    setup = x.start(program="wine", args=argv, env=setup_env,
                                    search=["--name", title])
                    wait_until(lambda: len(setup.windows()) == 1, what="the first page")
                    setup.key("Return")  # Install or Uninstall, as the page shows
                    wait_until(lambda: asked in setup.output(), what="the question")
                    wait_until(lambda: len(setup.windows()) == 2, what="the message box")
                    if answer.startswith("Cancel"):
                        setup.key("Escape")
                        wait_until(lambda: len(setup.windows()) == 1,
                                   what="the message box to close")
                        setup.key("Return")  # Close, on the page that says it was aborted
                        self.assertEqual(setup.wait(timeout=TIMEOUT), 2, setup.output())
                        self.assertEqual(snapshot(folder), installed, "changed the installation")
                    else:
                        app.close()
                        self.assertEqual(app.wait(timeout=15), 0, app.output())
                        setup.key("Return")
                        wait_until(lambda: "nsDialogs.dll" in setup.output(),
                                   what="the last page")
                        self.assertNotIn(asked, setup.output().split(asked, 1)[1],
                                         "asked again")
                        setup.key("alt+r", "Return")  # Finish, without running the program
                        self.assertEqual(setup.wait(timeout=TIMEOUT), 0, setup.output())
                        with open(os.path.join(folder, "ovalora.exe"), "rb") as f:
                            self.assertEqual(f.read(), newer_exe)
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **wine_env()), timeout=TIMEOUT)
        entry = registry()["user.reg:" + UNINSTALL_KEY]
        self.assertEqual(text(entry["DisplayVersion"]), "9.9.9")
        self.assertEqual(self.uninstall(entry), 0)
        self.assert_nothing_left()

    def test_chosen_folders(self):
        # /D= is last and unquoted, spaces and all.
        for name, existing in [("made by the installer", False), ("the user's, empty", True)]:
            with self.subTest(name):
                top = unix_path("C:\\Chosen Place")
                self.addCleanup(shutil.rmtree, top, ignore_errors=True)
                if existing:
                    os.makedirs(top)
                before = files()
                location = "C:\\Chosen Place\\Ovalora Here"
                # Wine quotes an argument with spaces, so the words go apart.
                entry = self.install(*("/D=" + location).split(" "))
                self.assertEqual(text(entry["InstallLocation"]), location)
                # Without /D=, the earlier install's folder, not a second copy.
                entry = self.install()
                self.assertEqual(text(entry["InstallLocation"]), location)
                self.assertEqual(sorted(os.listdir(unix_path(location))),
                                 ["LICENSE.txt", "ovalora.exe", "uninstall.exe"])
                self.assertEqual(sorted(p for p in files() - before
                                        if p.split("/")[0] != "Chosen Place"
                                        and "Start Menu" not in p), [],
                                 "installed elsewhere too")
                self.assertEqual(self.uninstall(entry), 0)
                # The folders the installer made go, and only they.
                self.assertEqual(sorted(files()), sorted(before))
                if existing:
                    shutil.rmtree(top)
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
