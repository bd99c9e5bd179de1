// What the tests of both builds rely on in the flat interface: calls while
// the library is down are refused and counted, objects are counted until
// deleted, and one paint through the wrappers draws the shape and leaves
// nothing behind. On Windows this runs against gdiplus.dll itself.

#include "gdipapi.h"
#include "gdipobj.h"
#include "shapegeometry.h"
#include "testsurface.h"

#include <doctest/doctest.h>
#include <memory>
#include <vector>

namespace {

using ColorLiterals::Argb;
using ShapeGeometry::FrameColor;
using ShapeGeometry::InteriorColor;
using ShapeGeometry::OutlineColor;

constexpr ARGB Green = Argb(0x00, 0xFF, 0x00);
constexpr ARGB Red = Argb(0xFF, 0x00, 0x00);
// Any colour will do where the colour is not the point.
constexpr ARGB Black = Argb(0x00, 0x00, 0x00);

// Plain pointers with no destructor: a copy shares the same objects, and the test has to release
// them itself, through FreeHandles or the delete calls.
struct Handles
{
    GpGraphics *graphics = nullptr;
    GpPen *pen = nullptr;
    GpBrush *brush = nullptr;
};

// Keeps the library up for one test. Tests declare it after the surface, so it goes down while the
// device context still exists.
struct Running
{
    Running()
    {
        const GdiplusStartupInput input;
        // REQUIRE throws on failure, and the destructor of a half-built object does not run, so a
        // failed startup is not paired with a shutdown.
        REQUIRE(GdiplusStartup(&token, &input, nullptr) == Ok);
    }
    ~Running() { GdiplusShutdown(token); }
    // Takes the library down in the middle of a test. Zeroing the token keeps the destructor from
    // passing one that is already spent.
    void Stop()
    {
        GdiplusShutdown(token);
        token = 0;
    }
    ULONG_PTR token = 0;
};

// Needs the library up, and leaves three live objects behind: the number the tests count down
// from.
Handles MakeHandles(const TestSurface &surface)
{
    Handles h;
    REQUIRE(GdipCreateFromHDC(surface.Handle(), &h.graphics) == Ok);
    REQUIRE(GdipCreatePen1(OutlineColor, 13.0f, UnitWorld, &h.pen) == Ok);
    REQUIRE(GdipCreateSolidFill(Green, &h.brush) == Ok);
    return h;
}

// Ignores the statuses, because it is called after the library has gone down.
void FreeHandles(const Handles &h)
{
    GdipDeletePen(h.pen);
    GdipDeleteBrush(h.brush);
    GdipDeleteGraphics(h.graphics);
}

// The panel's paint, as the wrappers make it.
void PaintShape(HDC hdc, ARGB fill)
{
    auto pen = std::make_unique<TGPPen>(OutlineColor, 13.0f, UnitWorld);
    auto brush = std::make_unique<TGPSolidBrush>(fill);
    // Reaches from (20, 20) to (250, 150), which puts the ellipse's centre at (135, 85) with
    // semi-axes 115 and 65.
    const TGPRect rect = MakeRect(20, 20, 230, 130);
    // Made last and so destroyed first, before the brush and pen it draws with.
    auto graphics = std::make_unique<TGPGraphics>(hdc);
    CHECK(graphics->FillEllipse(brush.get(), rect) == Ok);
    // Has to follow the fill: the 13-px pen is centred on the curve, so its inner 6.5 px lie over
    // the filled area.
    CHECK(graphics->DrawEllipse(pen.get(), rect) == Ok);
    // The same pen serves for the frame, so it may change only once the ellipse is drawn. The
    // frame comes last to show over the band.
    pen->SetColor(FrameColor);
    pen->SetWidth(1.0f);
    CHECK(graphics->DrawRectangle(pen.get(), rect) == Ok);
}

} // namespace

TEST_CASE("calls made while the library is down are refused, counted and draw nothing")
{
    const TestSurface surface(32, 32);
    Running library;
    // Made while the library is up, so that the refusals below come from the library's state and
    // not from null handles.
    const Handles h = MakeHandles(surface);
    library.Stop();
    REQUIRE_FALSE(GdiplusDiagnostics::IsRunning());

    struct Row
    {
        const char *name;
        // Lambdas without captures convert to this plain function pointer, so a row gets all it
        // works on through the arguments.
        GpStatus (*call)(const Handles &, HDC);
    };
    const Row rows[] = {
        {"create graphics",
         [](const Handles &, HDC hdc) {
             GpGraphics *g = nullptr;
             const GpStatus s = GdipCreateFromHDC(hdc, &g);
             CHECK(g == nullptr);
             return s;
         }},
        {"create pen",
         [](const Handles &, HDC) {
             GpPen *p = nullptr;
             const GpStatus s = GdipCreatePen1(Black, 1.0f, UnitWorld, &p);
             CHECK(p == nullptr);
             return s;
         }},
        {"create brush",
         [](const Handles &, HDC) {
             GpSolidFill *b = nullptr;
             const GpStatus s = GdipCreateSolidFill(Black, &b);
             CHECK(b == nullptr);
             return s;
         }},
        {"set pen colour", [](const Handles &h, HDC) { return GdipSetPenColor(h.pen, Black); }},
        {"set pen width", [](const Handles &h, HDC) { return GdipSetPenWidth(h.pen, 3.0f); }},
        {"fill ellipse",
         [](const Handles &h, HDC) { return GdipFillEllipseI(h.graphics, h.brush, 0, 0, 32, 32); }},
        {"draw ellipse",
         [](const Handles &h, HDC) { return GdipDrawEllipseI(h.graphics, h.pen, 0, 0, 32, 32); }},
        {"draw rectangle",
         [](const Handles &h, HDC) { return GdipDrawRectangleI(h.graphics, h.pen, 4, 4, 8, 8); }},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        // Read again for each row, because the counter runs on and each call must add exactly one.
        const int refused = GdiplusDiagnostics::RefusedCallCount();
        CHECK(row.call(h, surface.Handle()) == GdiplusNotInitialized);
        CHECK(GdiplusDiagnostics::RefusedCallCount() == refused + 1);
        // Still the three from MakeHandles: a refused create adds nothing, and the shutdown alone
        // takes nothing off the count.
        CHECK(GdiplusDiagnostics::LiveObjectCount() == 3);
    }
    // (16, 16) is the middle of the refused ellipse and (4, 8) lies on the left side of the
    // refused rectangle, so a call that drew after all would show here.
    CHECK(surface.Pixel(16, 16) == InteriorColor);
    CHECK(surface.Pixel(4, 8) == InteriorColor);

    // The objects went with the library: deleting them now only forgets them.
    FreeHandles(h);
    CHECK(GdiplusDiagnostics::LiveObjectCount() == 0);
}

