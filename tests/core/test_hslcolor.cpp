// The colour dialog's arithmetic: hue, saturation and luminosity, and how
// they are rounded and clamped.

#include "printing.h"
#include "vcl/core/hslcolor.h"

#include <doctest/doctest.h>

// Each row goes in through SetRgb and comes out of the three rounding getters, while Rgb must give
// back the same bytes, so the rounding may touch only the shown numbers.
TEST_CASE("a colour shows its hue, saturation and luminosity rounded")
{
    struct Row
    {
        const char *name;
        TRgb rgb;
        int hue, saturation, luminosity;
    };
    // The half worked through: {0, 1, 8} has hue 240 - 60 * 1/8 = 232.5, shown as 233, and
    // luminosity 8/510 = 1.57%, shown as 2. The hue just short of red is 360 - 60 * 4/255 =
    // 359.06.
    const Row rows[] = {
        {"red", {255, 0, 0}, 0, 100, 50},
        {"yellow", {255, 255, 0}, 60, 100, 50},
        {"green", {0, 255, 0}, 120, 100, 50},
        {"cyan", {0, 255, 255}, 180, 100, 50},
        {"blue", {0, 0, 255}, 240, 100, 50},
        {"magenta", {255, 0, 255}, 300, 100, 50},
        {"dark red", {128, 0, 0}, 0, 100, 25},
        {"a hue just short of red", {255, 0, 4}, 359, 100, 50},
        {"steel blue", {0x33, 0x66, 0x99}, 210, 50, 40},
        {"pale violet", {0xD9, 0xB2, 0xFF}, 270, 100, 85},
        // Rounded, not truncated: these would show 49, 49 and 29.
        {"luminosity 49.8 shows 50", {0xFE, 0, 0}, 0, 100, 50},
        {"saturation 49.8 shows 50", {0xBF, 0x40, 0x40}, 0, 50, 50},
        {"hue 29.9 shows 30", {0xFF, 0x7F, 0}, 30, 100, 50},
        {"a half rounds up", {0, 1, 8}, 233, 100, 2},
        {"white", {255, 255, 255}, 0, 0, 100},
        {"grey 50%", {128, 128, 128}, 0, 0, 50},
        {"black", {0, 0, 0}, 0, 0, 0},
    };
    for (const Row &row : rows) {
        INFO(doctest::String(row.name));
        // A new object for each row: a grey takes over the hue held before it, so a shared one
        // would carry the last hue into the rows that expect 0.
        HslColor color;
        color.SetRgb(row.rgb);
        CHECK(color.Rgb() == row.rgb);
        CHECK(color.HueDegrees() == row.hue);
        CHECK(color.SaturationPercent() == row.saturation);
        CHECK(color.LuminosityPercent() == row.luminosity);
    }
}

TEST_CASE("hue, saturation and luminosity give the colour, clamped into range")
{
    struct Row
    {
        const char *name;
        // Hue is in degrees, but saturation and luminosity are fractions of 1; the shown values
        // below are whole degrees and percents.
        double hue, saturation, luminosity;
        TRgb expected;
        int shownHue, shownSaturation, shownLuminosity;
    };
    // Hues are clamped, not wrapped: 360 and 400 both give 359, and -20 gives 0 rather than 340.
    // The fraction is lost only in what is shown: 358.6 shows 359, yet its blue is 1.4/60 * 255 =
    // 5.95, so 6, where a true 359 gives 4.
    const Row rows[] = {
        {"red", 0, 1, 0.5, {255, 0, 0}, 0, 100, 50},
        {"blue", 240, 1, 0.5, {0, 0, 255}, 240, 100, 50},
        {"orange", 30, 1, 0.5, {255, 128, 0}, 30, 100, 50},
        {"steel blue", 210, 0.5, 0.4, {0x33, 0x66, 0x99}, 210, 50, 40},
        {"dark", 0, 1, 0.25, {128, 0, 0}, 0, 100, 25},
        {"light", 120, 1, 0.75, {128, 255, 128}, 120, 100, 75},
        {"grey", 0, 0, 0.5, {128, 128, 128}, 0, 0, 50},
        {"the largest hue", 359, 1, 0.5, {255, 0, 4}, 359, 100, 50},
        {"a hue past the largest", 400, 1, 0.5, {255, 0, 4}, 359, 100, 50},
        {"a full turn is no hue past it", 360, 1, 0.5, {255, 0, 4}, 359, 100, 50},
        {"a hue below none", -20, 1, 0.5, {255, 0, 0}, 0, 100, 50},
        {"saturation past full", 0, 1.5, 0.5, {255, 0, 0}, 0, 100, 50},
        {"saturation below none", 0, -0.5, 0.5, {128, 128, 128}, 0, 0, 50},
        {"luminosity past white", 0, 1, 1.2, {255, 255, 255}, 0, 100, 100},
        {"luminosity below black", 0, 1, -0.1, {0, 0, 0}, 0, 100, 0},
        {"a fraction of a degree", 358.6, 1, 0.5, {255, 0, 6}, 359, 100, 50},
    };
    for (const Row &row : rows) {
        INFO(doctest::String(row.name));
        HslColor color;
        color.SetHsl(row.hue, row.saturation, row.luminosity);
        CHECK(color.Rgb() == row.expected);
        CHECK(color.HueDegrees() == row.shownHue);
        CHECK(color.SaturationPercent() == row.shownSaturation);
        CHECK(color.LuminosityPercent() == row.shownLuminosity);
    }
}

