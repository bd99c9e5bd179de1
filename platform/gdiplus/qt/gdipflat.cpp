// The flat drawing interface over QPainter, for the Linux build.

#include "gdiplus/core/gdipbookkeeping.h"
#include "gdiplus/gdipapi.h"

#include <QBrush>
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QRectF>

// Completes the type that gdipapi.h only declares, so callers hold a pointer they can't look into,
// and the layout can change here alone.
struct GpBrush
{
    QBrush brush;
};

struct GpPen
{
    QPen pen;
};

struct GpGraphics
{
    // Borrowed from the caller: deleting the graphics restores the painter's state but leaves the
    // painter itself alive, so it must outlive this object.
    QPainter *painter;
};

namespace {

using GdiplusBookkeeping::Admit;
using GdiplusDiagnostics::TObjectKind;

QColor ToQColor(ARGB argb)
{
    // fromRgba keeps the alpha byte, which the QColor constructor taking a QRgb ignores:
    // 0x80FF0000 becomes red 255 with alpha 128, not opaque red.
    return QColor::fromRgba(argb);
}

QRectF ToRect(INT x, INT y, INT width, INT height)
{
    return QRectF(x, y, width, height);
}

enum class Shape
{
    Ellipse,
    Rectangle
};

// One stroke or one fill of a shape, its handles already checked.
GpStatus Paint(GpGraphics *graphics, const QPen &pen, const QBrush &brush, Shape shape,
               const QRectF &rect)
{
    // Admit also counts a refusal, so it is asked once per call; the drawing functions leave it to
    // this place.
    if (!Admit())
        return GdiplusNotInitialized;
    QPainter &p = *graphics->painter;
    // Both are set every time because the painter keeps them between calls: a fill without NoPen
    // would also get the outline of the last stroke.
    p.setPen(pen);
    p.setBrush(brush);
    if (shape == Shape::Ellipse)
        p.drawEllipse(rect);
    else
        p.drawRect(rect);
    return Ok;
}

// The object is built before the call, so an allocation that throws is never counted.
template <typename T> T *Track(T *object)
{
    GdiplusBookkeeping::Created();
    return object;
}

template <typename T> void Untrack(T *object, TObjectKind kind)
{
    GdiplusBookkeeping::Deleted(kind);
    delete object;
}

// Starts at 1 because GdiplusShutdown takes 0 to mean that no start-up succeeded.
ULONG_PTR nextToken = 1;

} // namespace

GpStatus GdiplusStartup(ULONG_PTR *token, const GdiplusStartupInput *input,
                        GdiplusStartupOutput * /*output*/)
{
    if (!token || !input)
        return InvalidParameter;
    // Failing here leaves *token as it was, so the 0 in GdiplusScope stays and its destructor
    // stops nothing.
    if (input->GdiplusVersion != 1)
        return UnsupportedGdiplusVersion;
    GdiplusBookkeeping::Started();
    *token = nextToken++;
    return Ok;
}

void GdiplusShutdown(ULONG_PTR token)
{
    if (token != 0)
        GdiplusBookkeeping::Stopped();
}

GpStatus GdipCreateFromHDC(HDC hdc, GpGraphics **graphics)
{
    if (!graphics)
        return InvalidParameter;
    *graphics = nullptr;
    if (!Admit())
        return GdiplusNotInitialized;
    if (!hdc || !hdc->isActive())
        return InvalidParameter;
    // The surface starts with the library's defaults whatever the painter was
    // left with: no smoothing, no pixel offset, the device's own coordinates.
    hdc->save();
    // Set after the save, so that the restore in GdipDeleteGraphics undoes these settings too.
    hdc->setRenderHint(QPainter::Antialiasing, false);
    hdc->setCompositionMode(QPainter::CompositionMode_SourceOver);
    *graphics = Track(new GpGraphics{hdc});
    return Ok;
}

