#pragma once

// Where a colour crosses from one layout to another inside the framework,
// without Qt. The layouts:
//   TColor     COLORREF, signed: red in bits 0-7, green 8-15, blue 16-23;
//              negative for a colour of the user's scheme. PackRgb and
//              UnpackRgb (graphics.h) join and split its parts.
//   COLORREF   the same bits unsigned, as Win32 and the custom slots hold
//              them; a slot above 0xFFFFFF holds no colour.
//   0xRRGGBB   the order of hex text and of the CSS names: red high.
// The drawing layer's ARGB (0xAARRGGBB) meets TColor only in the program's
// own code; QColor crosses in vcl/qt/convert.h.

#include "vcl/graphics.h"

#include <cstdint>
#include <optional>

// The top byte is ignored.
constexpr TColor ColorFromRrggbb(std::uint32_t value)
{
    return PackRgb(TRgb{std::uint8_t(value >> 16 & 0xFF), std::uint8_t(value >> 8 & 0xFF),
                        std::uint8_t(value & 0xFF)});
}

// Bit for bit.
constexpr std::uint32_t ToColorRef(TColor color)
{
    return static_cast<std::uint32_t>(color);
}

// The plain colour; the top byte is dropped.
constexpr TColor ColorFromColorRef(std::uint32_t colorRef)
{
    return static_cast<TColor>(colorRef & 0xFFFFFF);
}

// The colour a custom slot holds, or none where it is unset.
constexpr std::optional<TColor> SlotColor(std::uint32_t slot)
{
    if (slot > 0xFFFFFF)
        return std::nullopt;
    return static_cast<TColor>(slot);
}
