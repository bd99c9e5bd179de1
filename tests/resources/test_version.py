"""One version everywhere: debian/changelog's top entry names the project's
version, and the AppStream metadata releases that version on that entry's
date. The changelog is read by dpkg's own parser."""

import datetime
import os
import subprocess
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")
VERSION = os.environ.get("OVALORA_VERSION", "")
METAINFO = os.environ.get("OVALORA_METAINFO_FILE", "")


def changelog(field):
    return subprocess.run(["dpkg-parsechangelog", "-l",
                           os.path.join(SOURCE_DIR, "debian", "changelog"), "-S", field],
                          check=True, capture_output=True, text=True).stdout.strip()


class VersionTest(unittest.TestCase):
    def test_changelog_names_the_project_version(self):
        self.assertRegex(VERSION, r"^\d+\.\d+\.\d+$")
        self.assertEqual(changelog("Version"), VERSION,
                         "debian/changelog's top entry is not the project's version: add an "
                         "entry for it (dch -v %s)" % VERSION)

    def test_metainfo_releases_it_on_the_changelog_date(self):
        stamp = int(changelog("Timestamp"))
        date = datetime.datetime.fromtimestamp(stamp, datetime.timezone.utc).date().isoformat()
        releases = ET.parse(METAINFO).getroot().findall("releases/release")
        self.assertEqual([r.attrib for r in releases], [{"version": VERSION, "date": date}])


if __name__ == "__main__":
    unittest.main()
