"""Screenshots and what the tests read in them: the root window as an
Image, a rectangle of one as a Capture, and a client's windows captured
until drawn, or drawn again where a dialog covered them."""

import subprocess

from desktop.shape import ELLIPSE_CENTER, PANEL, SKY_BLUE
from desktop.waits import TIMEOUT, wait_until
from desktop.xwindows import XClient

# The main window's client width at a scale of 1, by which its pictures scale.
CLIENT_WIDTH = 334


def flat(data):
    """Whether RGB bytes hold one colour only."""
    return data == data[:3] * (len(data) // 3)


class Image:
    """A screenshot as 8-bit RGB pixels."""

    def __init__(self, path):
        self.path = path
        size = subprocess.run(["identify", "-format", "%w %h", path], check=True,
                              capture_output=True, text=True, timeout=TIMEOUT).stdout
        self.width, self.height = (int(v) for v in size.split())
        self.data = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                                   capture_output=True, timeout=TIMEOUT).stdout

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


class Capture:
    """A rectangle of a screenshot: pixel(x, y) in the rectangle's own
    coordinates, width, height, and its pixels as bytes to compare."""

    def __init__(self, image, left, top, right, bottom):
        self.image, self.left, self.top = image, left, top
        self.width, self.height = right - left, bottom - top
        stride = image.width * 3
        self.data = b"".join(image.data[y * stride + left * 3:y * stride + right * 3]
                             for y in range(top, bottom))

    def pixel(self, x, y):
        return self.image.pixel(self.left + x, self.top + y)

    def flat(self):
        return flat(self.data)


