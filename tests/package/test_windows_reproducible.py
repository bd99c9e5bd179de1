"""The same sources give the same Windows packages, byte for byte: the
installer, the zip and the program in it, built a second time in other
folders. Their dates are the release's, from debian/changelog: the
program's PE header and every entry of the zip."""

import datetime
import filecmp
import os
import struct
import subprocess
import tempfile
import unittest
import zipfile

DIST = os.environ.get("OVALORA_DIST", "")
VERSION = os.environ.get("OVALORA_VERSION", "")
EPOCH = int(os.environ.get("OVALORA_RELEASE_EPOCH", "0"))
SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")
NAMES = ["ovalora-%s-win32-setup.exe" % VERSION, "ovalora-%s-win32.zip" % VERSION]


def pe_timestamp(data):
    header = struct.unpack_from("<I", data, 0x3C)[0]
    if data[header:header + 4] != b"PE\0\0":
        raise ValueError("no PE header")
    return struct.unpack_from("<I", data, header + 8)[0]


class ReproducibleTest(unittest.TestCase):
    def test_built_again_elsewhere_gives_the_same_bytes(self):
        for name in NAMES:
            self.assertTrue(os.path.isfile(os.path.join(DIST, name)), name)
        with tempfile.TemporaryDirectory(dir=os.path.dirname(DIST)) as again:
            done = subprocess.run([os.path.join(SOURCE_DIR, "scripts", "package"), "--no-setup",
                                   "--windows", "--work", os.path.join(again, "work"),
                                   "--dist", os.path.join(again, "dist")],
                                  capture_output=True, text=True, timeout=1200)
            self.assertEqual(done.returncode, 0, done.stdout + done.stderr)
            for name in NAMES:
                with self.subTest(name):
                    self.assertTrue(filecmp.cmp(os.path.join(DIST, name),
                                                os.path.join(again, "dist", name), shallow=False),
                                    "differs from the first build")

    def test_dated_by_the_release(self):
        self.assertGreater(EPOCH, 0, "OVALORA_RELEASE_EPOCH is not set")
        released = datetime.datetime.fromtimestamp(EPOCH, datetime.timezone.utc)
        with zipfile.ZipFile(os.path.join(DIST, NAMES[1])) as z:
            for info in z.infolist():
                with self.subTest(info.filename):
                    # A zip keeps even seconds.
                    self.assertEqual(info.date_time,
                                     released.replace(second=released.second // 2 * 2)
                                     .timetuple()[:6])
                    self.assertEqual(info.extra, b"", "extra fields with other times")
            exe = z.read("ovalora-%s-win32/ovalora.exe" % VERSION)
        self.assertEqual(pe_timestamp(exe), EPOCH)


if __name__ == "__main__":
    unittest.main()
