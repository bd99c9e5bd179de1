#pragma once

// The flat drawing interface: value types, the start-up and shut-down of the
// drawing library, and one function per drawing operation. Objects are opaque
// handles; every function returns a status instead of throwing.

#include "hdc.h"

#include <cstdint>
#include <vector>

// The few Windows types of the interface, spelt as windows.h spells them so
// both can be seen in one source.
#ifdef _WIN32
using INT = int;
using BOOL = int;
#ifdef _WIN64
using ULONG_PTR = unsigned long long;
#else
using ULONG_PTR = unsigned long;
#endif
#define GDIPAPI_CALLBACK __stdcall
#else
using INT = std::int32_t;
using BOOL = std::int32_t;
using ULONG_PTR = std::uintptr_t;
#define GDIPAPI_CALLBACK
#endif

using ARGB = std::uint32_t;
using REAL = float;

// Status values keep gdiplus.dll's numbers, so a status means the same
// on both builds.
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

using DebugEventProc = void(GDIPAPI_CALLBACK *)(int level, char *message);

// Laid out as gdiplus.dll reads it.
struct GdiplusStartupInput
{
    std::uint32_t GdiplusVersion = 1;
    DebugEventProc DebugEventCallback = nullptr;
    BOOL SuppressBackgroundThread = 0;
    BOOL SuppressExternalCodecs = 0;
};

// Asked for only when the background thread is suppressed, which nothing
// here does.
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

// Bookkeeping that makes misuse visible to tests, on both builds: objects
// created and not yet deleted, calls refused because the library was not
// running, and the kinds of the objects deleted last, in the order they went.
namespace GdiplusDiagnostics {
enum class TObjectKind
{
    Graphics,
    Pen,
    Brush,
};
// Only the last few deletions are kept, so a long run holds no growing list.
constexpr int DeletionsKept = 8;

int LiveObjectCount();
int RefusedCallCount();
bool IsRunning();
// Oldest first, at most DeletionsKept of them.
std::vector<TObjectKind> RecentDeletions();
} // namespace GdiplusDiagnostics
