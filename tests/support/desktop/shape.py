"""What the main window's client area must show, on both builds: the
button's place, the white panel at left 5, top 35 with its bevel, and the
shape on it. One picture for the Linux and the Windows program, and the
places and colours the tests of both use."""

SKY_BLUE = (0x87, 0xCE, 0xEB)
GREEN = (0x00, 0xFF, 0x00)
WHITE = (0xFF, 0xFF, 0xFF)
BLACK = (0x00, 0x00, 0x00)

PANEL = (5, 35)  # the panel's top-left corner in the client area
ELLIPSE_CENTER = (PANEL[0] + 135, PANEL[1] + 85)
BUTTON1_CENTER = (47, 16)  # inside Button1, at left 10, top 4, 75 x 25


def check_client_area(test, image, fill=GREEN):
    """Checks a client area of 334 x 262 (image.pixel(x, y) -> (r, g, b)),
    with subtests named after what each pixel shows."""
    px, py = PANEL
    face = image.pixel(2, 150)
    test.assertNotEqual(face, WHITE)
    # Panel at left 5, top 35, 324 x 222; its bevel's shadow is on the
    # right and bottom edges; outside it the window's face colour.
    for what, (x, y), expected in [
        ("face left of panel", (4, 150), face),
        ("panel left edge", (5, 150), WHITE),
        ("face above panel", (150, 34), face),
        ("panel top edge", (150, 35), WHITE),
        ("face right of panel", (329, 150), face),
        ("face below panel", (150, 257), face),
        ("panel background", (300, 240), WHITE),
        ("fill at the centre of the ellipse", ELLIPSE_CENTER, fill),
        ("outline on the ellipse's left edge", (px + 23, py + 85), SKY_BLUE),
        ("outline on the ellipse's top edge", (px + 135, py + 23), SKY_BLUE),
        ("bounding rectangle, left", (px + 20, py + 10 + 20), BLACK),
        ("bounding rectangle, bottom", (px + 60, py + 20 + 130), BLACK),
        ("bounding rectangle over the outline", (px + 20, py + 85), BLACK),
        ("outside the outline", (px + 12, py + 85), WHITE),
    ]:
        with test.subTest(what):
            test.assertEqual(image.pixel(x, y), expected)
    for what, (x, y) in [("right", (328, 150)), ("bottom", (150, 256))]:
        with test.subTest("bevel shadow, " + what):
            shadow = image.pixel(x, y)
            test.assertLess(sum(shadow), sum(face))
    with test.subTest("button spans x 10 to 84, y 4 to 28"):
        inside = image.pixel(*BUTTON1_CENTER)
        for x, y in [(10, 16), (84, 16), (47, 4), (47, 28)]:
            test.assertNotEqual(image.pixel(x, y), inside, (x, y))
        for x, y in [(9, 16), (85, 16), (47, 3), (47, 29)]:
            test.assertEqual(image.pixel(x, y), face, (x, y))