GpStatus GdipDeleteGraphics(GpGraphics *graphics)
{
    if (!graphics)
        return InvalidParameter;
    // Asked for the status and the refusal count only; the object is this build's own memory and
    // is freed even with the library down.
    const bool up = Admit();
    // Pops the state saved at creation. Saved states form a stack, so graphics sharing one painter
    // must be deleted in reverse order of creation.
    graphics->painter->restore();
    Untrack(graphics, TObjectKind::Graphics);
    return up ? Ok : GdiplusNotInitialized;
}

GpStatus GdipCreatePen1(ARGB color, REAL width, GpUnit unit, GpPen **pen)
{
    if (!pen)
        return InvalidParameter;
    *pen = nullptr;
    if (!Admit())
        return GdiplusNotInitialized;
    // With the default transform, world units are pixels; the program draws in
    // nothing else.
    if (unit != UnitWorld && unit != UnitPixel)
        return NotImplemented;
    // A closed outline with GDI+'s defaults: centred on the
    // curve, flat caps, mitred joins with a limit of 10.
    QPen qpen(QBrush(ToQColor(color)), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Qt's own default limit is 2, which would cut off sharp corners much sooner.
    qpen.setMiterLimit(10.0);
    *pen = Track(new GpPen{qpen});
    return Ok;
}

GpStatus GdipSetPenColor(GpPen *pen, ARGB color)
{
    if (!pen)
        return InvalidParameter;
    if (!Admit())
        return GdiplusNotInitialized;
    // Changes the stored pen only; Paint hands it to the painter at the next stroke.
    pen->pen.setColor(ToQColor(color));
    return Ok;
}

GpStatus GdipSetPenWidth(GpPen *pen, REAL width)
{
    if (!pen)
        return InvalidParameter;
    if (!Admit())
        return GdiplusNotInitialized;
    // Qt draws a width of 0 as a one-pixel line, whatever the transform.
    pen->pen.setWidthF(width);
    return Ok;
}

GpStatus GdipDeletePen(GpPen *pen)
{
    if (!pen)
        return InvalidParameter;
    const bool up = Admit();
    Untrack(pen, TObjectKind::Pen);
    return up ? Ok : GdiplusNotInitialized;
}

GpStatus GdipCreateSolidFill(ARGB color, GpSolidFill **brush)
{
    if (!brush)
        return InvalidParameter;
    *brush = nullptr;
    if (!Admit())
        return GdiplusNotInitialized;
    *brush = Track(new GpSolidFill{QBrush(ToQColor(color))});
    return Ok;
}

GpStatus GdipDeleteBrush(GpBrush *brush)
{
    if (!brush)
        return InvalidParameter;
    // Taken before Untrack, which leaves the handle dangling; the caller must drop it whichever
    // status comes back.
    const bool up = Admit();
    Untrack(brush, TObjectKind::Brush);
    return up ? Ok : GdiplusNotInitialized;
}

GpStatus GdipFillEllipseI(GpGraphics *graphics, GpBrush *brush, INT x, INT y, INT width, INT height)
{
    if (!graphics || !brush)
        return InvalidParameter;
    return Paint(graphics, Qt::NoPen, brush->brush, Shape::Ellipse, ToRect(x, y, width, height));
}

GpStatus GdipDrawEllipseI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height)
{
    if (!graphics || !pen)
        return InvalidParameter;
    return Paint(graphics, pen->pen, Qt::NoBrush, Shape::Ellipse, ToRect(x, y, width, height));
}

GpStatus GdipDrawRectangleI(GpGraphics *graphics, GpPen *pen, INT x, INT y, INT width, INT height)
{
    if (!graphics || !pen)
        return InvalidParameter;
    // NoBrush keeps the inside untouched, and the stroke is centred on the edges: x 10 and width
    // 20 put the vertical ones at 10 and 30.
    return Paint(graphics, pen->pen, Qt::NoBrush, Shape::Rectangle, ToRect(x, y, width, height));
}
