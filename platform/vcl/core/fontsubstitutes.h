#pragma once

// Faces of Windows that other systems lack, and the installed faces that
// take their place with the same metrics, best first. Both back ends draw a
// missing face in the first of its substitutes that is installed.

#include <span>
#include <string_view>

struct TFontSubstitution
{
    // One face by each of its names.
    std::span<const std::u16string_view> Faces;
    std::span<const std::u16string_view> Substitutes;
};

std::span<const TFontSubstitution> FontSubstitutions();

// The substitutes of a face, compared without regard to the case of ASCII
// letters as face names are; empty for a face that has none.
std::span<const std::u16string_view> FontSubstitutes(std::u16string_view face);
