#include "colordialog/swatchgrid.h"

#include "colordialog/colorchoicedialog.h"
#include "colordialog/colorconvert.h"
#include "colordialog/devicepainter.h"
#include "colordialog/readingdirection.h"

#include <QAccessibleWidget>
#include <QGridLayout>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace colorchoice {

namespace {

constexpr QSize SwatchSize(26, 22);

} // namespace

// ---------------------------------------------------------------- Swatch

Swatch::Swatch(int index, QWidget *parent) : QAbstractButton(parent), FIndex(index)
{
    setCheckable(true);
    setFixedSize(SwatchSize);
    setFocusPolicy(Qt::ClickFocus);
}

void Swatch::SetColor(const std::optional<QColor> &color, const QString &name)
{
    FColor = color;
    setAccessibleName(name);
    FHexAside = FColor && !name.contains(HexName(*FColor));
    setToolTip(FHexAside ? ColorChoiceDialog::tr("%1 (%2)", "colour name (hex value)")
                               .arg(name, HexName(*FColor))
                         : name);
    Describe();
    update();
}

void Swatch::SetTarget(bool target)
{
    if (FTarget == target)
        return;
    FTarget = target;
    Describe();
    update();
}

void Swatch::Choose()
{
    if (!isEnabled())
        return;
    click();
    setFocus(Qt::OtherFocusReason);
}

void Swatch::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
        emit ArrowPressed(FIndex, ReadingStep(this, event->key()), 0);
        break;
    case Qt::Key_Up:
        emit ArrowPressed(FIndex, 0, -1);
        break;
    case Qt::Key_Down:
        emit ArrowPressed(FIndex, 0, 1);
        break;
    default:
        // Return goes on to the dialog, which takes it for OK.
        QAbstractButton::keyPressEvent(event);
    }
}

void Swatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF outer = rect();
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        p.drawRect(outer.adjusted(2.5, 2.5, -2.5, -2.5));
    }
    DevicePainter d(p);
    if (isChecked())
        d.Ring(d.Rect(outer), d.Thickness(2), palette().color(QPalette::Highlight));
    const QRect inner = d.Framed(outer.adjusted(4, 4, -4, -4), palette().color(QPalette::Mid),
                                 FColor ? *FColor : palette().color(QPalette::Window));
    if (FTarget) {
        // A corner flag, unlike the frame that marks the chosen colour.
        const int size = d.Thickness(7);
        // In the leading corner: top right in right to left.
        const bool rtl = isRightToLeft();
        const QPoint corner = rtl ? inner.topRight() + QPoint(1, 0) : inner.topLeft();
        const QPoint flag[] = {corner, corner + QPoint(rtl ? -size : size, 0),
                               corner + QPoint(0, size)};
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::Highlight));
        p.drawPolygon(flag, 3);
    }
}

void Swatch::Describe()
{
    QStringList parts;
    if (FHexAside)
        parts.append(HexName(*FColor));
    if (FTarget)
        parts.append(ColorChoiceDialog::tr("Add to Custom Colors puts the color here"));
    const QString description = parts.join(QStringLiteral(", "));
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

// ---------------------------------------------------------------- SwatchGrid

SwatchGrid::SwatchGrid(int count, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < count; ++i) {
        auto *swatch = new Swatch(i, this);
        layout->addWidget(swatch, i / Columns, i % Columns);
        connect(swatch, &QAbstractButton::clicked, this, [this, i] { Choose(i); });
        connect(swatch, &Swatch::ArrowPressed, this, &SwatchGrid::Step);
        FSwatches.push_back(swatch);
    }
    // Takes the focus only to pass it on, so that a label's mnemonic
    // reaches it; Tab passes over a widget with a focus proxy.
    setFocusPolicy(Qt::StrongFocus);
    SetTabStop(0);
}

void SwatchGrid::SetSelected(int index)
{
    FSelected = index;
    for (Swatch *s : FSwatches)
        s->setChecked(s->Index() == index);
    if (index >= 0)
        SetTabStop(index);
}

// Only one swatch takes Tab, so Tab passes the grid in one step; the grid
// hands its focus on to that one.
void SwatchGrid::SetTabStop(int index)
{
    for (Swatch *s : FSwatches)
        s->setFocusPolicy(s->Index() == index ? Qt::StrongFocus : Qt::ClickFocus);
    setFocusProxy(SwatchAt(index));
}

void SwatchGrid::Choose(int index)
{
    SetTabStop(index);
    emit Picked(index);
}

void SwatchGrid::Step(int from, int dx, int dy)
{
    const int rows = (Count() + Columns - 1) / Columns;
    const int column = std::clamp(from % Columns + dx, 0, Columns - 1);
    const int row = std::clamp(from / Columns + dy, 0, rows - 1);
    const int to = std::min(row * Columns + column, Count() - 1);
    if (to != from)
        SwatchAt(to)->Choose();
}

// ---------------------------------------------------------------- Accessibility

namespace {

// Screen readers see a swatch as a radio button whose action chooses its
// colour, as a click does; Qt's own button would only toggle it, which
// emits no click. Its description holds what the name does not say.
class SwatchAccessible : public QAccessibleWidget
{
public:
    explicit SwatchAccessible(Swatch *swatch) : QAccessibleWidget(swatch, QAccessible::RadioButton)
    {}

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = SwatchOf()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return SwatchOf()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return {pressAction(), toggleAction(), setFocusAction()};
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction())
            SwatchOf()->Choose();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Swatch *SwatchOf() const { return static_cast<Swatch *>(widget()); }
};

} // namespace

QAccessibleInterface *CreateSwatchAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(Swatch::staticMetaObject.className()))
        return new SwatchAccessible(static_cast<Swatch *>(object));
    return nullptr;
}

} // namespace colorchoice
