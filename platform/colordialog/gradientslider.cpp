/*
 * Shows and edits a colour's hue and saturation on a two-dimensional field and its luminosity on a
 * vertical strip. The shared paintEvent draws a frame, then calls each slider's FillGradient and
 * DrawMarker. Mouse, keys and assistive tools do not change the stored values: they emit Moved
 * with a limited value, and the picture follows once SetHueSat or SetHsl is called. Those setters
 * also report changes to assistive tools, which see the field as a slider with two more sliders
 * inside it.
 */
#include "colordialog/gradientslider.h"

#include "colordialog/colorchoicedialog.h"
#include "colordialog/colorconvert.h"
#include "colordialog/devicepainter.h"
#include "colordialog/readingdirection.h"
#include "vcl/core/hslcolor.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace colorchoice {

namespace {

constexpr QSize FieldSize(200, 160);
// Room round the field and the strip, so that their position markers show
// whole at the edges.
constexpr int MarkerMargin = 7;

// The colour at the given hue (degrees) and saturation, at luminosity one
// half: the field's colour at that point.
QColor FieldColor(double hue, double sat)
{
    return ToQColor(HslToRgb(Hsl{hue, sat, 0.5}));
}

} // namespace

// ---------------------------------------------------------------- GradientSlider

void GradientSlider::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    MirrorForReading(p, this);
    {
        // The block ends DevicePainter's life before the marker is drawn: the gradient is filled
        // in device pixels, but DrawMarker works in logical ones and needs the painter's own
        // transform back.
        DevicePainter d(p);
        // The frame lies just outside Area, so that the gradient covers the area itself: at 100%
        // scale the field's area starts at 7, the frame at 6 and the inside at 7 again. NoBrush
        // leaves the inside for FillGradient.
        const QRect inside = d.Framed(
            Area().adjusted(-1, -1, 1, 1),
            palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid), Qt::NoBrush);
        FillGradient(p, inside);
    }
    p.setRenderHint(QPainter::Antialiasing);
    DrawMarker(p, Area());
}

// Only while an assistive tool listens: an event makes Qt build the
// object's accessible interface, which a dialog opened often pays for.
void GradientSlider::NotifyValue(int value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(this, value);
    QAccessible::updateAccessibility(&event);
}

namespace {

// The field's parts that assistive tools see as sliders of their own.
enum FieldPart
{
    // The values double as child indexes in FieldAccessible, and FieldParts, being last, is their
    // count.
    HuePart,
    SatPart,
    FieldParts
};

// Tells assistive tools that a part of field changed.
void NotifyFieldPart(ColorField *field, FieldPart part, int value);

} // namespace

// ---------------------------------------------------------------- ColorField

ColorField::ColorField(QWidget *parent) : GradientSlider(parent)
{
    setFixedSize(FieldSize + QSize(2, 2) * MarkerMargin);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::CrossCursor);
}

int ColorField::Value() const
{
    return int(std::lround(FHue));
}

void ColorField::SetHueSat(double hue, double sat)
{
    if (hue == FHue && sat == FSat)
        return;
    // The old values are taken in whole units before the fields change. A hue going from 120.2 to
    // 120.4 repaints the marker, but is still 120 to assistive tools and sends them nothing.
    const int oldHue = Value();
    const int oldSat = Percent(FSat);
    FHue = hue;
    FSat = sat;
    update();
    // The hue is reported twice, as the field's own value and as that of its first child.
    if (Value() != oldHue) {
        NotifyValue(Value());
        NotifyFieldPart(this, HuePart, Value());
    }
    if (Percent(FSat) != oldSat) {
        // The field's own value is only the hue, so its description carries the saturation and has
        // to be kept in step.
        setAccessibleDescription(SaturationText());
        NotifyFieldPart(this, SatPart, SatValue());
    }
}

QString ColorField::SaturationText() const
{
    // The text is looked up in ColorChoiceDialog's translation context. arg() replaces %1, and the
    // last percent sign stays as the unit.
    return ColorChoiceDialog::tr("Saturation %1%").arg(locale().toString(Percent(FSat)));
}

int ColorField::MaximumValue() const
{
    return HslColor::HueMax;
}

void ColorField::MoveTo(int hue)
{
    // FHue stays as it is here; the listener to Moved has to call SetHueSat for the marker to
    // move.
    emit Moved(std::clamp(hue, 0, HslColor::HueMax), FSat);
}

