// Colours of the user's scheme and the canvas's filling, on Qt.

#include "vcl/core/backend.h"
#include "vcl/qt/convert.h"

#include <QPainter>

TColor SystemColorToRGB(TColor color)
{
    return QColorToColor(ColorToQColor(color));
}

void FillSolidRect(HDC dc, const TRect &rect, TColor color)
{
    if (dc)
        dc->fillRect(ToQRect(rect), ColorToQColor(color));
}
