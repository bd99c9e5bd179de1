#pragma once

// Colours written as text: what a user types, pastes or drops into a colour
// field, and the digits of a stored custom colour.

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

// A colour as users type, paste or drop it, or none. It reads
//   six hex digits in the order red, green, blue, also after "#", "$" or
//   "0x", and three after a prefix, one for each ("#abc" is #AABBCC);
//   rgb(200, 16, 32), rgb(78%, 6%, 13%) and hsl(355, 85%, 42%), with commas
//   or blanks between the parts, values past the ends taken as the ends;
//   the hue an angle of any size, in degrees unless deg, grad, rad or turn
//   follows it;
//   the CSS colour names (red, rebeccapurple), "transparent" not among them;
// in any case, with blanks round it and inside the brackets, and with digits
// of any script and full-width forms counting as their ASCII counterparts.
// Three digits need their prefix: a word such as "bad" is no colour. A text
// longer than MaxColorTextLength is none either.
std::optional<TColor> ParseColorText(std::u16string_view text);

// Room for any colour text a person writes, blanks and long numbers
// included; what is longer is refused unread.
constexpr std::size_t MaxColorTextLength = 4096;

// "#RRGGBB" in capitals, the form the dialog shows.
String HexColorText(TColor color);

// Text without the blanks and line ends round it, by Unicode's reckoning:
// a non-breaking space pasted from a web page counts too.
std::u16string_view TrimBlanks(std::u16string_view text);