int ColorField::SatValue() const
{
    return Percent(FSat);
}

void ColorField::MoveSatTo(int percent)
{
    // Whole percent become a fraction: 40 gives 0.4, and 150 is limited to 100 and gives 1.0.
    emit Moved(FHue, std::clamp(percent, 0, 100) / 100.0);
}

QRectF ColorField::Area() const
{
    // Painting and PointAt share this logical rectangle, so that the marker lands where the
    // pointer was.
    return QRectF(QPointF(MarkerMargin, MarkerMargin), QSizeF(FieldSize));
}

void ColorField::FillGradient(QPainter &p, const QRect &inside) const
{
    // Both gradients are exact: at luminosity one half, HSL is linear in
    // hue between the six primaries and secondaries, and linear in
    // saturation towards the gray in the middle.
    QPointF from(inside.left(), inside.top()), to(inside.right() + 1, inside.top());
    // DevicePainter has cancelled the painter's transform, any mirroring included, so right to
    // left the hues must be turned round here.
    if (isRightToLeft())
        std::swap(from, to);
    QLinearGradient hues(from, to);
    // Seven stops, 60 degrees apart: i = 2 puts hue 120 at a third of the width.
    for (int i = 0; i <= 6; ++i)
        hues.setColorAt(i / 6.0, FieldColor(i * 60.0, 1.0));
    p.fillRect(inside, hues);
    QLinearGradient grays(inside.topLeft(), QPointF(inside.left(), inside.bottom() + 1));
    // The gray's opacity is one minus the saturation. A quarter of the way down, at saturation
    // 0.75, pure red's red part is 0.75 * 1 + 0.25 * 0.5 = 0.875, as HSL gives.
    grays.setColorAt(0, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.0f));
    grays.setColorAt(1, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f));
    p.fillRect(inside, grays);
}

void ColorField::DrawMarker(QPainter &p, const QRectF &area) const
{
    // Hue 180 and saturation 0.25 give x = 7 + 0.5 * 200 = 107 and y = 7 + 0.75 * 160 = 127.
    const QPointF at(area.left() + FHue / 360.0 * area.width(),
                     area.top() + (1.0 - FSat) * area.height());
    p.setBrush(Qt::NoBrush);
    // A black ring round a white one shows on light and dark colours alike. They meet at radius
    // 4.75, and the outer edge, at 6.25, stays within MarkerMargin.
    p.setPen(QPen(Qt::black, 1.5));
    p.drawEllipse(at, 5.5, 5.5);
    p.setPen(QPen(Qt::white, 1.5));
    p.drawEllipse(at, 4, 4);
}

void ColorField::mousePressEvent(QMouseEvent *event)
{
    PointAt(ReadingPoint(this, event->position()));
}

void ColorField::mouseMoveEvent(QMouseEvent *event)
{
    // A drag can go on outside the widget, since Qt keeps sending moves to the one that was
    // pressed; PointAt limits such points to the edge.
    if (event->buttons() & Qt::LeftButton)
        PointAt(ReadingPoint(this, event->position()));
}

void ColorField::keyPressEvent(QKeyEvent *event)
{
    const double hueStep = 1.0, satStep = 0.01;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        // The hue stops at either end and does not wrap round. The step is added to the unrounded
        // FHue, so a fraction set by the mouse is kept.
        emit Moved(std::clamp(FHue + ReadingStep(this, event->key()) * hueStep, 0.0,
                              double(HslColor::HueMax)),
                   FSat);
        break;
    case Qt::Key_Up:
        emit Moved(FHue, std::min(1.0, FSat + satStep));
        break;
    case Qt::Key_Down:
        emit Moved(FHue, std::max(0.0, FSat - satStep));
        break;
    default:
        // QWidget ignores keys it has no use for, which lets them reach the parent.
        QWidget::keyPressEvent(event);
    }
}

void ColorField::PointAt(QPointF pos)
{
    const QRectF area = Area();
    const double x = std::clamp((pos.x() - area.left()) / area.width(), 0.0, 1.0);
    const double y = std::clamp((pos.y() - area.top()) / area.height(), 0.0, 1.0);
    // Point (57, 47) gives x = 50 / 200 = 0.25 and y = 40 / 160 = 0.25, so hue 90 and saturation
    // 0.75. The right edge would give 360, which is cut to HueMax.
    emit Moved(std::min(x * 360.0, double(HslColor::HueMax)), 1.0 - y);
}

