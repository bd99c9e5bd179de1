#pragma once

// The flat drawing interface: value types, the start-up and shut-down of the
// drawing library, and one function per drawing operation. Objects are opaque
// handles; every function returns a status instead of throwing.

#include <cstdint>

class QPainter;

// The device context of a paint: the painter bound to the surface being painted.
using HDC = QPainter *;

using ARGB = std::uint32_t;
using REAL = float;
using INT = std::int32_t;
using ULONG_PTR = std::uintptr_t;

// Status values keep the numbers of the original interface, so a status
// means the same wherever it is logged or compared.
enum GpStatus : int
{
    Ok = 0,
    GenericError = 1,
    InvalidParameter = 2,
    NotImplemented = 6,
    UnsupportedGdiplusVersion = 17,
    GdiplusNotInitialized = 18,
};
using TStatus = GpStatus;

enum GpUnit : int
{
    UnitWorld = 0,
    UnitDisplay = 1,
    UnitPixel = 2,
    UnitPoint = 3,
    UnitInch = 4,
    UnitDocument = 5,
    UnitMillimeter = 6,
};
using TUnit = GpUnit;

struct GpGraphics;
struct GpPen;
struct GpBrush;
// The only kind of brush there is here.
using GpSolidFill = GpBrush;

// An integer rectangle in the coordinates of the surface.
struct TGPRect
{
    INT X;
    INT Y;
    INT Width;
    INT Height;
};

constexpr TGPRect MakeRect(INT x, INT y, INT width, INT height)
{
    return TGPRect{x, y, width, height};
}

using DebugEventProc = void (*)(int level, const char *message);

struct GdiplusStartupInput
{
    std::uint32_t GdiplusVersion = 1;
    DebugEventProc DebugEventCallback = nullptr;
    bool SuppressBackgroundThread = false;
    bool SuppressExternalCodecs = false;
};

// Nothing is ever written here: the library runs no background thread whose
// hooks it would have to hand out.
struct GdiplusStartupOutput;

GpStatus GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input,
                        GdiplusStartupOutput *output);
void GdiplusShutdown(ULONG_PTR token);

GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics **graphics);
GpStatus GdipDeleteGraphics(GpGraphics *graphics);

GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen **pen);
GpStatus GdipSetPenColor(GpPen *pen, ARGB color);
GpStatus GdipSetPenWidth(GpPen *pen, REAL width);
GpStatus GdipDeletePen(GpPen *pen);

GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill **brush);
GpStatus GdipDeleteBrush(GpBrush *brush);

GpStatus GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width,
                          INT height);
GpStatus GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height);
GpStatus GdipDrawRectangleI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height);

// Bookkeeping that makes misuse visible to tests: objects created and not yet
// deleted, and calls refused because the library was not running.
namespace GdiplusDiagnostics {
int LiveObjectCount();
int RefusedCallCount();
bool IsRunning();
} // namespace GdiplusDiagnostics
