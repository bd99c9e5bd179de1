/*
 * Pairs the identifiers of enumerations and sets with their values. The classes' Publish methods
 * pass these maps to TPublisher, which hands them on with the setter, so that a name in a stored
 * design can be turned into a number. The arrays stay private to this file; other code uses the
 * maps at the end.
 */
#include "vcl/vcltypes.h"

namespace {

// In this and the tables below, an enumerator can be found by name only if it has an entry, so a
// new one must be added here too.
constexpr TIdentMapEntry fontStyles[] = {
    {fsBold, u"fsBold"},
    {fsItalic, u"fsItalic"},
    {fsUnderline, u"fsUnderline"},
    {fsStrikeOut, u"fsStrikeOut"},
};
constexpr TIdentMapEntry anchorKinds[] = {
    {akLeft, u"akLeft"},
    {akTop, u"akTop"},
    {akRight, u"akRight"},
    {akBottom, u"akBottom"},
};
constexpr TIdentMapEntry bevelCuts[] = {
    {bvNone, u"bvNone"},
    {bvLowered, u"bvLowered"},
    {bvRaised, u"bvRaised"},
};
constexpr TIdentMapEntry borderIcons[] = {
    {biSystemMenu, u"biSystemMenu"},
    {biMinimize, u"biMinimize"},
    {biMaximize, u"biMaximize"},
};
constexpr TIdentMapEntry formBorderStyles[] = {
    {bsNone, u"bsNone"},
    {bsSizeable, u"bsSizeable"},
};
constexpr TIdentMapEntry positions[] = {
    {poDesigned, u"poDesigned"},
    {poScreenCenter, u"poScreenCenter"},
    {poMainFormCenter, u"poMainFormCenter"},
};
constexpr TIdentMapEntry colorDialogOptions[] = {
    {cdFullOpen, u"cdFullOpen"}, {cdPreventFullOpen, u"cdPreventFullOpen"},
    {cdShowHelp, u"cdShowHelp"}, {cdSolidColor, u"cdSolidColor"},
    {cdAnyColor, u"cdAnyColor"},
};

} // namespace

// The arrays have static storage, so a map may refer to them for as long as the program runs.
const TIdentMap FontStyleIdents = fontStyles;
const TIdentMap AnchorKindIdents = anchorKinds;
const TIdentMap BevelCutIdents = bevelCuts;
const TIdentMap BorderIconIdents = borderIcons;
const TIdentMap FormBorderStyleIdents = formBorderStyles;
const TIdentMap PositionIdents = positions;
const TIdentMap ColorDialogOptionIdents = colorDialogOptions;
