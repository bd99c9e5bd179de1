/*
 * Draws over the base panel's output from back to front: the fill, a 13-wide outline, then a
 * 1-wide rectangle made by restyling the same pen.
 */
#include "mypanel.h"

#include "gdipobj.h"

#include <memory>

void TMyPanel::Paint()
{
    TPanel::Paint();

    auto pen = std::make_unique<TGPPen>(0xFF87CEEB, 13.0f, UnitWorld);
    auto brush = std::make_unique<TGPSolidBrush>(FBrushColor);
    // Position and size, so the ellipse's centre is (135, 85).
    const TGPRect rect = MakeRect(20, 20, 230, 130);
    auto graphics = std::make_unique<TGPGraphics>(Canvas()->Handle());

    graphics->FillEllipse(brush.get(), rect);
    graphics->DrawEllipse(pen.get(), rect);
    pen->SetColor(0xFF000000);
    pen->SetWidth(1.0f);
    graphics->DrawRectangle(pen.get(), rect);

    // Released in the order they were made; nothing outlives the paint.
    pen.reset();
    brush.reset();
    graphics.reset();
}
