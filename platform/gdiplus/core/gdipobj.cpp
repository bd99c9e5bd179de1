#include "gdiplus/gdipobj.h"

GdiplusScope::GdiplusScope()
{
    // Version 1, no debug callback, background thread and external codecs
    // left as they are. The status is not looked at: with the library down,
    // every later call says so itself.
    const GdiplusStartupInput input;
    GdiplusStartup(&token, &input, nullptr);
}

GdiplusScope::~GdiplusScope()
{
    // The wrappers create no generic font families or string formats unless
    // asked, and nothing here asks, so there is nothing to release first.
    GdiplusShutdown(token);
}

TStatus TGPBase::SetStatus(TStatus status)
{
    lastResult = status;
    return status;
}

TGPPen::TGPPen(ARGB color, REAL width, TUnit unit)
{
    SetStatus(GdipCreatePen1(color, width, unit, &nativePen));
}

TGPPen::~TGPPen()
{
    GdipDeletePen(nativePen);
}

TStatus TGPPen::SetColor(ARGB color)
{
    return SetStatus(GdipSetPenColor(nativePen, color));
}

TStatus TGPPen::SetWidth(REAL width)
{
    return SetStatus(GdipSetPenWidth(nativePen, width));
}

TGPBrush::~TGPBrush()
{
    GdipDeleteBrush(nativeBrush);
}

TGPSolidBrush::TGPSolidBrush(ARGB color)
{
    SetStatus(GdipCreateSolidFill(color, &nativeBrush));
}

TGPGraphics::TGPGraphics(HDC hdc)
{
    SetStatus(GdipCreateFromHDC(hdc, &nativeGraphics));
}

TGPGraphics::~TGPGraphics()
{
    GdipDeleteGraphics(nativeGraphics);
}

TStatus TGPGraphics::FillEllipse(const TGPBrush *brush, const TGPRect &rect)
{
    return SetStatus(GdipFillEllipseI(nativeGraphics, brush ? brush->nativeBrush : nullptr, rect.X,
                                      rect.Y, rect.Width, rect.Height));
}

TStatus TGPGraphics::DrawEllipse(const TGPPen *pen, const TGPRect &rect)
{
    return SetStatus(GdipDrawEllipseI(nativeGraphics, pen ? pen->nativePen : nullptr, rect.X,
                                      rect.Y, rect.Width, rect.Height));
}

TStatus TGPGraphics::DrawRectangle(const TGPPen *pen, const TGPRect &rect)
{
    return SetStatus(GdipDrawRectangleI(nativeGraphics, pen ? pen->nativePen : nullptr, rect.X,
                                        rect.Y, rect.Width, rect.Height));
}
