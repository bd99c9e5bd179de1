// The flat drawing interface for the Windows build: gdiplus.dll's own
// functions, behind a thin layer that keeps the bookkeeping the tests read and
// refuses calls while the library is down, as the Linux build does.

#include "gdiplus/core/gdipbookkeeping.h"
#include "gdiplus/gdipapi.h"

// gdiplus.dll's exports that one paint uses, declared here rather than
// through the SDK's GDI+ headers, which bring a C++ class library of their
// own along.
namespace Dll {
extern "C" {
#define GDIP_IMPORT __declspec(dllimport) GpStatus __stdcall
GDIP_IMPORT GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input,
                           GdiplusStartupOutput *output);
__declspec(dllimport) void __stdcall GdiplusShutdown(ULONG_PTR token);
GDIP_IMPORT GdipCreateFromHDC(HDC hdc, GpGraphics **graphics);
GDIP_IMPORT GdipDeleteGraphics(GpGraphics *graphics);
GDIP_IMPORT GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen **pen);
GDIP_IMPORT GdipSetPenColor(GpPen *pen, ARGB color);
GDIP_IMPORT GdipSetPenWidth(GpPen *pen, REAL width);
GDIP_IMPORT GdipDeletePen(GpPen *pen);
GDIP_IMPORT GdipCreateSolidFill(ARGB color, GpSolidFill **brush);
GDIP_IMPORT GdipDeleteBrush(GpBrush *brush);
GDIP_IMPORT GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width,
                             INT height);
GDIP_IMPORT GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height);
GDIP_IMPORT GdipDrawRectangleI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width,
                               INT height);
#undef GDIP_IMPORT
}
} // namespace Dll

namespace {

using GdiplusBookkeeping::Admit;
using GdiplusDiagnostics::TObjectKind;

// The token of the one start-up that reached the library, 0 while it is down.
ULONG_PTR libraryToken = 0;

// Runs a creating call and counts the object it made.
template <typename T, typename Call> GpStatus CreateCounted(T **out, Call &&call)
{
    if (!out)
        return InvalidParameter;
    *out = nullptr;
    if (!Admit())
        return GdiplusNotInitialized;
    const GpStatus status = call();
    if (status == Ok && *out)
        GdiplusBookkeeping::Created();
    return status;
}

// An object deleted after the shut-down went with the library: it is no
// longer counted, and the library is not asked.
template <typename T, typename Call>
GpStatus DeleteCounted(T *object, TObjectKind kind, Call &&call)
{
    if (!object)
        return InvalidParameter;
    if (!Admit()) {
        GdiplusBookkeeping::Deleted(kind);
        return GdiplusNotInitialized;
    }
    const GpStatus status = call();
    if (status == Ok)
        GdiplusBookkeeping::Deleted(kind);
    return status;
}

template <typename Call> GpStatus CallChecked(bool handlesGiven, Call &&call)
{
    if (!handlesGiven)
        return InvalidParameter;
    if (!Admit())
        return GdiplusNotInitialized;
    return call();
}

} // namespace

GpStatus GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input,
                        GdiplusStartupOutput *output)
{
    if (!token || !input)
        return InvalidParameter;
    const GpStatus status = Dll::GdiplusStartup(token, input, output);
    if (status == Ok) {
        libraryToken = *token;
        GdiplusBookkeeping::Started();
    }
    return status;
}

void GdiplusShutdown(ULONG_PTR token)
{
    if (token == 0 || token != libraryToken)
        return;
    Dll::GdiplusShutdown(token);
    libraryToken = 0;
    GdiplusBookkeeping::Stopped();
}

GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics **graphics)
{
    return CreateCounted(
        graphics, [&] { return hdc ? Dll::GdipCreateFromHDC(hdc, graphics) : InvalidParameter; });
}

GpStatus GdipDeleteGraphics(GpGraphics *graphics)
{
    return DeleteCounted(graphics, TObjectKind::Graphics,
                         [&] { return Dll::GdipDeleteGraphics(graphics); });
}

GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen **pen)
{
    return CreateCounted(pen, [&] { return Dll::GdipCreatePen1(color, width, unit, pen); });
}

GpStatus GdipSetPenColor(GpPen *pen, ARGB color)
{
    return CallChecked(pen, [&] { return Dll::GdipSetPenColor(pen, color); });
}

GpStatus GdipSetPenWidth(GpPen *pen, REAL width)
{
    return CallChecked(pen, [&] { return Dll::GdipSetPenWidth(pen, width); });
}

GpStatus GdipDeletePen(GpPen *pen)
{
    return DeleteCounted(pen, TObjectKind::Pen, [&] { return Dll::GdipDeletePen(pen); });
}

GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill **brush)
{
    return CreateCounted(brush, [&] { return Dll::GdipCreateSolidFill(color, brush); });
}

GpStatus GdipDeleteBrush(GpBrush *brush)
{
    return DeleteCounted(brush, TObjectKind::Brush, [&] { return Dll::GdipDeleteBrush(brush); });
}

GpStatus GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height)
{
    return CallChecked(graphics && brush,
                       [&] { return Dll::GdipFillEllipseI(graphics, brush, x, y, width, height); });
}

GpStatus GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height)
{
    return CallChecked(graphics && pen,
                       [&] { return Dll::GdipDrawEllipseI(graphics, pen, x, y, width, height); });
}

GpStatus GdipDrawRectangleI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height)
{
    return CallChecked(graphics && pen,
                       [&] { return Dll::GdipDrawRectangleI(graphics, pen, x, y, width, height); });
}
