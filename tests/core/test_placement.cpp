// Where windows open: the main window centred on the primary screen's whole
// area and kept inside the virtual desktop, a dialog a third of the way
// down its monitor; divisions truncate toward zero. How they fit: a frame
// moved into a work area only as far as needed, a scroll area no larger
// than its room.

#include "printing.h"
#include "vcl/core/placement.h"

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

TEST_CASE("a frame moved into the work area only as far as needed")
{
    struct Row
    {
        const char *name;
        TRect frame;
        TRect workArea;
        TRect monitor;
        TPoint position;
    };
    const TRect sxga = Bounds(0, 0, 1280, 1024);
    // A panel along the top and one along the left edge.
    const TRect panels = Bounds(40, 30, 1240, 994);
    // A small monitor to the right of a large one.
    const TRect vga = Bounds(1280, 0, 640, 480);
    const TRect aboveLeft = Bounds(-1024, -768, 1024, 768);
    const Row rows[] = {
        {"fits: stays", Bounds(490, 274, 300, 200), sxga, sxga, {490, 274}},
        {"fits exactly at the bottom-right", Bounds(980, 824, 300, 200), sxga, sxga, {980, 824}},
        {"past the right edge: moved left only",
         Bounds(1100, 274, 300, 200),
         sxga,
         sxga,
         {980, 274}},
        {"past the bottom: moved up only", Bounds(490, 900, 300, 200), sxga, sxga, {490, 824}},
        {"left of the work area", Bounds(-30, 10, 300, 200), sxga, sxga, {0, 10}},
        {"wider than the work area: its left edge",
         Bounds(-30, 10, 1400, 200),
         sxga,
         sxga,
         {0, 10}},
        {"taller than the monitor: never above it",
         Bounds(100, -20, 300, 1100),
         sxga,
         sxga,
         {100, 0}},
        {"inside a work area with panels", Bounds(10, 5, 300, 200), panels, sxga, {40, 30}},
        {"second monitor: past the desktop's right edge",
         Bounds(1500, 40, 520, 400),
         vga,
         vga,
         {1400, 40}},
        {"second monitor: too wide, at its left edge",
         Bounds(1300, 40, 700, 400),
         vga,
         vga,
         {1280, 40}},
        {"monitor left of and above the origin",
         Bounds(-300, -100, 400, 300),
         aboveLeft,
         aboveLeft,
         {-400, -300}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(FitInside(row.frame, row.workArea, row.monitor) == row.position);
    }
}

TEST_CASE("a scroll area no larger than its room")
{
    struct Row
    {
        const char *name;
        TSize content;
        TSize room;
        TSize area;
    };
    const Row rows[] = {
        {"fits: its own size", {300, 200}, {800, 600}, {300, 200}},
        {"fits exactly", {300, 200}, {300, 200}, {300, 200}},
        {"too tall: the room's height, a bar's width more", {300, 700}, {800, 600}, {315, 600}},
        {"too wide: the room's width, a bar's height more", {900, 200}, {800, 600}, {800, 215}},
        {"too tall, and the bar makes it too wide", {790, 700}, {800, 600}, {800, 600}},
        {"too wide, and the bar makes it too tall", {900, 590}, {800, 600}, {800, 600}},
        {"too large both ways", {900, 700}, {400, 300}, {400, 300}},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(ScrollAreaSize(row.content, row.room, {15, 15}) == row.area);
    }
}
