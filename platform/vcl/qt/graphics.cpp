// Colours of the user's scheme and the canvas's drawing, on Qt.

#include "vcl/graphics.h"

#include "vcl/qt/convert.h"

#include <QPainter>

TColor ColorToRGB(TColor color)
{
    if (color >= 0)
        return color;
    return QColorToColor(ColorToQColor(color));
}

void TCanvas::FillRect(const TRect &rect, TColor color)
{
    if (FHandle)
        FHandle->fillRect(ToQRect(rect), ColorToQColor(color));
}
