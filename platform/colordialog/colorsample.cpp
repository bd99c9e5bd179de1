/*
 * Paints two fixed-size colour swatches through DevicePainter, which draws the frame and fills it.
 * SetColor changes the first swatch and its hex texts, while the second keeps the colour given at
 * construction and adds a ring when focused. A factory function tells Qt's accessibility how to
 * present the first.
 */
#include "colordialog/colorsample.h"

#include "colordialog/colorconvert.h"
#include "colordialog/devicepainter.h"

#include <QAccessibleWidget>
#include <QPainter>

namespace colorchoice {

namespace {

constexpr QSize SampleSize(44, 34);

} // namespace

// ---------------------------------------------------------------- ColorSample

ColorSample::ColorSample(QWidget *parent) : QWidget(parent)
{
    setFixedSize(SampleSize);
}

void ColorSample::SetColor(const QColor &color)
{
    // An unchanged colour costs no repaint and no new texts.
    if (color == FColor)
        return;
    FColor = color;
    setAccessibleDescription(HexName(color));
    setToolTip(HexName(color));
    update();
}

void ColorSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    DevicePainter(p).Framed(rect(), palette().color(QPalette::Mid), FColor);
}

// ---------------------------------------------------------------- InitialSample

InitialSample::InitialSample(const QColor &color, QWidget *parent)
    : QAbstractButton(parent), FColor(color)
{
    setFixedSize(SampleSize);
    setAccessibleDescription(HexName(color));
    setToolTip(HexName(color));
}

void InitialSample::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
    }
    DevicePainter d(p);
    const QRect inner = d.Framed(rect(), palette().color(QPalette::Mid), FColor);
    if (hasFocus()) {
        // The focus shows on the colour as a contrasting inner ring.
        const int width = d.Thickness(1);
        const QColor ring = FColor.lightnessF() > 0.5 ? Qt::black : Qt::white;
        // At 1.5 device pixels to a logical one, Thickness(1) is 2, so the ring is 2 wide and
        // starts 4 inside the frame.
        d.Ring(inner.adjusted(2 * width, 2 * width, -2 * width, -2 * width), width, ring);
    }
}

// ---------------------------------------------------------------- Accessibility

QAccessibleInterface *CreateSampleAccessible(const QString &className, QObject *object)
{
    // The exact class name is compared, so an InitialSample gets nullptr here and is left to other
    // factories.
    if (className == QLatin1String(ColorSample::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace colorchoice
