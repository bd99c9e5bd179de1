// The shape panel on the Windows build, as its window shows it: held to
// shapegeometry.h, and a repaint of part of the panel the same as a repaint
// of all of it.

#include "forms.h"
#include "gdipobj.h"
#include "mypanel.h"
#include "shapegeometry.h"
#include "testsurface.h"
#include "vcl/msw/peer.h"

#include <cmath>
#include <cstdio>
#include <doctest/doctest.h>
#include <string>
#include <vector>

namespace {

constexpr ARGB Green = ColorLiterals::Argb(0x00, 0xFF, 0x00);
constexpr int Width = 324;
constexpr int Height = 222;

// The system's colours as ARGB, alpha 0xFF.
ARGB SystemColor(int index)
{
    const COLORREF c = GetSysColor(index);
    return ColorLiterals::Argb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// The panel's colours: the fill and the scheme's bevel colours.
ARGB ColorOf(ShapeGeometry::Region region)
{
    static const ShapeGeometry::PanelColors colors{Green, SystemColor(COLOR_BTNHIGHLIGHT),
                                                   SystemColor(COLOR_BTNSHADOW)};
    return ShapeGeometry::ColorOf(region, colors);
}

// The panel as the main window sets it up, on a form of its own, shown
// and painted.
class Shown
{
public:
    Shown()
    {
        panel = new TMyPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(0, 0, Width, Height);
        panel->SetColor(clWhite);
        panel->SetParentBackground(false);
        panel->SetDoubleBuffered(true);
        panel->FBrushColor = Green;
        form.SetClientWidth(Width);
        form.SetClientHeight(Height);
        form.Show();
        window = static_cast<TWinPeer *>(panel->Peer())->Handle();
        UpdateWindow(static_cast<TWinPeer *>(form.Peer())->Handle());
        UpdateWindow(window);
    }

    // What the panel's window shows now.
    std::vector<ARGB> Pixels() const
    {
        const TestSurface copy(Width, Height);
        HDC screen = GetDC(window);
        BitBlt(copy.Handle(), 0, 0, Width, Height, screen, 0, 0, SRCCOPY);
        ReleaseDC(window, screen);
        std::vector<ARGB> pixels;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                pixels.push_back(copy.Pixel(x, y));
        return pixels;
    }

    GdiplusScope gdiplus;
    TForm form{nullptr};
    TMyPanel *panel = nullptr;
    HWND window = nullptr;
};

std::string Hex(ARGB color)
{
    char text[12];
    std::snprintf(text, sizeof(text), "%08lx", static_cast<unsigned long>(color));
    return text;
}

// gdiplus.dll strokes the curve with straight pieces, so its band edges
// stray from the true ones by up to 1.5 px; it decides what lies within this
// reach of them.
constexpr double Reach = 2.0;

// The pixels clear of the band's edges that show a colour the geometry
// does not allow there: how many, and the first few as "x,y is C".
std::string OffTheGeometry(const std::vector<ARGB> &pixels)
{
    int count = 0;
    std::string first;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            const double d = ShapeGeometry::SignedDistanceToCurve(x + 0.5 - ShapeGeometry::CenterX,
                                                                  y + 0.5 - ShapeGeometry::CenterY);
            const bool nearEdge = std::abs(std::abs(d) - ShapeGeometry::HalfBand) < Reach;
            // Strokes of straight pieces leave seams in the band itself.
            const bool inBand = std::abs(d) < ShapeGeometry::HalfBand;
            if (!ShapeGeometry::OnFrame(x, y) && (nearEdge || inBand))
                continue;
            const auto expected = ShapeGeometry::PanelPixel(Width, Height, x, y);
            const ARGB got = pixels[std::size_t(y * Width + x)];
            if (got == ColorOf(expected.region) || got == ColorOf(expected.alternative))
                continue;
            if (++count <= 8)
                first += std::to_string(x) + "," + std::to_string(y) + " is " + Hex(got) + "; ";
        }
    }
    return count ? std::to_string(count) + " pixels off the geometry: " + first : std::string();
}

// How much wider than the geometry's the band is on average, in pixels: the
// difference in its area over the curve's length.
double BandWidthError(const std::vector<ARGB> &pixels)
{
    double expected = 0;
    int got = 0;
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (ShapeGeometry::OnFrame(x, y))
                continue;
            const auto e = ShapeGeometry::PanelPixel(Width, Height, x, y);
            expected += (e.region == ShapeGeometry::Region::Band ? 0.5 : 0) +
                        (e.alternative == ShapeGeometry::Region::Band ? 0.5 : 0);
            got += pixels[std::size_t(y * Width + x)] == ColorOf(ShapeGeometry::Region::Band);
        }
    }
    // Ramanujan's approximation of the ellipse's perimeter.
    const double a = ShapeGeometry::SemiAxisX, b = ShapeGeometry::SemiAxisY;
    const double length = 3.14159265358979 * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b)));
    return (got - expected) / length;
}

} // namespace

TEST_CASE("the panel's window shows the shape where the geometry puts it")
{
    const Shown shown;
    const std::vector<ARGB> pixels = shown.Pixels();
    // Fill, frame, bevel and white interior, pixel for pixel.
    CHECK(OffTheGeometry(pixels) == "");
    // The band, 13 px wide: a pen one pixel off changes this by one. Wine's
    // gdiplus.dll draws it 0.4 px wider on average.
    const double widthError = BandWidthError(pixels);
    CAPTURE(widthError);
    CHECK(widthError > -0.5);
    CHECK(widthError < 1.0);
    // Nothing but the colours of the shape and the panel.
    int stray = 0;
    for (ARGB color : pixels) {
        using ShapeGeometry::Region;
        bool known = false;
        for (Region r : {Region::Fill, Region::Band, Region::Frame, Region::Interior,
                         Region::BevelLight, Region::BevelDark})
            known = known || color == ColorOf(r);
        stray += !known;
    }
    CHECK(stray == 0);
}

TEST_CASE("a repaint of part of the panel shows what a full repaint does")
{
    const Shown shown;
    InvalidateRect(shown.window, nullptr, FALSE);
    UpdateWindow(shown.window);
    const std::vector<ARGB> full = shown.Pixels();
    REQUIRE(OffTheGeometry(full) == "");

    struct Row
    {
        const char *name;
        RECT area;
    };
    const Row rows[] = {
        {"across the band at the top right", {180, 10, 260, 60}},
        {"inside the fill", {100, 60, 170, 110}},
        {"the frame's bottom left corner", {10, 140, 40, 165}},
        {"the bevel at the bottom right", {Width - 30, Height - 20, Width, Height}},
        {"one pixel of the band", {135, 16, 136, 17}},
    };
    const HBRUSH magenta = CreateSolidBrush(RGB(0xFF, 0x00, 0xFF));
    for (const Row &row : rows) {
        const std::string where = row.name;
        CAPTURE(where);
        // Paint over the area by hand, so that only a repaint brings it back.
        HDC screen = GetDC(shown.window);
        FillRect(screen, &row.area, magenta);
        ReleaseDC(shown.window, screen);
        InvalidateRect(shown.window, &row.area, FALSE);
        UpdateWindow(shown.window);
        const std::vector<ARGB> partial = shown.Pixels();
        int differing = 0;
        for (std::size_t i = 0; i < full.size(); ++i)
            differing += partial[i] != full[i];
        CHECK(differing == 0);
    }
    DeleteObject(magenta);
}
