"""In a plain chroot, where "/" is no mount point of its own, the tests
that need a mount namespace over "/" (the throwaway Debian root, and the
end-to-end test that unmounts /proc and makes folders read-only) fail with
a message that says so and what to do; done as the message says, with the
chroot's folder bound onto itself, the namespace works.

The chroot here is this machine's own /usr, /etc and /dev bound into an
empty folder, so that the tests' Python runs in it."""

import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE_DIR = os.path.abspath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from test_nowrite import NAMESPACE  # noqa: E402

# root, then whether to bind it onto itself, then the command.
ENTER = r"""
root=$1; bind=$2; shift 2
mount --make-rprivate /
if [ "$bind" = yes ]; then mount --bind "$root" "$root"; fi
for d in usr etc dev; do mount --rbind "/$d" "$root/$d"; done
mount -t proc proc "$root/proc"
mount --bind "$SOURCE_DIR" "$root/sources"
exec chroot "$root" "$@"
"""

MAKE_DEBIAN_ROOT = """
import sys
sys.path.insert(0, "/sources/tests/support")
from desktop.debianroot import DebianRoot
DebianRoot("/tmp/root", "/tmp/cache")
"""

NOT_A_MOUNT_POINT = "/ is not a mount point here (a plain chroot?)"


class PlainChrootTest(unittest.TestCase):
    def run_in_chroot(self, bind, argv):
        root = self.enterContext(tempfile.TemporaryDirectory())
        for name in ("usr", "etc", "dev", "proc", "tmp", "sources"):
            os.mkdir(os.path.join(root, name))
        for name in ("bin", "sbin", "lib", "lib64"):
            if os.path.islink("/" + name):
                os.symlink(os.readlink("/" + name), os.path.join(root, name))
        done = subprocess.run(["unshare", "--mount", "sh", "-euc", ENTER, "sh", root, bind]
                              + argv, env=dict(os.environ, SOURCE_DIR=SOURCE_DIR),
                              capture_output=True, text=True, timeout=60)
        return done.returncode, done.stdout + done.stderr

    def test_says_what_is_wrong_and_what_to_do(self):
        namespace = ["/usr/bin/python3", "-I", "-B", "-c", NAMESPACE[-1], "read-only:/tmp", "--",
                     "/bin/true"]
        debian_root = ["/usr/bin/python3", "-B", "-c", MAKE_DEBIAN_ROOT]
        for name, argv in [("the end-to-end namespace", namespace),
                           ("the Debian root", debian_root)]:
            with self.subTest(name):
                status, output = self.run_in_chroot("no", argv)
                self.assertNotEqual(status, 0, output)
                self.assertIn(NOT_A_MOUNT_POINT, output)
                self.assertIn("mount --bind DIR DIR", output)
                self.assertNotIn("Invalid argument", output)

    def test_bound_onto_itself_the_namespace_works(self):
        status, output = self.run_in_chroot(
            "yes", ["/usr/bin/python3", "-I", "-B", "-c", NAMESPACE[-1], "read-only:/tmp", "--",
                    "/bin/sh", "-c", "! touch /tmp/written"])
        self.assertEqual(status, 0, output)


if __name__ == "__main__":
    unittest.main()
