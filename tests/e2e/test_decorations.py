"""The caption bar's buttons under a window manager that honours the
Motif hints (openbox draws its own set whatever the hints say)."""

import unittest
from collections import Counter

from desktop.xsession import XSession


def caption_button_strip(app, image):
    """The width of the run of buttons at the right end of the caption bar:
    pixels from the frame's right border to the first long stretch of the
    bar's own background."""
    cx, cy, width, _ = app.geometry()
    left, right, top, bottom = app.frame_extents()
    row = cy - (top - bottom) // 2
    end = cx + width - 1
    background = Counter(image.pixel(x, row) for x in range(cx, end)).most_common(1)[0][0]
    strip, plain = 0, 0
    for x in range(end, cx, -1):
        if image.pixel(x, row) == background:
            plain += 1
            if plain >= 20:
                break
        else:
            strip, plain = end - x + 1, 0
    return strip


class DecorationsTest(unittest.TestCase):
    def test_caption_bar_has_close_but_no_minimise_or_maximise(self):
        with XSession(self, wm="icewm") as x:
            app = x.start()
            app.wait_mapped()
            actions = app.prop("_NET_WM_ALLOWED_ACTIONS")
            for action, allowed in [
                ("CLOSE", True),
                ("MOVE", True),
                ("RESIZE", True),
                ("MINIMIZE", False),
                ("MAXIMIZE_HORZ", False),
                ("MAXIMIZE_VERT", False),
            ]:
                with self.subTest(action):
                    self.assertEqual("_NET_WM_ACTION_" + action in actions, allowed, actions)

            # A window without hints, for comparison, has the full set.
            other = x.start(program="xmessage", args=["-geometry", "300x100+10+10", "ovalora"],
                             search=["--class", "Xmessage"])
            other.wait_mapped()
            image = x.screenshot()
            ours, full = caption_button_strip(app, image), caption_button_strip(other, image)
            self.assertGreater(ours, 0, "no close button")
            self.assertGreater(full, 2 * ours, "the comparison window has no more buttons")


if __name__ == "__main__":
    unittest.main()
