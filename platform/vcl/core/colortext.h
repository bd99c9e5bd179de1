#pragma once

// Colours as people write them: typed into the colour dialog's hex field,
// pasted or dropped there from another program.

#include "vcl/vcltypes.h"

#include <cstdint>
#include <optional>
#include <string_view>

// The colour a text names, as 0xRRGGBB, or none. It reads
//   #rrggbb and rrggbb, also after "$" or "0x"; #rgb, $rgb and 0xrgb;
//   rgb(200, 16, 32), rgb(78%, 6%, 13%) and hsl(355, 85%, 42%), with commas
//   or blanks between the parts, values past the ends taken as the ends;
//   the CSS colour names (red, rebeccapurple), "transparent" not among them;
// in any case, with blanks round it and inside the brackets, and with digits
// in any script and full-width forms counting as their ASCII counterparts.
// Three hex digits need their prefix: a word such as "bad" is no colour.
std::optional<std::uint32_t> ParseColorText(std::u16string_view text);

// The colour as #RRGGBB, in upper case.
String ColorText(std::uint32_t rgb);
