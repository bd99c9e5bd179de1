#pragma once

// The fill colour is an ARGB value, the colour dialog works in TColor's
// COLORREF layout: these two bridge them, bit for bit.

#include "gdipapi.h"
#include "graphics.h"

#include <cstdint>

// Drops the alpha byte; the result's top byte is 0.
constexpr TColor ArgbToTColor(ARGB v)
{
    const std::uint32_t red = (v >> 16) & 0xFF;
    const std::uint32_t green = (v >> 8) & 0xFF;
    const std::uint32_t blue = v & 0xFF;
    return static_cast<TColor>(red | (green << 8) | (blue << 16));
}

// Ignores the top byte; the result is always opaque.
constexpr ARGB TColorToArgb(TColor c)
{
    const auto bits = static_cast<std::uint32_t>(c);
    const std::uint32_t red = bits & 0xFF;
    const std::uint32_t green = (bits >> 8) & 0xFF;
    const std::uint32_t blue = (bits >> 16) & 0xFF;
    return (0xFFu << 24) | (red << 16) | (green << 8) | blue;
}
