#include "extctrls.h"

#include <QPainter>
#include <QWidget>

namespace {

// One bevel: its top and left edges in one colour, its right and bottom
// edges in the other, each `width` pixels deep; returns what lies inside.
QRect drawBevel(QPainter &painter, QRect rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return rect;
    const QColor light = ColorToQColor(clBtnHighlight);
    const QColor dark = ColorToQColor(clBtnShadow);
    const QColor &topLeft = cut == bvRaised ? light : dark;
    const QColor &bottomRight = cut == bvRaised ? dark : light;
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        painter.fillRect(QRect(rect.left(), rect.top(), rect.width(), 1), topLeft);
        painter.fillRect(QRect(rect.left(), rect.top(), 1, rect.height()), topLeft);
        painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), bottomRight);
        painter.fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
    return rect;
}

} // namespace

TCustomPanel::TCustomPanel(TComponent *AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TBevelCut cut)
{
    FBevelOuter = cut;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut cut)
{
    FBevelInner = cut;
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int width)
{
    FBevelWidth = std::max(1, width);
    Invalidate();
}

void TCustomPanel::SetParentBackground(bool value)
{
    FParentBackground = value;
    // A panel that fills itself needs nothing drawn beneath it first.
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent, !value);
    Invalidate();
}

void TCustomPanel::SetFullRepaint(bool value)
{
    FFullRepaint = value;
    Widget()->setAttribute(Qt::WA_StaticContents, !value);
}

void TCustomPanel::Paint()
{
    QPainter &painter = *Canvas()->Handle();
    const QRect bounds(0, 0, Widget()->width(), Widget()->height());
    QRect inside = drawBevel(painter, bounds, FBevelOuter, FBevelWidth);
    inside = drawBevel(painter, inside, FBevelInner, FBevelWidth);
    if (!FParentBackground && inside.isValid())
        painter.fillRect(inside, ColorToQColor(Color()));
}

TPanel::TPanel(TComponent *AOwner) : TCustomPanel(AOwner)
{}
