/*
 * Keeps the palette as one constant table and answers two questions about it: what the entries
 * are, and which of them a given color equals. The position in the table is the key both share:
 * the dialog gives swatch i the color and name of entry i, and selects a swatch by the index the
 * lookup returns. Names stay untranslated here and go through tr() when the dialog fills its grid.
 */
#include "colordialog/basiccolors.h"

#include <QtGlobal>
#include <algorithm>
#include <iterator>

namespace colorchoice {

namespace {

// The order matters, since an entry's index is also its swatch number: red opens each of the five
// hue rows, so pure red in the third row is 2 * 8 + 0 = 16. QT_TRANSLATE_NOOP only marks a name
// for extraction and leaves the literal as it is; its context has to match the class whose tr()
// looks the name up.
constexpr BasicColor Palette[] = {
    {0xFFB2B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale red")},
    {0xFFD9B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale orange")},
    {0xFFFFB2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale yellow")},
    {0xB2FFB2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale green")},
    {0xB2FFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale cyan")},
    {0xB2B2FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale blue")},
    {0xD9B2FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale violet")},
    {0xFFB2FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale magenta")},
    {0xFF6666, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light red")},
    {0xFFB266, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light orange")},
    {0xFFFF66, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light yellow")},
    {0x66FF66, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light green")},
    {0x66FFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light cyan")},
    {0x6666FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light blue")},
    {0xB266FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light violet")},
    {0xFF66FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light magenta")},
    {0xFF0000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Red")},
    {0xFF8000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Orange")},
    {0xFFFF00, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Yellow")},
    {0x00FF00, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Green")},
    {0x00FFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Cyan")},
    {0x0000FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Blue")},
    {0x8000FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Violet")},
    {0xFF00FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Magenta")},
    {0xB20000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark red")},
    {0xB25900, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark orange")},
    {0xB2B200, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark yellow")},
    {0x00B200, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark green")},
    {0x00B2B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark cyan")},
    {0x0000B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark blue")},
    {0x5900B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark violet")},
    {0xB200B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark magenta")},
    {0x660000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark red")},
    {0x663300, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark orange")},
    {0x666600, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark yellow")},
    {0x006600, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark green")},
    {0x006666, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark cyan")},
    {0x000066, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark blue")},
    {0x330066, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark violet")},
    {0x660066, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark magenta")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "White")},
    {0xE0E0E0, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 88%")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 75%")},
    {0xA0A0A0, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 63%")},
    {0x808080, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 50%")},
    {0x606060, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 38%")},
    {0x404040, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 25%")},
    {0x000000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Black")},
};
// Stops the build when an entry is added or dropped, but does not notice two that are swapped.
static_assert(std::size(Palette) == 6 * 8);

} // namespace

std::span<const BasicColor> BasicColors()
{
    // The span points into the constant table, which lives as long as the program, so a caller may
    // keep it.
    return Palette;
}

int BasicColorIndex(const QColor &color)
{
    // rgb() fills the alpha byte, which the table leaves at 0: without the mask opaque red,
    // 0xFFFF0000, would not equal 0xFF0000.
    const QRgb wanted = color.rgb() & RGB_MASK;
    const auto found = std::find_if(std::begin(Palette), std::end(Palette),
                                    [wanted](const BasicColor &c) { return c.rgb == wanted; });
    // The distance from the start is the index: black, the last entry, gives 47.
    return found == std::end(Palette) ? -1 : int(found - std::begin(Palette));
}

} // namespace colorchoice
