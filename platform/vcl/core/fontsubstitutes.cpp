/*
 * Holds a table of font faces with the faces that can stand in for them, and looks up the
 * substitutes by any name of a face.
 */
#include "vcl/core/fontsubstitutes.h"

#include "vcl/sysutils.h"

#include <algorithm>

namespace {

// The Japanese proportional gothic, by its Japanese and its English name.
constexpr std::u16string_view gothicFaces[] = {u"ＭＳ Ｐゴシック", u"MS PGothic"};
constexpr std::u16string_view gothicSubstitutes[] = {u"IPAPGothic",         u"IPA Pゴシック",
                                                     u"VL PGothic",         u"Noto Sans CJK JP",
                                                     u"Source Han Sans JP", u"Droid Sans Japanese"};

// The spans point to the arrays above, which last as long as the program, so results stay valid
// for callers.
constexpr TFontSubstitution substitutions[] = {{gothicFaces, gothicSubstitutes}};

} // namespace

std::span<const TFontSubstitution> FontSubstitutions()
{
    return substitutions;
}

std::span<const std::u16string_view> FontSubstitutes(std::u16string_view face)
{
    for (const TFontSubstitution &entry : substitutions) {
        if (std::any_of(entry.Faces.begin(), entry.Faces.end(),
                        [face](std::u16string_view name) { return SameText(name, face); }))
            return entry.Substitutes;
    }
    // A face without an entry gets an empty span.
    return {};
}
