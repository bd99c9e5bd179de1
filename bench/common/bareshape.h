#pragma once

// The panel and its shape drawn straight with QPainter, as a program
// written on Qt alone would: what our layers are measured against.

#include <QPainter>
#include <QPalette>
#include <QRect>

inline void PaintBareShape(QPainter &p, const QRect &r, const QPalette &palette)
{
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(palette.color(QPalette::Dark));
    p.drawLine(r.topRight(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.fillRect(r.adjusted(1, 1, -1, -1), Qt::white);
    p.setPen(QPen(QColor(0x87, 0xCE, 0xEB), 13.0));
    p.setBrush(QColor(0, 255, 0));
    p.drawEllipse(QRect(20, 20, 230, 130));
    p.setPen(QPen(Qt::black, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(20, 20, 230, 130));
}
