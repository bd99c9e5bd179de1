#pragma once

// Holds a picture of the shape panel to shapegeometry.h.

#include "shapegeometry.h"

#include <QImage>
#include <QStringList>

// The colours of the parts that are not fixed: the fill and the bevel's two.
struct PanelColors
{
    QRgb fill;
    QRgb light;
    QRgb dark;
};

inline QRgb ColorOf(ShapeGeometry::Region region, const PanelColors &colors)
{
    using ShapeGeometry::Region;
    switch (region) {
    case Region::Fill:
        return colors.fill;
    case Region::Band:
        return 0xFF87CEEB;
    case Region::Frame:
        return 0xFF000000;
    case Region::Interior:
        return 0xFFFFFFFF;
    case Region::BevelLight:
        return colors.light;
    case Region::BevelDark:
        return colors.dark;
    }
    return 0;
}

// The pixels of image, a whole panel, that show a colour the geometry does
// not allow there, as "x,y is C, expected E".
inline QStringList PixelsOffTheGeometry(const QImage &image, const PanelColors &colors)
{
    QStringList wrong;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto expected = ShapeGeometry::PanelPixel(image.width(), image.height(), x, y);
            const QRgb got = image.pixel(x, y);
            const QRgb first = ColorOf(expected.region, colors);
            const QRgb second = ColorOf(expected.alternative, colors);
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
