"""The installed desktop entry names the running window: a desktop finds
the entry (and with it the name and icon for the taskbar) by the window's
WM_CLASS, so the entry's file name, Icon and StartupWMClass must be the
class the installed program gives its window, and Exec the program."""

import glob
import os
import re
import subprocess
import unittest

from desktop.waits import TIMEOUT
from desktop.xsession import XSession


def desktop_entry(path):
    """The keys of the [Desktop Entry] group."""
    keys, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("["):
                group = line
            elif group == "[Desktop Entry]" and "=" in line and not line.startswith("#"):
                name, value = line.split("=", 1)
                keys[name.strip()] = value.strip()
    return keys


class IdentityTest(unittest.TestCase):
    def test_installed_entry_names_the_running_window(self):
        with XSession(self) as x:
            prefix = os.path.join(x.workdir, "prefix")
            subprocess.run([os.environ["OVALORA_CMAKE"], "--install",
                            os.environ["OVALORA_BUILD_DIR"], "--prefix", prefix],
                           check=True, capture_output=True, timeout=TIMEOUT * 3)
            entries = glob.glob(os.path.join(prefix, "share", "applications", "*.desktop"))
            self.assertEqual(len(entries), 1, entries)
            app_id = os.path.basename(entries[0])[:-len(".desktop")]
            entry = desktop_entry(entries[0])

            self.assertEqual(entry.get("StartupWMClass"), app_id)
            self.assertEqual(entry.get("Icon"), app_id)
            icons = os.path.join(prefix, "share", "icons", "hicolor")
            for icon in ["48x48/apps/%s.png" % app_id, "scalable/apps/%s.svg" % app_id]:
                self.assertTrue(os.path.isfile(os.path.join(icons, icon)), icon)
            program = entry.get("Exec", "").split()[0]
            installed = os.path.join(prefix, "bin", program)
            self.assertTrue(os.access(installed, os.X_OK), installed)
            # The program is one file and has no run path: one would send the
            # loader to other folders first (an empty entry: the working one).
            for program_file in (installed, os.environ["OVALORA_BINARY"]):
                dynamic = subprocess.run(["readelf", "-d", program_file], check=True,
                                         capture_output=True, text=True).stdout
                run_paths = re.findall(r"\((?:RUNPATH|RPATH)\).*", dynamic)
                self.assertEqual(run_paths, [], program_file)

            app = x.start(program=installed)
            app.wait_mapped()
            instance, wm_class = re.findall(r'"([^"]*)"', app.prop("WM_CLASS"))
            self.assertEqual(wm_class, entry["StartupWMClass"])
            self.assertEqual(instance, program)
            # The installed program opens its colour dialog.
            app.key("space")
            dialog = app.wait_dialog()
            self.assertEqual(app.prop("WM_NAME", dialog), '"Color"')
            app.key("Escape")
            app.wait_dialog_closed()
            app.close()
            self.assertEqual(app.wait(), 0, app.output())


if __name__ == "__main__":
    unittest.main()
