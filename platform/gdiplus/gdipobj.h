#pragma once

// Object wrappers over the flat drawing interface. Each wrapper owns one
// handle, created in its constructor and deleted in its destructor, and keeps
// the status of its last call for GetLastStatus.

#include "gdipapi.h"

// The drawing library runs while an object of this class lives: one at the
// start of the program, before any window exists, gone after the last window.
class GdiplusScope
{
public:
    GdiplusScope();
    ~GdiplusScope();
    GdiplusScope(const GdiplusScope &) = delete;
    GdiplusScope &operator=(const GdiplusScope &) = delete;

private:
    ULONG_PTR FToken = 0;
};

class TGPBase
{
public:
    TGPBase(const TGPBase &) = delete;
    TGPBase &operator=(const TGPBase &) = delete;

    TStatus GetLastStatus() const { return FLastResult; }

protected:
    TGPBase() = default;
    ~TGPBase() = default;
    TStatus SetStatus(TStatus status);

private:
    TStatus FLastResult = Ok;
};

class TGPPen : public TGPBase
{
public:
    explicit TGPPen(ARGB color, REAL width = 1.0f, TUnit unit = UnitWorld);
    ~TGPPen();

    TStatus SetColor(ARGB color);
    TStatus SetWidth(REAL width);

private:
    friend class TGPGraphics;
    GpPen *FNativePen = nullptr;
};

class TGPBrush : public TGPBase
{
public:
    virtual ~TGPBrush();

protected:
    TGPBrush() = default;
    GpBrush *FNativeBrush = nullptr;

private:
    friend class TGPGraphics;
};

class TGPSolidBrush : public TGPBrush
{
public:
    explicit TGPSolidBrush(ARGB color);
};

class TGPGraphics : public TGPBase
{
public:
    explicit TGPGraphics(HDC hdc);
    ~TGPGraphics();

    TStatus FillEllipse(const TGPBrush *brush, const TGPRect &rect);
    TStatus DrawEllipse(const TGPPen *pen, const TGPRect &rect);
    TStatus DrawRectangle(const TGPPen *pen, const TGPRect &rect);

private:
    GpGraphics *FNativeGraphics = nullptr;
};
