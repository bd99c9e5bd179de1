#pragma once

// What each pixel of the shape panel should show, worked out from the
// geometry alone: an ellipse with centre (135, 85) and semi-axes 115 and 65,
// filled; a 13-px band centred on its curve; a 1-px frame on the lines
// x = 20, x = 250, y = 20 and y = 150; under them a white interior with a
// one-pixel raised bevel. A pixel counts by its centre. Where a band edge
// passes within Tolerance of a centre, the rasteriser decides and either
// neighbour is accepted; everywhere else there is one answer.

#include "colorliterals.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ShapeGeometry {

// The shape's own colours, as 0xAARRGGBB: the outline's sky blue, the
// frame's black, the panel's white.
inline constexpr std::uint32_t OutlineColor = ColorLiterals::Argb(0x87, 0xCE, 0xEB);
inline constexpr std::uint32_t FrameColor = ColorLiterals::Argb(0x00, 0x00, 0x00);
inline constexpr std::uint32_t InteriorColor = ColorLiterals::Argb(0xFF, 0xFF, 0xFF);

enum class Region
{
    Fill,
    Band,
    Frame,
    Interior,
    BevelLight,
    BevelDark
};

inline constexpr double CenterX = 135.0;
inline constexpr double CenterY = 85.0;
inline constexpr double SemiAxisX = 115.0;
inline constexpr double SemiAxisY = 65.0;
inline constexpr double HalfBand = 6.5;
inline constexpr int FrameLeft = 20;
inline constexpr int FrameTop = 20;
inline constexpr int FrameRight = 250;
inline constexpr int FrameBottom = 150;

// How far a band edge may stray from a pixel centre before the pixel's
// colour is certain. The stroker follows the curve's offset with Bézier
// pieces that fall up to a quarter pixel short between the axes; a pen
// 1 px off moves each edge by half a pixel, well beyond this.
inline constexpr double Tolerance = 0.3;

// Distance from (x, y), relative to the centre, to the nearest point of the
// curve; negative inside. Robust bisection on the normal's parameter.
inline double SignedDistanceToCurve(double x, double y)
{
    const double a = SemiAxisX, b = SemiAxisY;
    const double px = std::abs(x), py = std::abs(y);
    const bool inside = (px / a) * (px / a) + (py / b) * (py / b) < 1.0;
    double distance;
    if (py == 0.0) {
        const double reach = a * px / (a * a - b * b);
        if (reach < 1.0) {
            const double cx = a * reach, cy = b * std::sqrt(1.0 - reach * reach);
            distance = std::hypot(cx - px, cy);
        } else {
            distance = std::abs(px - a);
        }
    } else if (px == 0.0) {
        distance = std::abs(py - b);
    } else {
        const double z0 = px / a, z1 = py / b;
        const double r0 = (a / b) * (a / b), n0 = r0 * z0;
        const double g = z0 * z0 + z1 * z1 - 1.0;
        double s0 = z1 - 1.0, s1 = g < 0.0 ? 0.0 : std::hypot(n0, z1) - 1.0, s = 0.0;
        for (int i = 0; i < 200; ++i) {
            s = (s0 + s1) / 2.0;
            const double t0 = n0 / (s + r0), t1 = z1 / (s + 1.0);
            const double h = t0 * t0 + t1 * t1 - 1.0;
            if (h > 0.0)
                s0 = s;
            else if (h < 0.0)
                s1 = s;
            else
                break;
        }
        distance = std::hypot(px - r0 * px / (s + r0), py - py / (s + 1.0));
    }
    return inside ? -distance : distance;
}

inline bool OnFrame(int x, int y)
{
    const bool onColumn = (x == FrameLeft || x == FrameRight) && y >= FrameTop && y <= FrameBottom;
    const bool onRow = (y == FrameTop || y == FrameBottom) && x >= FrameLeft && x <= FrameRight;
    return onColumn || onRow;
}

// The framework's panel alone: bevel on the outermost pixels, light at the
// top and left, dark at the right and bottom (the dark lines reach the
// top-right and bottom-left corners), white inside.
inline Region Background(int width, int height, int x, int y)
{
    if (x == width - 1 || y == height - 1)
        return Region::BevelDark;
    if (x == 0 || y == 0)
        return Region::BevelLight;
    return Region::Interior;
}

// What pixel (x, y) of a panel width x height shows. When the rasteriser
// decides, region and alternative are the two acceptable answers;
// otherwise they are the same.
struct Expected
{
    Region region;
    Region alternative;

    bool Accepts(Region r) const { return r == region || r == alternative; }
};

inline Expected PanelPixel(int width, int height, int x, int y)
{
    if (OnFrame(x, y))
        return {Region::Frame, Region::Frame};
    const double d = SignedDistanceToCurve(x + 0.5 - CenterX, y + 0.5 - CenterY);
    const Region beneath = d < 0.0 ? Region::Fill : Background(width, height, x, y);
    const double fromEdge = std::abs(d) - HalfBand;
    if (std::abs(fromEdge) < Tolerance)
        return {Region::Band, beneath};
    return fromEdge < 0.0 ? Expected{Region::Band, Region::Band} : Expected{beneath, beneath};
}

// The colours of the parts that are not fixed, as 0xAARRGGBB: the fill and
// the bevel's two.
struct PanelColors
{
    std::uint32_t fill;
    std::uint32_t light;
    std::uint32_t dark;
};

inline std::uint32_t ColorOf(Region region, const PanelColors &colors)
{
    switch (region) {
    case Region::Fill:
        return colors.fill;
    case Region::Band:
        return OutlineColor;
    case Region::Frame:
        return FrameColor;
    case Region::Interior:
        return InteriorColor;
    case Region::BevelLight:
        return colors.light;
    case Region::BevelDark:
        return colors.dark;
    }
    return 0;
}

} // namespace ShapeGeometry
