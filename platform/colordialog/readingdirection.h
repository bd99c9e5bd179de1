#pragma once

// The colour dialog's own widgets follow the reading direction: in a
// right-to-left language they are drawn from the right edge, and the arrow
// keys step along the text.

#include <QPainter>
#include <QPointF>
#include <QWidget>

namespace colorchoice {

// Paints through painter from then on mirrored for reading.
inline void MirrorForReading(QPainter &painter, const QWidget *widget)
{
    if (widget->isRightToLeft()) {
        painter.translate(widget->width(), 0);
        painter.scale(-1, 1);
    }
}

// A point of widget in the coordinates its painting uses.
inline QPointF ReadingPoint(const QWidget *widget, QPointF pos)
{
    return widget->isRightToLeft() ? QPointF(widget->width() - pos.x(), pos.y()) : pos;
}

// The left and right arrow keys as steps along the reading direction.
inline int ReadingStep(const QWidget *widget, int key)
{
    const int step = key == Qt::Key_Right ? 1 : -1;
    return widget->isRightToLeft() ? -step : step;
}

} // namespace colorchoice
