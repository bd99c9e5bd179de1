#pragma once

// Colour literals in the layout they are written for, from their red, green
// and blue parts, so that a test never spells a colour in one layout where
// another is meant. Written apart from the framework's own conversions, so
// that a test of those compares them with an independent answer. QColor and
// QRgb literals use Qt's own: QColor(r, g, b) and qRgb(r, g, b).

#include <cstdint>

namespace ColorLiterals {

// ARGB, the drawing layer's 0xAARRGGBB, opaque; QRgb has the same layout.
constexpr std::uint32_t Argb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return 0xFF000000u | std::uint32_t(red) << 16 | std::uint32_t(green) << 8 | blue;
}

// The same with an alpha other than opaque.
constexpr std::uint32_t Argb(std::uint8_t alpha, std::uint8_t red, std::uint8_t green,
                             std::uint8_t blue)
{
    return std::uint32_t(alpha) << 24 | (Argb(red, green, blue) & 0xFFFFFF);
}

// TColor, COLORREF signed: red in the low byte.
constexpr std::int32_t ColorRef(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return std::int32_t(red) | std::int32_t(green) << 8 | std::int32_t(blue) << 16;
}

// COLORREF unsigned, as Win32 and the custom colour slots hold it.
constexpr std::uint32_t ColorRefValue(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return std::uint32_t(ColorRef(red, green, blue));
}

} // namespace ColorLiterals
