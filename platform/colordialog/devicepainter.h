#pragma once

// Frames drawn on whole device pixels: a logical pixel is 1.5 device pixels
// at 144 dpi, and edges that fall between pixels would round to uneven
// widths or let a fill show past its frame.

#include <QRect>
#include <QTransform>

class QBrush;
class QColor;
class QPainter;

namespace colorchoice {

// Draws in device pixels while it lives; the painter's state comes back
// after.
class DevicePainter
{
public:
    explicit DevicePainter(QPainter &painter);
    ~DevicePainter();
    DevicePainter(const DevicePainter &) = delete;
    DevicePainter &operator=(const DevicePainter &) = delete;

    // A thickness of logical pixels in whole device pixels, never none.
    int Thickness(int logical) const;

    // The device rectangle of a logical one.
    QRect Rect(const QRectF &logical) const;

    // A ring of the given width inside outer.
    void Ring(const QRect &outer, int width, const QColor &color);

    // A one-pixel frame round a logical rectangle, filled inside; returns
    // the device rectangle inside the frame.
    QRect Framed(const QRectF &logical, const QColor &frame, const QBrush &fill);

private:
    QPainter &FPainter;
    QTransform FToDevice;
};

} // namespace colorchoice
