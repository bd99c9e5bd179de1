/*
 * Converts colours between red, green, blue and hue, saturation, luminosity, and measures the
 * contrast between two colours. RgbToHsl and HslToRgb are plain functions that work with fractions
 * from 0 to 1 and a hue in degrees. HslColor keeps both forms side by side and overwrites only the
 * parts a new colour really determines.
 */
#include "vcl/core/hslcolor.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t Channel(double fraction)
{
    // Clamped first, as a fraction slightly outside the range would wrap round in the byte. 0.5
    // gives 127.5 and so 128.
    return std::uint8_t(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

// One channel of a colour at a place on the hue circle, counted in sixths
// of a turn from where that channel peaks; low and high are the channel's
// least and most. Sixths keep whole degrees exact: 30 degrees is 0.5.
double HueChannel(double low, double high, double sixths)
{
    // One turn is enough, since callers pass -2 to just under 8. The channel rises from 0 to 1,
    // stays at its most until 3, falls until 4 and then stays at its least.
    if (sixths < 0)
        sixths += 6;
    if (sixths >= 6)
        sixths -= 6;
    if (sixths < 1)
        return low + (high - low) * sixths;
    if (sixths < 3)
        return high;
    if (sixths < 4)
        return low + (high - low) * (4 - sixths);
    return low;
}

} // namespace

Hsl RgbToHsl(TRgb rgb)
{
    const double r = rgb.Red / 255.0, g = rgb.Green / 255.0, b = rgb.Blue / 255.0;
    const double most = std::max({r, g, b}), least = std::min({r, g, b});
    const double luminosity = (most + least) / 2;
    const double range = most - least;
    // Equal channels give exactly 0, and the divisions below need a range above it.
    if (range == 0)
        return Hsl{NoHue, 0, luminosity};
    const double saturation =
        luminosity <= 0.5 ? range / (most + least) : range / (2 - most - least);
    double sixths;
    // Red as the most puts the hue around 0; the 6 keeps it from going negative: 255, 0, 128 gives
    // -0.502 + 6, about 330 degrees.
    if (most == r)
        sixths = (g - b) / range + (g < b ? 6 : 0);
    else if (most == g)
        sixths = (b - r) / range + 2;
    else
        sixths = (r - g) / range + 4;
    return Hsl{sixths * 60, saturation, luminosity};
}

TRgb HslToRgb(const Hsl &hsl)
{
    const double s = std::clamp(hsl.saturation, 0.0, 1.0);
    const double l = std::clamp(hsl.luminosity, 0.0, 1.0);
    if (s == 0 || hsl.hue < 0) {
        const std::uint8_t gray = Channel(l);
        return TRgb{gray, gray, gray};
    }
    // Undoes the saturation formula above. Hue 120, saturation 1, luminosity 0.25 give high 0.5
    // and low 0, hence 0, 128, 0.
    const double high = l < 0.5 ? l * (1 + s) : l + s - l * s;
    const double low = 2 * l - high;
    const double sixths = std::fmod(hsl.hue, 360.0) / 60;
    return TRgb{Channel(HueChannel(low, high, sixths + 2)), Channel(HueChannel(low, high, sixths)),
                Channel(HueChannel(low, high, sixths - 2))};
}

int Percent(double fraction)
{
    return int(std::lround(fraction * 100));
}

void HslColor::SetRgb(TRgb rgb)
{
    FRgb = rgb;
    const Hsl hsl = RgbToHsl(rgb);
    // A grey leaves the old hue. Hues between 359 and 360 are held at 359.
    if (hsl.hue != NoHue)
        FHue = std::min(hsl.hue, double(HueMax));
    // Black and white fit any saturation, so the old one stays.
    if (hsl.luminosity > 0 && hsl.luminosity < 1)
        FSaturation = hsl.saturation;
    FLuminosity = hsl.luminosity;
}

void HslColor::SetHsl(double hue, double saturation, double luminosity)
{
    FHue = std::clamp(hue, 0.0, double(HueMax));
    FSaturation = std::clamp(saturation, 0.0, 1.0);
    FLuminosity = std::clamp(luminosity, 0.0, 1.0);
    // Hue and the others are not read back from the rounded bytes, so they do not drift.
    FRgb = HslToRgb(Hsl{FHue, FSaturation, FLuminosity});
}

int HslColor::HueDegrees() const
{
    return int(std::lround(FHue)) % (HueMax + 1);
}

namespace {

// A channel's share of the light, from its sRGB value.
double LinearChannel(std::uint8_t value)
{
    const double v = value / 255.0;
    // The sRGB curve is a straight line near black and a power above it: 10 is on the line, 11 on
    // the curve.
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TRgb rgb)
{
    return 0.2126 * LinearChannel(rgb.Red) + 0.7152 * LinearChannel(rgb.Green) +
           0.0722 * LinearChannel(rgb.Blue);
}

} // namespace

double ContrastRatio(TRgb a, TRgb b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
