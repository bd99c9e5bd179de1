// Colours of the user's scheme and the canvas's filling, on Windows.

#include "vcl/core/backend.h"
#include "vcl/core/colorlayouts.h"

#include <windows.h>

TColor SystemColorToRGB(TColor color)
{
    // A scheme colour names its GetSysColor index in the low byte.
    return ColorFromColorRef(GetSysColor(static_cast<int>(color & 0xFF)));
}

void FillSolidRect(HDC dc, const TRect &rect, TColor color)
{
    const RECT area{rect.Left, rect.Top, rect.Right, rect.Bottom};
    HBRUSH brush = CreateSolidBrush(ToColorRef(color));
    FillRect(dc, &area, brush);
    DeleteObject(brush);
}
