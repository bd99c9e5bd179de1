#pragma once

// The colour dialog's field of hue and saturation and its strip of
// luminosity: sliders drawn as a gradient in a frame.

#include <QWidget>

class QAccessibleInterface;

namespace colorchoice {

// A gradient inside a frame, with a marker at the slider's value. To
// assistive tools it is a slider of one whole value.
class GradientSlider : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // The value assistive tools read, from 0 to MaximumValue().
    virtual int Value() const = 0;
    virtual int MaximumValue() const = 0;
    // What an assistive tool's setting does: as if the user had moved
    // there.
    virtual void MoveTo(int value) = 0;

protected:
    void paintEvent(QPaintEvent *event) override;

    // Where the gradient lies, in the coordinates the painting uses.
    virtual QRectF Area() const = 0;
    // Fills inside, the gradient's device rectangle, through painter in
    // device pixels.
    virtual void FillGradient(QPainter &painter, const QRect &inside) const = 0;
    // The marker at the value, over area; painter draws smoothly.
    virtual void DrawMarker(QPainter &painter, const QRectF &area) const = 0;

    // Tells assistive tools that the value changed.
    void NotifyValue(int value);
};

// Hue across, saturation up, at luminosity one half. Its value is the hue;
// its description tells the saturation. To assistive tools it also holds
// two sliders, one for each of the two values.
class ColorField : public GradientSlider
{
    Q_OBJECT

public:
    explicit ColorField(QWidget *parent);

    void SetHueSat(double hue, double sat);
    QString SaturationText() const;

    // The hue in whole degrees.
    int Value() const override;
    int MaximumValue() const override;
    void MoveTo(int hue) override;
    // The saturation in whole per cent, and its setting by assistive tools.
    int SatValue() const;
    void MoveSatTo(int percent);

signals:
    void Moved(double hue, double sat);

protected:
    QRectF Area() const override;
    void FillGradient(QPainter &painter, const QRect &inside) const override;
    void DrawMarker(QPainter &painter, const QRectF &area) const override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PointAt(QPointF pos);

    double FHue = -1;
    double FSat = -1;
};

// A strip from white at the top to black at the bottom through the field's
// colour, with a pointer at the current luminosity. Its value is the
// luminosity in per cent.
class LumSlider : public GradientSlider
{
    Q_OBJECT

public:
    explicit LumSlider(QWidget *parent);

    void SetHsl(double hue, double sat, double lum);

    // The luminosity in whole per cent.
    int Value() const override;
    int MaximumValue() const override { return 100; }
    void MoveTo(int percent) override;

signals:
    void Moved(double lum);

protected:
    QRectF Area() const override;
    void FillGradient(QPainter &painter, const QRect &inside) const override;
    void DrawMarker(QPainter &painter, const QRectF &area) const override;

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void PointAt(double y);

    double FHue = 0;
    double FSat = 0;
    double FLum = -1;
};

// What assistive tools see of the field and the strip; nullptr for an
// object of another class.
QAccessibleInterface *CreateSliderAccessible(const QString &className, QObject *object);

} // namespace colorchoice
