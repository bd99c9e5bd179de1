#pragma once

// The colour dialog's palette of basic colours.

#include <QColor>
#include <span>

namespace colorchoice {

struct BasicColor
{
    QRgb rgb;         // 0xRRGGBB
    const char *name; // untranslated, in the dialog's translation context
};

// Six rows of eight: pale, light, pure, dark and very dark shades of eight
// hues, then grays from white to black.
std::span<const BasicColor> BasicColors();

// Where color is in the palette, -1 where it is not; alpha does not count.
int BasicColorIndex(const QColor &color);

} // namespace colorchoice