// ---------------------------------------------------------------- LumSlider

LumSlider::LumSlider(QWidget *parent) : GradientSlider(parent)
{
    setFixedSize(30, FieldSize.height() + 2 * MarkerMargin);
    setFocusPolicy(Qt::StrongFocus);
}

int LumSlider::Value() const
{
    return Percent(FLum);
}

void LumSlider::SetHsl(double hue, double sat, double lum)
{
    const int old = Value();
    FHue = hue;
    FSat = sat;
    FLum = lum;
    // Repaints even where the luminosity is the same, because the strip's middle colour depends on
    // hue and saturation.
    update();
    if (Value() != old)
        NotifyValue(Value());
}

void LumSlider::MoveTo(int percent)
{
    emit Moved(std::clamp(percent, 0, 100) / 100.0);
}

QRectF LumSlider::Area() const
{
    // The width of 30 holds the strip from 2 to 18 and, after a gap of 3, the arrow from 21 to 28.
    return QRectF(2, MarkerMargin, 16, FieldSize.height());
}

void LumSlider::FillGradient(QPainter &p, const QRect &inside) const
{
    // Luminosity is linear from black to the full colour and on to white.
    QLinearGradient ramp(QPointF(inside.left(), inside.bottom() + 1), inside.topLeft());
    ramp.setColorAt(0, Qt::black);
    ramp.setColorAt(0.5, FieldColor(FHue, FSat));
    ramp.setColorAt(1, Qt::white);
    p.fillRect(inside, ramp);
}

void LumSlider::DrawMarker(QPainter &p, const QRectF &area) const
{
    // Luminosity 0.75 puts the arrow's tip at 7 + 0.25 * 160 = 47.
    const double y = area.top() + (1.0 - FLum) * area.height();
    const double x = area.right() + 3;
    p.setPen(Qt::NoPen);
    p.setBrush(palette().color(QPalette::WindowText));
    const QPointF arrow[] = {{x, y}, {x + 7, y - 5}, {x + 7, y + 5}};
    p.drawPolygon(arrow, 3);
}

void LumSlider::mousePressEvent(QMouseEvent *event)
{
    // Only the height counts, so the reading direction needs no handling here.
    PointAt(event->position().y());
}

void LumSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton)
        PointAt(event->position().y());
}

void LumSlider::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
        // The limits keep a step from leaving 0 to 1: from 0.95, Page Up gives 1.0.
        emit Moved(std::min(1.0, FLum + 0.01));
        break;
    case Qt::Key_Down:
        emit Moved(std::max(0.0, FLum - 0.01));
        break;
    case Qt::Key_PageUp:
        emit Moved(std::min(1.0, FLum + 0.1));
        break;
    case Qt::Key_PageDown:
        emit Moved(std::max(0.0, FLum - 0.1));
        break;
    default:
        QWidget::keyPressEvent(event);
    }
}

void LumSlider::PointAt(double y)
{
    const QRectF area = Area();
    // The inverse of DrawMarker's height: y = 127 gives 1 - 120 / 160 = 0.25.
    emit Moved(1.0 - std::clamp((y - area.top()) / area.height(), 0.0, 1.0));
}

// ---------------------------------------------------------------- Accessibility

namespace {

// The field and the strip are sliders to assistive tools.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(GradientSlider *slider)
        : QAccessibleWidget(slider, QAccessible::Slider)
    {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The class has two bases, and the caller takes the void pointer for a value interface.
        // The cast picks that base's address; a plain this would point at the wrong one.
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return widget()->locale().toString(Slider()->Value());
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override { return Slider()->Value(); }
    void setCurrentValue(const QVariant &value) override
    {
        // The value goes out through Moved, as from the mouse, so a tool's change takes the same
        // path as a user's.
        Slider()->MoveTo(int(std::lround(value.toDouble())));
    }
    QVariant maximumValue() const override { return Slider()->MaximumValue(); }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    GradientSlider *Slider() const { return static_cast<GradientSlider *>(widget()); }
};

class FieldAccessible;

// One of the field's two values, as a slider with no widget of its own:
// a screen reader reads and sets the saturation here, which the field's
// own value, the hue, leaves out.
class FieldPartAccessible : public QAccessibleInterface, public QAccessibleValueInterface
{
public:
    FieldPartAccessible(FieldAccessible *field, FieldPart part) : FField(field), FPart(part) {}

