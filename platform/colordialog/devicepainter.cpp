/*
 * Takes over a painter so that its coordinates mean device pixels, until the destructor restores
 * the saved state. Rect and Thickness convert logical measures; Ring takes device ones.
 */
#include "colordialog/devicepainter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace colorchoice {

DevicePainter::DevicePainter(QPainter &painter)
    : FPainter(painter), FToDevice(painter.deviceTransform())
{
    FPainter.save();
    // The inverse cancels the whole logical-to-device mapping, so it needs an invertible
    // transform.
    FPainter.setWorldTransform(FToDevice.inverted() * FPainter.worldTransform());
    FPainter.setRenderHint(QPainter::Antialiasing, false);
}

DevicePainter::~DevicePainter()
{
    FPainter.restore();
}

int DevicePainter::Thickness(int logical) const
{
    return std::max(1, int(std::lround(logical * FToDevice.m11())));
}

QRect DevicePainter::Rect(const QRectF &logical) const
{
    // Bounds, so that a painter mirrored for right to left maps too.
    const QRectF device = FToDevice.mapRect(logical);
    // Edges are rounded, not the size: at 1.5, logical 1 to 3 becomes 1.5 to 4.5, then 2 to 5,
    // three pixels wide.
    const int left = int(std::lround(device.left())), top = int(std::lround(device.top()));
    return QRect(left, top, int(std::lround(device.right())) - left,
                 int(std::lround(device.bottom())) - top);
}

void DevicePainter::Ring(const QRect &outer, int width, const QColor &color)
{
    FPainter.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
    // QRect's bottom() is the last row inside: with rows 0 to 9 and width 2, this starts at 8.
    FPainter.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
    FPainter.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), color);
    FPainter.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), color);
}

QRect DevicePainter::Framed(const QRectF &logical, const QColor &frame, const QBrush &fill)
{
    const QRect outer = Rect(logical);
    const int width = Thickness(1);
    const QRect inner = outer.adjusted(width, width, -width, -width);
    Ring(outer, width, frame);
    FPainter.fillRect(inner, fill);
    return inner;
}

} // namespace colorchoice
