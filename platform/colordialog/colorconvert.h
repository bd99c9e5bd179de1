#pragma once

// Between the core's colours and Qt's, for the colour dialog.

#include "vcl/core/colorlayouts.h"
#include "vcl/core/colortext.h"
#include "vcl/graphics.h"

#include <QColor>
#include <QString>
#include <cstdint>
#include <optional>

inline QColor ToQColor(TRgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

// Its alpha is dropped.
inline TRgb ToRgb(const QColor &color)
{
    return TRgb{std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())};
}

// The value a custom slot keeps for a colour (a COLORREF), and the colour
// of a slot's value: none for one that is no plain colour.
inline std::uint32_t ColorRefOf(const QColor &color)
{
    return ToColorRef(PackRgb(ToRgb(color)));
}
inline std::optional<QColor> ColorOfRef(std::uint32_t value)
{
    const std::optional<TColor> color = SlotColor(value);
    if (!color)
        return std::nullopt;
    return ToQColor(UnpackRgb(*color));
}

// "#RRGGBB" in capitals; alpha is dropped.
inline QString HexName(const QColor &color)
{
    return QString::fromStdU16String(HexColorText(PackRgb(ToRgb(color))));
}
