"""Every Linguist file of the build's languages translates every text it
holds, keeping the placeholders of those that have them. The dialog's own tests see only what the
dialog shows; a text of another part (the panel's accessible name, say) is
caught here when a language misses it."""

import os
import re
import unittest
import xml.etree.ElementTree as ET

SOURCE_DIR = os.environ.get("OVALORA_SOURCE_DIR", "")
LANGUAGES = os.environ.get("OVALORA_LANGUAGES", "").split()
# %L1 is %1 written in the locale's digits.
PLACEHOLDER = re.compile(r"%L?(\d+)")


class TranslationsTest(unittest.TestCase):
    def test_every_text_is_translated(self):
        self.assertTrue(LANGUAGES, "OVALORA_LANGUAGES is not set")
        for language in LANGUAGES:
            with self.subTest(language):
                path = os.path.join(SOURCE_DIR, "translations", "ovalora_%s.ts" % language)
                root = ET.parse(path).getroot()
                self.assertEqual(root.get("language"), language)
                messages = root.findall("context/message")
                self.assertTrue(messages)
                for message in messages:
                    source = message.findtext("source")
                    translation = message.find("translation")
                    where = "%s: %r" % (language, source)
                    self.assertIsNone(translation.get("type"), where)
                    self.assertTrue((translation.text or "").strip(), where)
                    # A text without placeholders may hold a plain percent sign
                    # ("%88" is how Turkish writes 88 %).
                    if PLACEHOLDER.search(source):
                        self.assertEqual(sorted(PLACEHOLDER.findall(source)),
                                         sorted(PLACEHOLDER.findall(translation.text)), where)


if __name__ == "__main__":
    unittest.main()
