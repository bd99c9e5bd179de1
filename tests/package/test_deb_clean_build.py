"""The Debian package builds in a throwaway Debian 12 root that has only
what debian/control's Build-Depends name (and build-essential), as Debian's
own build machines build it, with the tests it runs there; and it is the
same package as the one built on this machine, byte for byte."""

import filecmp
import glob
import os
import shutil
import subprocess
import unittest

from desktop.debianroot import DebianRoot

DIST = os.environ.get("OVALORA_DIST", "")
WORK = os.environ.get("OVALORA_PACKAGE_WORK", "")
SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")


def contents(deb):
    names = subprocess.run(["dpkg-deb", "--contents", deb], check=True, capture_output=True,
                           text=True).stdout
    fields = subprocess.run(["dpkg-deb", "--field", deb, "Depends", "Recommends"], check=True,
                            capture_output=True, text=True).stdout
    return sorted(line.split()[-1] for line in names.splitlines()), fields


def copy_sources(source, destination):
    """Copies the sources as scripts/package does: what git tracks (and
    what it would), or, where they are no git checkout or git is missing,
    everything but the build folders."""
    is_checkout = shutil.which("git") and subprocess.run(
        ["git", "-C", source, "rev-parse", "--is-inside-work-tree"],
        capture_output=True).returncode == 0
    if is_checkout:
        listed = subprocess.run(["git", "-C", source, "ls-files", "-z", "--cached", "--others",
                                 "--exclude-standard"], check=True, capture_output=True).stdout
        packing = ["tar", "-C", source, "--null", "-T", "-", "-cf", "-"]
    else:
        listed = b""
        packing = ["tar", "-C", source, "--exclude=./build", "--exclude=./build-*",
                   "--exclude=./dist", "-cf", "-", "."]
    packer = subprocess.Popen(packing, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    unpacker = subprocess.Popen(["tar", "-C", destination, "-xf", "-"], stdin=packer.stdout)
    packer.stdout.close()
    packer.stdin.write(listed)
    packer.stdin.close()
    if (packer.wait(), unpacker.wait()) != (0, 0):
        raise RuntimeError("copying the sources from %s failed" % source)


class CleanBuildTest(unittest.TestCase):
    def test_builds_from_its_build_depends_alone(self):
        built_here = glob.glob(os.path.join(DIST, "ovalora_*.deb"))
        self.assertEqual(len(built_here), 1, "OVALORA_DIST must hold one ovalora_*.deb")
        root = DebianRoot(os.path.join(WORK, "build-root"), os.path.join(WORK, "cache"))
        self.addCleanup(shutil.rmtree, root.path, ignore_errors=True)
        source = os.path.join(root.path, "tmp", "ovalora")
        os.makedirs(source)
        copy_sources(SOURCE_DIR, source)

        root.run(["apt-get", "update"])
        root.run(["sh", "-c", "cd /tmp/ovalora && apt-get build-dep --yes "
                  "--no-install-recommends ./"])
        jobs = str(len(os.sched_getaffinity(0)))
        root.run(["sh", "-c", "cd /tmp/ovalora && DEB_BUILD_OPTIONS=parallel=%s "
                  "dpkg-buildpackage -us -uc -b" % jobs])
        built_there = glob.glob(os.path.join(root.path, "tmp", "ovalora_*.deb"))
        self.assertEqual(len(built_there), 1)
        self.assertEqual(contents(built_there[0]), contents(built_here[0]))
        self.assertTrue(filecmp.cmp(built_there[0], built_here[0], shallow=False),
                        "the same files, but other bytes")


if __name__ == "__main__":
    unittest.main()