    bool isValid() const override;
    // With no QObject behind it, a part is reached through its parent or by its registered id.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Slider; }
    QAccessible::State state() const override;

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return nullptr;
    }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant &value) override;
    QVariant maximumValue() const override { return FPart == HuePart ? HslColor::HueMax : 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ColorField *Field() const;

    // Not owned. The parent deletes its parts in its destructor, so this pointer holds for as long
    // as the part lives.
    FieldAccessible *FField;
    FieldPart FPart;
};

// The field: a slider of the hue, with its hue and its saturation as
// sliders inside.
class FieldAccessible : public SliderAccessible
{
public:
    explicit FieldAccessible(ColorField *field) : SliderAccessible(field)
    {
        for (int i = 0; i < FieldParts; ++i) {
            auto *part = new FieldPartAccessible(this, FieldPart(i));
            // Registering hands the part to Qt's accessibility cache, which owns it from then on;
            // only the id is kept.
            FPartIds[i] = QAccessible::registerAccessibleInterface(part);
        }
    }
    ~FieldAccessible() override
    {
        // Qt has no object whose end would remove the parts, so they go here; left registered,
        // they would point to a deleted parent.
        for (QAccessible::Id id : FPartIds)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return FieldParts; }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= FieldParts)
            return nullptr;
        // An index outside the two parts has been turned away above, and the id is looked up in
        // Qt's cache.
        return QAccessible::accessibleInterface(FPartIds[index]);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < FieldParts; ++i)
            if (QAccessible::accessibleInterface(FPartIds[i]) == child)
                return i;
        return -1;
    }

    ColorField *Field() const { return static_cast<ColorField *>(widget()); }

private:
    QAccessible::Id FPartIds[FieldParts] = {};
};

bool FieldPartAccessible::isValid() const
{
    return FField->isValid();
}

QWindow *FieldPartAccessible::window() const
{
    return FField->window();
}

QAccessibleInterface *FieldPartAccessible::parent() const
{
    return FField;
}

QString FieldPartAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return FPart == HuePart ? ColorChoiceDialog::tr("Field hue")
                                : ColorChoiceDialog::tr("Field saturation");
    case QAccessible::Value:
        return Field()->locale().toString(currentValue().toInt());
    default:
        return {};
    }
}

QRect FieldPartAccessible::rect() const
{
    // Both parts report the whole field's rectangle, as neither has an area of its own.
    return FField->rect();
}

QAccessible::State FieldPartAccessible::state() const
{
    QAccessible::State state;
    // The parts have no state of their own and follow the field's widget.
    state.invisible = !Field()->isVisible();
    state.disabled = !Field()->isEnabled();
    return state;
}

QVariant FieldPartAccessible::currentValue() const
{
    return FPart == HuePart ? Field()->Value() : Field()->SatValue();
}

void FieldPartAccessible::setCurrentValue(const QVariant &value)
{
    // Tools may send a fraction, so 59.6 becomes 60; MoveTo and MoveSatTo then apply the limits.
    const int whole = int(std::lround(value.toDouble()));
    if (FPart == HuePart)
        Field()->MoveTo(whole);
    else
        Field()->MoveSatTo(whole);
}

ColorField *FieldPartAccessible::Field() const
{
    return FField->Field();
}

// As GradientSlider::NotifyValue: only while an assistive tool listens.
void NotifyFieldPart(ColorField *field, FieldPart part, int value)
{
    if (!QAccessible::isActive())
        return;
    // This gives the field's FieldAccessible, built on first use, whose child index is the part's
    // number. The event is made from the child's interface, since there is no object to name.
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
    if (QAccessibleInterface *child = face ? face->child(part) : nullptr) {
        QAccessibleValueChangeEvent event(child, value);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace

QAccessibleInterface *CreateSliderAccessible(const QString &className, QObject *object)
{
    // Qt asks with the most derived class name first and goes on to the base class after a
    // nullptr. So a ColorField gets its parts, and a LumSlider is served as a plain
    // GradientSlider.
    if (className == QLatin1String(ColorField::staticMetaObject.className()))
        return new FieldAccessible(static_cast<ColorField *>(object));
    if (className == QLatin1String(GradientSlider::staticMetaObject.className()))
        return new SliderAccessible(static_cast<GradientSlider *>(object));
    return nullptr;
}

} // namespace colorchoice
