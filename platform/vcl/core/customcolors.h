#pragma once

// The colour dialog's custom slots, and the entries that hold them in
// TColorDialog::CustomColors.

#include "vcl/vcltypes.h"

#include <array>
#include <cstdint>
#include <vector>

// Each slot a COLORREF value (red in bits 0-7); UnsetCustomColor marks a slot
// that holds no colour.
constexpr int CustomColorCount = 16;
constexpr std::uint32_t UnsetCustomColor = 0xFFFFFFFF;
using CustomColorSlots = std::array<std::uint32_t, CustomColorCount>;

// Reading takes names in any case, blanks round the parts, an optional "#",
// "$" or "0x" before the digits, and the last valid entry for a slot; an
// entry it cannot read is passed over, and a slot without a valid one is
// unset. Writing gives all 16 entries, unset slots as FFFFFFFF.
CustomColorSlots ReadCustomColors(const std::vector<String> &entries);
std::vector<String> WriteCustomColors(const CustomColorSlots &colors);
