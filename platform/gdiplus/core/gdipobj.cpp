#include "gdiplus/gdipobj.h"

GdiplusScope::GdiplusScope()
{
    // Version 1, no debug callback, background thread and external codecs
    // left as they are. The status is not looked at: with the library down,
    // every later call says so itself.
    const GdiplusStartupInput input;
    GdiplusStartup(&FToken, &input, nullptr);
}

GdiplusScope::~GdiplusScope()
{
    // The wrappers create no generic font families or string formats unless
    // asked, and nothing here asks, so there is nothing to release first.
    GdiplusShutdown(FToken);
}

TStatus TGPBase::SetStatus(TStatus status)
{
    FLastResult = status;
    return status;
}

TGPPen::TGPPen(ARGB color, REAL width, TUnit unit)
{
    SetStatus(GdipCreatePen1(color, width, unit, &FNativePen));
}

TGPPen::~TGPPen()
{
    GdipDeletePen(FNativePen);
}

TStatus TGPPen::SetColor(ARGB color)
{
    return SetStatus(GdipSetPenColor(FNativePen, color));
}

TStatus TGPPen::SetWidth(REAL width)
{
    return SetStatus(GdipSetPenWidth(FNativePen, width));
}

TGPBrush::~TGPBrush()
{
    GdipDeleteBrush(FNativeBrush);
}

TGPSolidBrush::TGPSolidBrush(ARGB color)
{
    SetStatus(GdipCreateSolidFill(color, &FNativeBrush));
}

TGPGraphics::TGPGraphics(HDC hdc)
{
    SetStatus(GdipCreateFromHDC(hdc, &FNativeGraphics));
}

TGPGraphics::~TGPGraphics()
{
    GdipDeleteGraphics(FNativeGraphics);
}

TStatus TGPGraphics::FillEllipse(const TGPBrush *brush, const TGPRect &rect)
{
    return SetStatus(GdipFillEllipseI(FNativeGraphics, brush ? brush->FNativeBrush : nullptr,
                                      rect.X, rect.Y, rect.Width, rect.Height));
}

TStatus TGPGraphics::DrawEllipse(const TGPPen *pen, const TGPRect &rect)
{
    return SetStatus(GdipDrawEllipseI(FNativeGraphics, pen ? pen->FNativePen : nullptr, rect.X,
                                      rect.Y, rect.Width, rect.Height));
}

TStatus TGPGraphics::DrawRectangle(const TGPPen *pen, const TGPRect &rect)
{
    return SetStatus(GdipDrawRectangleI(FNativeGraphics, pen ? pen->FNativePen : nullptr, rect.X,
                                        rect.Y, rect.Width, rect.Height));
}
