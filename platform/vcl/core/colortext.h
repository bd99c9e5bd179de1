#pragma once

// Colours written as text: what a user types or pastes into a colour field,
// and the digits of a stored custom colour.

#include "vcl/graphics.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Hex digits as they are typed, pasted or stored: blanks and line ends
// round them do not count, and "#", "$" or "0x" (in either case) may come
// first. At most eight digits, so that the value fits.
struct HexDigits
{
    std::uint32_t value;
    std::size_t count; // digits read
    bool prefixed;
};
std::optional<HexDigits> ReadHexDigits(std::u16string_view text);

// A colour as a hex field takes it: six digits in the order red, green,
// blue, or after a prefix three, one for each ("#abc" is #AABBCC).
std::optional<TColor> ParseHexColor(std::u16string_view text);

// "#RRGGBB" in capitals, the form the dialog shows.
String HexColorText(TColor color);

// Text without the blanks and line ends round it, by Unicode's reckoning:
// a non-breaking space pasted from a web page counts too.
std::u16string_view TrimBlanks(std::u16string_view text);
