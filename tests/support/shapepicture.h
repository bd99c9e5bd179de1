#pragma once

// Holds a picture of the shape panel to shapegeometry.h.

#include "shapegeometry.h"

#include <QImage>
#include <QStringList>

// The pixels of image, a whole panel, that show a colour the geometry does
// not allow there, as "x,y is C, expected E".
inline QStringList PixelsOffTheGeometry(const QImage &image,
                                        const ShapeGeometry::PanelColors &colors)
{
    QStringList wrong;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto expected = ShapeGeometry::PanelPixel(image.width(), image.height(), x, y);
            const QRgb got = image.pixel(x, y);
            const QRgb first = ShapeGeometry::ColorOf(expected.region, colors);
            const QRgb second = ShapeGeometry::ColorOf(expected.alternative, colors);
            if (got != first && got != second)
                wrong << QStringLiteral("%1,%2 is %3, expected %4")
                             .arg(x)
                             .arg(y)
                             .arg(got, 8, 16)
                             .arg(first == second ? QString::number(first, 16)
                                                  : QStringLiteral("%1 or %2")
                                                        .arg(first, 8, 16)
                                                        .arg(second, 8, 16));
        }
    }
    return wrong;
}

// One line for a failure message: how many, and the first few.
inline QString Summary(const QStringList &wrong)
{
    return QStringLiteral("%1 pixels off the geometry, first: %2")
        .arg(wrong.size())
        .arg(wrong.mid(0, 12).join(QStringLiteral("; ")));
}
