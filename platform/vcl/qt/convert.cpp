/*
 * Converts colours between the framework and Qt; a trip there and back turns a scheme colour into
 * its present plain value, which is how SystemColorToRGB resolves one.
 */
#include "vcl/qt/convert.h"

#include "vcl/graphics.h"

#include <QGuiApplication>

QPalette::ColorRole SystemColorRole(TColor color)
{
    switch (color) {
    case clWindowText:
        return QPalette::WindowText;
    case clBtnFace:
        return QPalette::Button;
    case clBtnShadow:
        return QPalette::Dark;
    case clBtnHighlight:
        return QPalette::Light;
    default:
        return QPalette::NoRole;
    }
}

QColor ColorToQColor(TColor color)
{
    if (color < 0) {
        const QPalette::ColorRole role = SystemColorRole(color);
        // A negative colour that SystemColorRole doesn't map comes out black; its bits are not
        // read as red, green and blue.
        return role == QPalette::NoRole ? QColor(Qt::black)
                                        : QGuiApplication::palette().color(role);
    }
    const TRgb rgb = UnpackRgb(color);
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

TColor QColorToColor(const QColor &color)
{
    return PackRgb(
        TRgb{std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue())});
}