TEST_CASE("objects are counted until they are deleted")
{
    const TestSurface surface(8, 8);
    Running library;
    REQUIRE(GdiplusDiagnostics::LiveObjectCount() == 0);
    const Handles h = MakeHandles(surface);
    CHECK(GdiplusDiagnostics::LiveObjectCount() == 3);
    CHECK(GdipDeletePen(h.pen) == Ok);
    CHECK(GdipDeleteBrush(h.brush) == Ok);
    CHECK(GdiplusDiagnostics::LiveObjectCount() == 1);
    CHECK(GdipDeleteGraphics(h.graphics) == Ok);
    CHECK(GdiplusDiagnostics::LiveObjectCount() == 0);
}

TEST_CASE("the kinds of the last deletions are kept in the order they went")
{
    using GdiplusDiagnostics::DeletionsKept;
    using Kind = GdiplusDiagnostics::TObjectKind;
    const TestSurface surface(8, 8);
    Running library;
    const Handles h = MakeHandles(surface);
    // Neither the order of creation (graphics, pen, brush) nor its reverse, so the list can match
    // only by following the deletions.
    CHECK(GdipDeleteGraphics(h.graphics) == Ok);
    CHECK(GdipDeleteBrush(h.brush) == Ok);
    CHECK(GdipDeletePen(h.pen) == Ok);
    std::vector<Kind> kinds = GdiplusDiagnostics::RecentDeletions();
    // The list may begin with deletions from earlier tests, so only its last three entries are
    // compared.
    REQUIRE(kinds.size() >= 3);
    CHECK(std::vector<Kind>(kinds.end() - 3, kinds.end()) ==
          std::vector<Kind>{Kind::Graphics, Kind::Brush, Kind::Pen});

    // A long run keeps only the last few.
    for (int i = 0; i < DeletionsKept; ++i) {
        GpPen *pen = nullptr;
        REQUIRE(GdipCreatePen1(Black, 1.0f, UnitWorld, &pen) == Ok);
        CHECK(GdipDeletePen(pen) == Ok);
    }
    kinds = GdiplusDiagnostics::RecentDeletions();
    // Full and all pens: the graphics and brush deleted above have been pushed out.
    CHECK(kinds == std::vector<Kind>(DeletionsKept, Kind::Pen));
}

TEST_CASE("a paint that leaves an object unreleased is seen")
{
    const TestSurface surface(8, 8);
    Running library;
    auto *leaked = new TGPPen(Black, 1.0f);
    {
        TGPSolidBrush brush(Green);
        TGPGraphics graphics(surface.Handle());
        graphics.FillEllipse(&brush, MakeRect(0, 0, 8, 8));
    }
    // The brush and graphics ended with the block, so the one object left is the pen.
    CHECK(GdiplusDiagnostics::LiveObjectCount() == 1);
    delete leaked;
    CHECK(GdiplusDiagnostics::LiveObjectCount() == 0);
}

TEST_CASE("one paint through the wrappers draws the shape and releases all it made")
{
    const TestSurface surface(270, 170);
    {
        GdiplusScope library;
        REQUIRE(GdiplusDiagnostics::IsRunning());
        PaintShape(surface.Handle(), Red);
        // Asked while the library is still up: the wrappers have to release their objects on
        // leaving PaintShape, not at shutdown.
        CHECK(GdiplusDiagnostics::LiveObjectCount() == 0);
    }
    CHECK_FALSE(GdiplusDiagnostics::IsRunning());

    // The band reaches 6.5 px to each side of the curve. At the left it covers 13.5 to 26.5, so x
    // = 17 is band and x = 10 background; at the bottom it covers 143.5 to 156.5, so 145 and 154
    // are band on either side of the frame at 150.
    struct Probe
    {
        const char *where;
        int x, y;
        ARGB color;
    };
    // Points well away from every edge the rasteriser decides.
    const Probe probes[] = {
        {"centre: fill", 135, 85, Red},
        {"inside the band's inner edge: fill", 135, 40, Red},
        {"band at the left", 17, 85, OutlineColor},
        {"band at the bottom", 135, 145, OutlineColor},
        {"band outside the frame", 135, 154, OutlineColor},
        {"frame's corner inside the band's reach", 20, 30, FrameColor},
        {"frame's top, clear of the band", 40, 20, FrameColor},
        {"between frame and ellipse", 30, 30, InteriorColor},
        {"outside the band", 10, 85, InteriorColor},
        {"outside the shape", 262, 160, InteriorColor},
    };
    for (const Probe &probe : probes) {
        INFO(probe.where);
        CHECK(surface.Pixel(probe.x, probe.y) == probe.color);
    }
}
