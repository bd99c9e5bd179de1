// Where windows open: the main window centred on the primary screen's whole
// area and kept inside the virtual desktop, a dialog a third of the way
// down its monitor; divisions truncate toward zero.

#include "placement.h"
#include "printing.h"

#include <doctest/doctest.h>

TEST_CASE("a window centred on the primary screen, kept inside the desktop")
{
    struct Row
    {
        const char *name;
        TRect primary;
        TRect desktop;
        TSize window;
        TPoint position;
    };
    const TRect fullHd = Bounds(0, 0, 1920, 1080);
    // A monitor left of and above the primary: the desktop starts at
    // negative coordinates, so a window larger than the primary screen may
    // start there too, and negative halves truncate toward zero.
    const TRect around = Bounds(-1280, -600, 3200, 1680);
    const Row rows[] = {
        {"even differences", fullHd, fullHd, {350, 300}, {785, 390}},
        {"odd differences truncate", fullHd, fullHd, {351, 301}, {784, 389}},
        {"window as large as the screen", fullHd, fullHd, {1920, 1080}, {0, 0}},
        {"screen smaller than the window: top-left of the desktop",
         Bounds(0, 0, 300, 200),
         Bounds(0, 0, 300, 200),
         {350, 301},
         {0, 0}},
        {"negative odd differences truncate toward zero", fullHd, around, {1971, 1181}, {-25, -50}},
        {"negative even differences", fullHd, around, {2000, 1200}, {-40, -60}},
        {"clamped to a desktop left of the primary",
         fullHd,
         Bounds(-1280, 0, 3200, 1080),
         {5000, 1200},
         {-1280, 0}},
        {"fits: a monitor left of the primary changes nothing",
         fullHd,
         Bounds(-1280, 0, 3200, 1080),
         {350, 301},
         {785, 389}},
        // A primary screen that does not start at 0,0 centres on itself.
        {"primary right of another monitor",
         Bounds(1280, 0, 1920, 1080),
         Bounds(0, 0, 3200, 1080),
         {350, 301},
         {2065, 389}},
        {"primary right of another monitor, window wider than it",
         Bounds(1280, 0, 1920, 1080),
         Bounds(0, 0, 3200, 1080),
         {2001, 300},
         {1240, 390}},
        {"primary below another monitor, window taller than the desktop",
         Bounds(0, 1024, 1280, 1024),
         Bounds(0, 0, 1280, 2048),
         {300, 5001},
         {490, 0}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(ScreenCenteredPosition(row.primary, row.desktop, row.window) == row.position);
    }
}

TEST_CASE("a dialog centred across its monitor, a third of the free height down")
{
    struct Row
    {
        const char *name;
        TRect monitor;
        TSize outer;
        TPoint expected;
    };
    const Row rows[] = {
        {"primary at the origin", Bounds(0, 0, 1280, 1024), {300, 200}, {490, 274}},
        {"divisions truncate", Bounds(0, 0, 1280, 1024), {231, 353}, {524, 223}},
        {"second monitor to the right", Bounds(1280, 0, 1920, 1080), {524, 396}, {1280 + 698, 228}},
        {"monitor above and left of the origin",
         Bounds(-1024, -768, 1024, 768),
         {231, 353},
         {-1024 + 396, -768 + 138}},
        {"dialog larger than the monitor: toward zero",
         Bounds(0, 0, 640, 480),
         {701, 500},
         {-30, -6}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(DialogPosition(row.monitor, row.outer) == row.expected);
    }
}

TEST_CASE("a window centred over another's frame")
{
    CHECK(CenteredOver(Bounds(100, 50, 400, 300), {200, 101}) == TPoint{200, 149});
    // Larger than the frame it centres over: it starts before it.
    CHECK(CenteredOver(Bounds(100, 50, 400, 300), {601, 300}) == TPoint{0, 50});
    CHECK(CenteredOver(Bounds(-500, -400, 100, 100), {301, 301}) == TPoint{-600, -500});
}
