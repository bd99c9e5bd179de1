#pragma once

// Colours by hue, saturation and luminosity, as a colour dialog defines them.

#include "vcl/graphics.h"

// Hue in degrees, from 0 up to 360 (which is 0 again); saturation and
// luminosity from 0 to 1. A grey has no hue: NoHue.
struct Hsl
{
    double hue;
    double saturation;
    double luminosity;
};
constexpr double NoHue = -1;

// Exact both ways; each part is rounded to the nearest value, halves up.
Hsl RgbToHsl(TRgb rgb);
TRgb HslToRgb(const Hsl &hsl);

// How well text of one colour reads on the other, as WCAG measures it: the
// ratio of their relative luminances, each offset by 0.05, from 1 (the same
// luminance) to 21 (black and white).
double ContrastRatio(TRgb a, TRgb b);

// A fraction from 0 to 1 in whole per cent, rounded.
int Percent(double fraction);

// The colour a colour dialog is choosing, held both as red, green and blue
// and as hue, saturation and luminosity. The two are kept apart so that a
// grey keeps its hue, and black or white its saturation, while the user
// moves through them.
class HslColor
{
public:
    // The largest hue the dialog offers: 360 degrees would be 0 again.
    static constexpr int HueMax = 359;

    // The colour, with the hue and saturation it shows.
    void SetRgb(TRgb rgb);
    // Each part clamped into its range; the colour follows.
    void SetHsl(double hue, double saturation, double luminosity);

    TRgb Rgb() const { return FRgb; }
    double Hue() const { return FHue; }
    double Saturation() const { return FSaturation; }
    double Luminosity() const { return FLuminosity; }

    // As number boxes show them: whole degrees and per cent, rounded.
    int HueDegrees() const;
    int SaturationPercent() const { return Percent(FSaturation); }
    int LuminosityPercent() const { return Percent(FLuminosity); }

private:
    TRgb FRgb;
    double FHue = 0;
    double FSaturation = 0;
    double FLuminosity = 0;
};
