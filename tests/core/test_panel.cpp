// The panel's own paint: bevels in the scheme's highlight and shadow, then
// its colour inside them unless the parent's background shows through. The
// canvas fills with the plain colours the scheme gives.

#include "extctrls.h"
#include "fakebackend.h"
#include "printing.h"

#include <doctest/doctest.h>
#include <vector>

namespace {

// Paints a panel through its fake peer and returns the fills recorded, each a rectangle with its
// colour, in the order painted. FakeFills is shared between cases, so it is emptied first and
// handed back as a copy. The cases compare that list with the expected edges and read the peer's
// Opaque, Invalidations and FullRepaint to see what the panel passed on.
std::vector<FakeFill> paint(TPanel &panel)
{
    FakeFills.clear();
    PeerOf(&panel).Paints();
    return FakeFills;
}

} // namespace

TEST_CASE("a raised bevel, then the colour inside it")
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 10, 6);
    panel.SetColor(clWhite);
    panel.SetParentBackground(false);
    // Rectangles are left, top, right, bottom, the last two exclusive. The order matters where
    // edges meet: the right edge covers the top one at pixel 9,0 and the bottom edge covers the
    // left one at 0,5. What remains inside is 1,1 to 9,5.
    const std::vector<FakeFill> expected{
        {TRect{0, 0, 10, 1}, FakeBtnHighlight}, {TRect{0, 0, 1, 6}, FakeBtnHighlight},
        {TRect{9, 0, 10, 6}, FakeBtnShadow},    {TRect{0, 5, 10, 6}, FakeBtnShadow},
        {TRect{1, 1, 9, 5}, clWhite},
    };
    CHECK(paint(panel) == expected);
    CHECK(PeerOf(&panel).Opaque);
}

TEST_CASE("lowered outside, raised inside, two pixels each")
{
    TPanel panel(nullptr);
    panel.SetBounds(0, 0, 20, 20);
    panel.SetBevelOuter(bvLowered);
    panel.SetBevelInner(bvRaised);
    panel.SetBevelWidth(2);
    // Fills come in rounds of four: top, left, right, bottom. Rounds 0 and 1 are the outer bevel,
    // 2 and 3 the inner. Fill 15 is the bottom edge of round 3, inset by 3 on each side: 3 to 17
    // across, 16 to 17 down.
    const std::vector<FakeFill> fills = paint(panel);
    // Four edges per pixel of depth, two pixels per bevel, nothing inside:
    // the parent's background shows through.
    REQUIRE(fills.size() == 16);
    CHECK(fills[0] == FakeFill{TRect{0, 0, 20, 1}, FakeBtnShadow});
    CHECK(fills[2] == FakeFill{TRect{19, 0, 20, 20}, FakeBtnHighlight});
    CHECK(fills[4] == FakeFill{TRect{1, 1, 19, 2}, FakeBtnShadow});
    CHECK(fills[8] == FakeFill{TRect{2, 2, 18, 3}, FakeBtnHighlight});
    CHECK(fills[15] == FakeFill{TRect{3, 16, 17, 17}, FakeBtnShadow});
    CHECK_FALSE(PeerOf(&panel).Opaque);
}

TEST_CASE("a panel too small for its bevels paints what fits")
{
    struct Row
    {
        const char *name;
        int width;
        int height;
        std::size_t fills;
    };
    // A round is four fills even when its edges overlap, as at 1 by 1. The colour adds a fifth
    // only if something is left inside: 3 by 3 leaves one pixel, 2 by 2 none.
    const Row rows[] = {
        {"one pixel: one round of the bevel, nothing inside", 1, 1, 4},
        {"two pixels: the bevel fills it", 2, 2, 4},
        {"three pixels: one inside", 3, 3, 5},
        {"no size", 0, 0, 0},
        {"a size below zero", -4, 10, 0},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        TPanel panel(nullptr);
        panel.SetBounds(0, 0, row.width, row.height);
        panel.SetParentBackground(false);
        CHECK(paint(panel).size() == row.fills);
    }
}

TEST_CASE("bevel widths below one count as one")
{
    TPanel panel(nullptr);
    panel.SetBevelWidth(0);
    CHECK(panel.BevelWidth() == 1);
}

TEST_CASE("changes that show repaint the panel")
{
    TPanel panel(nullptr);
    // Taken as a starting point, so that repaints asked for during construction do not count.
    const int before = PeerOf(&panel).Invalidations;
    panel.SetBevelOuter(bvNone);
    panel.SetColor(clWhite);
    panel.SetColor(clWhite);
    // Three setter calls but two repaints: setting the same colour again changes nothing.
    CHECK(PeerOf(&panel).Invalidations == before + 2);
    panel.SetFullRepaint(false);
    CHECK_FALSE(PeerOf(&panel).FullRepaint);
}
