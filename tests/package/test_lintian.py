"""lintian, pedantic and with its informational and experimental tags,
has nothing to say about the Debian package or its .changes file (which
names the package and its debug symbols)."""

import glob
import os
import subprocess
import unittest

DIST = os.environ.get("OVALORA_DIST", "")


def one(pattern):
    found = glob.glob(os.path.join(DIST, pattern))
    if len(found) != 1:
        raise RuntimeError("OVALORA_DIST must hold one %s, not %r" % (pattern, found))
    return found[0]


class LintianTest(unittest.TestCase):
    def test_silent_on_the_package_and_the_changes(self):
        for path in [one("ovalora_*.deb"), one("ovalora_*.changes")]:
            with self.subTest(os.path.basename(path)):
                done = subprocess.run(["lintian", "--pedantic", "--display-info",
                                       "--display-experimental", "--fail-on", "none", path],
                                      capture_output=True, text=True, timeout=600)
                self.assertEqual(done.returncode, 0, done.stderr)
                self.assertEqual(done.stdout, "", "lintian's tags")


if __name__ == "__main__":
    unittest.main()
