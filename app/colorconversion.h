#pragma once

// The fill colour is an ARGB value, the colour dialog works in TColor's
// COLORREF layout: these two bridge them, bit for bit.

#include "gdipapi.h"
#include "graphics.h"

#include <cstdint>

// Drops the alpha byte; the result's top byte is 0.
constexpr TColor ArgbToTColor(ARGB v)
{
    return PackRgb(TRgb{std::uint8_t(v >> 16), std::uint8_t(v >> 8), std::uint8_t(v)});
}

// Ignores the top byte; the result is always opaque.
constexpr ARGB TColorToArgb(TColor c)
{
    const TRgb rgb = UnpackRgb(c);
    return 0xFF000000u | ARGB(rgb.Red) << 16 | ARGB(rgb.Green) << 8 | ARGB(rgb.Blue);
}
