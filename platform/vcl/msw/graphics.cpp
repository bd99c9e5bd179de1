// Colours of the user's scheme and the canvas's drawing, on Windows.

#include "vcl/graphics.h"

#include <windows.h>

TColor ColorToRGB(TColor color)
{
    // A scheme colour names its GetSysColor index in the low byte.
    if (color < 0)
        return static_cast<TColor>(GetSysColor(static_cast<int>(color & 0xFF)));
    return color;
}

void TCanvas::FillRect(const TRect &rect, TColor color)
{
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(ColorToRGB(color)));
    ::FillRect(FHandle, &area, brush);
    DeleteObject(brush);
}