// A grey has no hue of its own, and black and white have no saturation either, so SetRgb must
// leave those parts as they were. doctest runs the case again from the top for each SUBCASE, so
// each one starts from the blue set here.
TEST_CASE("a grey keeps the hue, and black or white the saturation, held before")
{
    HslColor color;
    color.SetHsl(240, 0.6, 0.5);
    SUBCASE("grey")
    {
        color.SetRgb(TRgb{128, 128, 128});
        CHECK(color.HueDegrees() == 240);
        // Saturation is not kept here: a mid grey does have one, and it is 0.
        CHECK(color.SaturationPercent() == 0);
    }
    SUBCASE("black")
    {
        color.SetRgb(TRgb{0, 0, 0});
        CHECK(color.HueDegrees() == 240);
        CHECK(color.SaturationPercent() == 60);
        CHECK(color.LuminosityPercent() == 0);
    }
    SUBCASE("white")
    {
        color.SetRgb(TRgb{255, 255, 255});
        CHECK(color.HueDegrees() == 240);
        CHECK(color.SaturationPercent() == 60);
        CHECK(color.LuminosityPercent() == 100);
    }
    SUBCASE("and the colour from them again")
    {
        color.SetRgb(TRgb{0, 0, 0});
        // Hue and saturation survived the black, so raising only the luminosity brings the blue
        // back; had they been reset, this would be a grey.
        color.SetHsl(color.Hue(), color.Saturation(), 0.5);
        CHECK(color.Rgb() == HslToRgb(Hsl{240, 0.6, 0.5}));
    }
}

TEST_CASE("every colour comes back from its hue, saturation and luminosity")
{
    // A coarse cube and its neighbours: each channel 0, 1, 127, 128, 254, 255
    // and steps between.
    int failures = 0;
    // Strides 3, 5 and 7 give 86 * 52 * 37 = 165,464 colours. The counters are ints because an
    // 8-bit one would wrap and never reach 256.
    for (int r = 0; r < 256; r += 3)
        for (int g = 0; g < 256; g += 5)
            for (int b = 0; b < 256; b += 7) {
                const TRgb rgb{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b)};
                // The bytes must match exactly, with no tolerance. Misses are counted so that a
                // broken conversion reports one number instead of thousands of failed checks.
                if (!(HslToRgb(RgbToHsl(rgb)) == rgb))
                    ++failures;
            }
    CHECK(failures == 0);
}

TEST_CASE("contrast ratios as WCAG gives them")
{
    struct Case
    {
        const char *what;
        TRgb a, b;
        double ratio;
    };
    // The ratio is (lighter + 0.05) / (darker + 0.05) in relative luminance: white on black is
    // 1.05 / 0.05 = 21, and grey 0x77 has luminance 0.1845, so 1.05 / 0.2345 = 4.478.
    const Case cases[] = {
        {"black on white", {0, 0, 0}, {255, 255, 255}, 21.0},
        {"a colour on itself", {0x12, 0x34, 0x56}, {0x12, 0x34, 0x56}, 1.0},
        {"dark red on a dark grey field", {0xC0, 0, 0}, {0x3D, 0x3D, 0x3D}, 1.675},
        {"dark red on white", {0xC0, 0, 0}, {255, 255, 255}, 6.478},
        {"grey 0x77 on white, just short of 4.5", {0x77, 0x77, 0x77}, {255, 255, 255}, 4.478},
    };
    for (const Case &c : cases) {
        CAPTURE(c.what);
        // The tolerance is relative, about 0.0055 at 4.478, so a result of 4.5 would still fail.
        // Both orders are checked because the ratio must not depend on which colour comes first.
        CHECK(ContrastRatio(c.a, c.b) == doctest::Approx(c.ratio).epsilon(0.001));
        CHECK(ContrastRatio(c.b, c.a) == doctest::Approx(c.ratio).epsilon(0.001));
    }
}