class DrawnClient(XClient):
    """An X client whose windows are read as pixels: captured straight
    from the root window (session.run_bytes, session.screenshot) and waited
    for until drawn. It keeps what its main window showed when first drawn
    whole, to tell later whether it has been drawn again where a dialog
    covered it."""

    def __init__(self, session, process, output_path, search=None):
        super().__init__(session, process, output_path, search)
        self._drawn = self._shape = None

    def _keep_drawn(self, shot):
        """Keeps a capture of the main window as what it shows, if it shows
        the shape and no dialog (such as an error box) is over it."""
        shape = self._shape_rows(shot)
        if shape is not None and not self.dialogs():
            self._drawn, self._shape = shot, shape

    def capture(self, window=None):
        """The client area's place and size on the root and its pixels as
        RGB bytes, cut to the screen."""
        x, y, w, h = self.geometry(window)
        width, height = self.session.screen_size
        left, top = max(x, 0), max(y, 0)
        right, bottom = min(x + w, width), min(y + h, height)
        if right <= left or bottom <= top:
            return (left, top, 0, 0), b""
        data = self.session.run_bytes(["import", "-window", "root", "-crop",
                                       "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                                       "-depth", "8", "rgb:-"])
        return (left, top, right - left, bottom - top), data

    def wait_drawn(self, window=None, timeout=TIMEOUT, accept=lambda shot: True):
        """Waits until a window is drawn: two captures in a row the same, in
        the same place, not a single colour as before the first paint, and
        accepted by accept(capture). Returns the last capture (see
        capture())."""
        last = [None]

        def drawn():
            shot, last[0] = last[0], self.capture(window)
            return (shot == last[0] and last[0][1] and not flat(last[0][1]) and
                    accept(last[0]))
        wait_until(drawn, timeout=timeout,
                   what="window %s to be drawn" % (window or self.window))
        return last[0]

    def _shape_rows(self, shot):
        """The columns of the ellipse's fill in each row of a capture of the
        main window, {row: (first, last)}, as the scanlines through its
        centre find them; None unless the capture shows the shape, its fill
        between the outline's sky blue."""
        (_, _, w, h), data = shot
        scale = w / CLIENT_WIDTH
        cx, cy = (round(v * scale) for v in ELLIPSE_CENTER)
        if not (0 <= cx < w and 0 <= cy < h):
            return None
        pixel = lambda x, y: data[(y * w + x) * 3:(y * w + x) * 3 + 3]
        fill = pixel(cx, cy)
        rows = {}
        for step in (-1, 1):
            y = cy
            while 0 <= y < h and pixel(cx, y) == fill:
                first = last = cx
                while first > 0 and pixel(first - 1, y) == fill:
                    first -= 1
                while last < w - 1 and pixel(last + 1, y) == fill:
                    last += 1
                rows[y] = (first, last)
                y += step
        first, last = rows[cy]
        reach = max(3, round(3 * scale))  # past the outline's blended edge
        if not all(any(pixel(x, cy) == bytes(SKY_BLUE) for x in columns if 0 <= x < w)
                   for columns in (range(first - reach, first), range(last + 1, last + 1 + reach))):
            return None
        return rows

    def repainted(self, shot, covered=()):
        """Whether a capture of the main window shows what it showed when
        first drawn, outside the rectangles (x, y, width, height on the
        root) in covered: the same pixels, but for the ellipse's fill, which
        may have changed and must be one colour again. Button1 is left out:
        focus and the pointer change its looks."""
        (x0, y0, w, h), data = shot
        (rx, ry, rw, rh), reference = self._drawn
        if (w, h) != (rw, rh):
            return False
        scale = w / CLIENT_WIDTH
        margin = max(3, round(3 * scale))  # the outline's edge, blended with the fill
        fill = None
        # From just below Button1 and its focus frame.
        for y in range(round((PANEL[1] - 3) * scale), h):
            # The stretches of this row that must match: all but the fill
            # and what a dialog covers.
            skip = []
            shape = self._shape.get(y)
            if shape is not None:
                skip.append((shape[0] - margin, shape[1] + margin))
            for cx, cy, cw, ch in covered:
                if cy <= y0 + y < cy + ch:
                    skip.append((cx - x0, cx + cw - 1 - x0))
            start = 0
            for first, last in sorted(skip) + [(w, w)]:
                if first > start:
                    a, b = (y * w + start) * 3, (y * w + min(first, w)) * 3
                    if data[a:b] != reference[a:b]:
                        return False
                start = max(start, last + 1)
            if shape is not None and shape[1] - shape[0] > 2 * margin:
                a = (y * w + shape[0] + margin) * 3
                b = (y * w + shape[1] - margin + 1) * 3
                inner = data[a:b]
                if any(cx - x0 < shape[1] and shape[0] < cx + cw - x0 and cy <= y0 + y < cy + ch
                       for cx, cy, cw, ch in covered):
                    continue  # part of the fill is under a dialog
                fill = fill or inner[:3]
                if inner != fill * ((b - a) // 3):
                    return False
        return True

    def wait_repainted(self, timeout=TIMEOUT):
        """Waits until the main window shows what it showed when first drawn
        (with the fill it has now) wherever no dialog covers it; returns the
        capture. If it has not shown the whole picture with no dialog over
        it yet (an error box over a failed first paint), or its size has
        changed since, waits only for it to be drawn, and keeps that as what
        it shows if it shows the shape."""
        if self._drawn is None or self.capture()[0][2:] != self._drawn[0][2:]:
            shot = self.wait_drawn(timeout=timeout)
            self._keep_drawn(shot)
            return shot
        last = [None]

        def repainted():
            covered = [self.outer_geometry(d) for d in self.dialogs()]
            last[0] = self.capture()
            return self.repainted(last[0], covered)
        wait_until(repainted, timeout=timeout,
                   what="the main window to be drawn again where a dialog was")
        return last[0]

    def client_image(self):
        """A screenshot cut to the client area: a function (x, y) -> (r, g, b)
        in client coordinates, with .width and .height."""
        x0, y0, w, h = self.geometry()
        image = self.session.screenshot()

        class Client:
            width, height, path = w, h, image.path

            @staticmethod
            def pixel(x, y):
                return image.pixel(x0 + x, y0 + y)
        return Client
