#pragma once

// The framework's enumerations and sets, known to the meta-object system so
// that a stored design can name their values.

#include <QFlags>
#include <QObject>

namespace Vcl {
Q_NAMESPACE

enum TFontStyle
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TAnchorKind
{
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8
};
Q_DECLARE_FLAGS(TAnchors, TAnchorKind)
Q_FLAG_NS(TAnchors)

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised
};
Q_ENUM_NS(TBevelCut)

enum TBorderIcon
{
    biSystemMenu = 0x1,
    biMinimize = 0x2,
    biMaximize = 0x4
};
Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
Q_FLAG_NS(TBorderIcons)

enum TFormBorderStyle
{
    bsNone,
    bsSizeable
};
Q_ENUM_NS(TFormBorderStyle)

enum TPosition
{
    poDesigned,
    poScreenCenter,
    poMainFormCenter
};
Q_ENUM_NS(TPosition)

enum TColorDialogOption
{
    cdFullOpen = 0x1,
    cdPreventFullOpen = 0x2,
    cdShowHelp = 0x4,
    cdSolidColor = 0x8,
    cdAnyColor = 0x10,
};
Q_DECLARE_FLAGS(TColorDialogOptions, TColorDialogOption)
Q_FLAG_NS(TColorDialogOptions)

} // namespace Vcl

Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TAnchors)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TBorderIcons)
Q_DECLARE_OPERATORS_FOR_FLAGS(Vcl::TColorDialogOptions)

// The framework's names are global, as the program's code expects them.
using Vcl::TAnchorKind;
using Vcl::TAnchors;
using Vcl::TBevelCut;
using Vcl::TBorderIcon;
using Vcl::TBorderIcons;
using Vcl::TColorDialogOption;
using Vcl::TColorDialogOptions;
using Vcl::TFontStyle;
using Vcl::TFontStyles;
using Vcl::TFormBorderStyle;
using Vcl::TPosition;
using enum Vcl::TAnchorKind;
using enum Vcl::TBevelCut;
using enum Vcl::TBorderIcon;
using enum Vcl::TColorDialogOption;
using enum Vcl::TFontStyle;
using enum Vcl::TFormBorderStyle;
using enum Vcl::TPosition;
