"""The Debian package as a user meets it, in a throwaway Debian 12 root:
apt installs it with the dependencies it declares and nothing else, the
files land under /usr where the desktop looks for them and none in
/usr/local, the installed /usr/bin/ovalora shows its window and its colour
dialog under Xvfb, and remove and purge leave the root as it was before.
Also the package's own tests (debian/tests/), run there by autopkgtest as
Debian runs them."""

import glob
import os
import shutil
import stat
import subprocess
import unittest

from desktop.debianroot import DebianRoot
from desktop.shape import ELLIPSE_CENTER, check_client_area
from desktop.waits import read_until
from desktop.xsession import XSession

DIST = os.environ.get("OVALORA_DIST", "")
SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")
WORK = os.environ.get("OVALORA_PACKAGE_WORK", "")
APP_ID = os.environ.get("OVALORA_APP_ID", "")
CYAN = (0x00, 0xFF, 0xFF)
ICON_SIZES = (16, 24, 32, 48, 256)


def the_deb():
    found = glob.glob(os.path.join(DIST, "ovalora_*.deb"))
    if len(found) != 1:
        raise RuntimeError("OVALORA_DIST must hold one ovalora_*.deb, not %r" % found)
    return found[0]


class DebInstallTest(unittest.TestCase):
    def setUp(self):
        self.deb = the_deb()
        self.root = DebianRoot(os.path.join(WORK, "root"), os.path.join(WORK, "cache"))
        self.addCleanup(shutil.rmtree, self.root.path, ignore_errors=True)
        self.root.run(["apt-get", "update"])
        # The dependencies first, so that what the package itself adds and
        # leaves can be told apart from them.
        depends = subprocess.run(["dpkg-deb", "--field", self.deb, "Depends"], check=True,
                                 capture_output=True, text=True).stdout.strip()
        self.root.run(["apt-get", "satisfy", "--yes", "--no-install-recommends", depends])

    def packages(self):
        return set(self.root.run(["dpkg-query", "--show", "--showformat",
                                  "${Package} ${db:Status-Status}\n"]).splitlines())

    def test_install_run_remove_purge(self):
        before = self.root.tree()
        packages_before = self.packages()
        shutil.copy(self.deb, os.path.join(self.root.path, "tmp"))
        inside = "/tmp/" + os.path.basename(self.deb)
        self.root.run(["apt-get", "install", "--yes", "--no-install-recommends", inside])
        self.assertEqual(self.packages() - packages_before, {"ovalora installed"},
                         "apt installed more than the package")

        installed = self.root.tree()
        added = sorted(set(installed) - set(before))
        with self.subTest("installed under /usr"):
            expected = ["/usr/bin/ovalora", "/usr/share/applications/%s.desktop" % APP_ID,
                        "/usr/share/metainfo/%s.metainfo.xml" % APP_ID,
                        "/usr/share/man/man1/ovalora.1.gz",
                        "/usr/share/icons/hicolor/scalable/apps/%s.svg" % APP_ID]
            expected += ["/usr/share/icons/hicolor/%dx%d/apps/%s.png" % (size, size, APP_ID)
                         for size in ICON_SIZES]
            expected += ["/usr/share/doc/ovalora/changelog.gz", "/usr/share/doc/ovalora/copyright"]
            files = [p for p in added
                     if not stat.S_ISDIR(installed[p]) and not p.startswith("/var/lib/dpkg/")]
            # The program is one file: no libraries of its own.
            self.assertEqual(files, sorted(expected))
            self.assertEqual([p for p in added if p.startswith("/usr/local")], [])
            self.assertEqual([p for p in added if not p.startswith(("/usr/", "/var/lib/dpkg/"))],
                             [])
            self.assertTrue(os.access(os.path.join(self.root.path, "usr/bin/ovalora"), os.X_OK))

        with self.subTest("runs"), XSession(self) as x:
            program = self.root.command([], shared=[x.workdir, "/tmp/.X11-unix"])
            app = x.start(wrapper=program, program="/usr/bin/ovalora")
            app.wait_mapped()
            self.assertEqual(app.prop("WM_NAME"), '"GDI+ Ovalora"')
            self.assertEqual(app.prop("WM_CLASS"), '"ovalora", "%s"' % APP_ID)
            check_client_area(self, app.client_image())
            # The button's text is drawn in IPA P Gothic, the design's
            # substitute, from the font package the program depends on.
            with open("/proc/%d/maps" % app.process.pid) as f:
                mapped = {line.split(None, 5)[-1].strip() for line in f if "/" in line}
            self.assertTrue(any(path.endswith("/fonts/opentype/ipafont-gothic/ipagp.ttf")
                                for path in mapped), "IPA P Gothic is not loaded")
            app.key("space")
            dialog = app.wait_dialog()
            self.assertEqual(app.prop("WM_NAME", dialog), '"Color"')
            app.key("Right")  # from the preset green to cyan
            app.key("Return")
            app.wait_dialog_closed()
            fill = read_until(lambda: app.client_image().pixel(*ELLIPSE_CENTER),
                              lambda fill: fill == CYAN)
            self.assertEqual(fill, CYAN)
            app.close()
            self.assertEqual(app.wait(), 0, app.output())
            self.assertEqual(x.written_files(), [])

        self.root.run(["apt-get", "remove", "--yes", "ovalora"])
        with self.subTest("removed"):
            self.assertFalse(os.path.lexists(os.path.join(self.root.path, "usr/bin/ovalora")))
            self.assertNotIn("ovalora installed", self.packages())
        # By dpkg: apt no longer knows a package from a file once it is removed.
        self.root.run(["dpkg", "--purge", "ovalora"])
        with self.subTest("purged to nothing"):
            after = self.root.tree()
            self.assertEqual(sorted(set(after) - set(before)), [], "left behind")
            self.assertEqual(sorted(set(before) - set(after)), [], "removed what was there")
            self.assertEqual(sorted(p for p in before if p in after and before[p] != after[p]),
                             [], "changed the mode of what was there")
            self.assertEqual(self.packages(), packages_before)

    def test_debian_package_tests(self):
        # autopkgtest needs the source's debian/ folder and the package; it
        # installs what debian/tests/control asks for, and runs the tests
        # in this root itself (the null server).
        shutil.copy(self.deb, os.path.join(self.root.path, "tmp"))
        shutil.copytree(os.path.join(SOURCE_DIR, "debian"),
                        os.path.join(self.root.path, "tmp", "source", "debian"))
        self.root.run(["apt-get", "install", "--yes", "--no-install-recommends", "autopkgtest"])
        output = self.root.run(["autopkgtest", "--output-dir", "/tmp/results",
                                "/tmp/" + os.path.basename(self.deb), "/tmp/source/", "--",
                                "null"])
        with open(os.path.join(self.root.path, "tmp", "results", "summary")) as f:
            self.assertRegex(f.read(), r"(?m)^window\s+PASS$")
        self.assertIn("the program ended with exit code 0", output)


if __name__ == "__main__":
    unittest.main()
