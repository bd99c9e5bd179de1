#include "colorchoicedialog.h"

#include "qtconvert.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace colorchoice {

namespace {

struct BasicColor
{
    QRgb rgb; // 0xRRGGBB
    const char *name;
};

// Six rows of eight: pale, light, pure, dark and very dark shades of eight
// hues, then greys from white to black.
constexpr BasicColor BasicColors[] = {
    {0xFFB2B2, "Pale red"},
    {0xFFD9B2, "Pale orange"},
    {0xFFFFB2, "Pale yellow"},
    {0xB2FFB2, "Pale green"},
    {0xB2FFFF, "Pale cyan"},
    {0xB2B2FF, "Pale blue"},
    {0xD9B2FF, "Pale violet"},
    {0xFFB2FF, "Pale magenta"},
    {0xFF6666, "Light red"},
    {0xFFB266, "Light orange"},
    {0xFFFF66, "Light yellow"},
    {0x66FF66, "Light green"},
    {0x66FFFF, "Light cyan"},
    {0x6666FF, "Light blue"},
    {0xB266FF, "Light violet"},
    {0xFF66FF, "Light magenta"},
    {0xFF0000, "Red"},
    {0xFF8000, "Orange"},
    {0xFFFF00, "Yellow"},
    {0x00FF00, "Green"},
    {0x00FFFF, "Cyan"},
    {0x0000FF, "Blue"},
    {0x8000FF, "Violet"},
    {0xFF00FF, "Magenta"},
    {0xB20000, "Dark red"},
    {0xB25900, "Dark orange"},
    {0xB2B200, "Dark yellow"},
    {0x00B200, "Dark green"},
    {0x00B2B2, "Dark cyan"},
    {0x0000B2, "Dark blue"},
    {0x5900B2, "Dark violet"},
    {0xB200B2, "Dark magenta"},
    {0x660000, "Very dark red"},
    {0x663300, "Very dark orange"},
    {0x666600, "Very dark yellow"},
    {0x006600, "Very dark green"},
    {0x006666, "Very dark cyan"},
    {0x000066, "Very dark blue"},
    {0x330066, "Very dark violet"},
    {0x660066, "Very dark magenta"},
    {0xFFFFFF, "White"},
    {0xE0E0E0, "Gray 88%"},
    {0xC0C0C0, "Gray 75%"},
    {0xA0A0A0, "Gray 63%"},
    {0x808080, "Gray 50%"},
    {0x606060, "Gray 38%"},
    {0x404040, "Gray 25%"},
    {0x000000, "Black"},
};
constexpr int GridColumns = 8;
static_assert(std::size(BasicColors) == 6 * GridColumns);

constexpr QSize SwatchSize(26, 22);
constexpr QSize FieldSize(200, 160);
constexpr int HueMax = 359;

std::uint32_t toColorRef(const QColor &c)
{
    return static_cast<std::uint32_t>(QColorToColor(c));
}

std::optional<QColor> fromColorRef(std::uint32_t value)
{
    if (value > 0xFFFFFF)
        return std::nullopt;
    return ColorToQColor(static_cast<TColor>(value));
}

QString hexName(const QColor &c)
{
    return c.name(QColor::HexRgb).toUpper();
}

QString customName(int slot, const std::optional<QColor> &color)
{
    return ColorChoiceDialog::tr("Custom color %1, %2")
        .arg(slot + 1)
        .arg(color ? hexName(*color) : ColorChoiceDialog::tr("unset"));
}

// The colour at full saturation and the given hue (degrees) and
// saturation, at luminosity one half: the field's colour at that point.
QColor fieldColor(double hue, double sat)
{
    return QColor::fromHslF(float(std::clamp(hue / 360.0, 0.0, 1.0 - 1e-6)),
                            float(std::clamp(sat, 0.0, 1.0)), 0.5f)
        .toRgb();
}

// The style makes a new icon for every standard button, and each icon
// leaves its pixmaps in Qt's pixmap cache under keys of its own: without
// sharing one icon per kind, every opening would add to that cache.
QHash<int, QIcon> &sharedButtonIcons()
{
    static QHash<int, QIcon> icons;
    return icons;
}

void clearSharedButtonIcons()
{
    sharedButtonIcons().clear();
}

void shareButtonIcons(QDialogButtonBox *buttons)
{
    QHash<int, QIcon> &icons = sharedButtonIcons();
    // Gone with the application, before the pixmaps they hold would outlive it.
    if (icons.isEmpty())
        qAddPostRoutine(clearSharedButtonIcons);
    for (QAbstractButton *button : buttons->buttons()) {
        if (button->icon().isNull())
            continue;
        const int kind = buttons->standardButton(button);
        const auto shared = icons.constFind(kind);
        if (shared == icons.cend())
            icons.insert(kind, button->icon());
        else
            button->setIcon(*shared);
    }
}

} // namespace

// One colour of a grid, or an empty slot. It is a checkable button so that
// screen readers announce which one is chosen.
class Swatch : public QAbstractButton
{
    Q_OBJECT

public:
    Swatch(int index, QWidget *parent) : QAbstractButton(parent), m_index(index)
    {
        setCheckable(true);
        setFixedSize(SwatchSize);
        setFocusPolicy(Qt::ClickFocus);
    }

    int index() const { return m_index; }
    std::optional<QColor> color() const { return m_color; }

    void setColor(const std::optional<QColor> &color, const QString &name)
    {
        m_color = color;
        setAccessibleName(name);
        setToolTip(m_color && !name.contains(hexName(*m_color))
                       ? QStringLiteral("%1 (%2)").arg(name, hexName(*m_color))
                       : name);
        update();
    }

signals:
    void arrowPressed(int index, int dx, int dy);

protected:
    // Checked stays checked: choosing a colour twice keeps it chosen.
    void nextCheckState() override { setChecked(true); }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Left:
            emit arrowPressed(m_index, -1, 0);
            break;
        case Qt::Key_Right:
            emit arrowPressed(m_index, 1, 0);
            break;
        case Qt::Key_Up:
            emit arrowPressed(m_index, 0, -1);
            break;
        case Qt::Key_Down:
            emit arrowPressed(m_index, 0, 1);
            break;
        default:
            // Return goes on to the dialog, which takes it for OK.
            QAbstractButton::keyPressEvent(event);
        }
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect outer = rect();
        const QRect inner = outer.adjusted(4, 4, -4, -4);
        if (isChecked()) {
            p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap,
                          Qt::MiterJoin));
            p.drawRect(QRectF(outer).adjusted(1, 1, -1, -1));
        }
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            p.drawRect(QRectF(outer).adjusted(2.5, 2.5, -2.5, -2.5));
        }
        p.fillRect(inner, m_color ? *m_color : palette().color(QPalette::Window));
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(QRectF(inner).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    int m_index;
    std::optional<QColor> m_color;
};

// A grid of swatches that is one stop for Tab: the arrow keys move inside
// it and choose as they go.
class SwatchGrid : public QWidget
{
    Q_OBJECT

public:
    SwatchGrid(int count, QWidget *parent) : QWidget(parent)
    {
        auto *layout = new QGridLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (int i = 0; i < count; ++i) {
            auto *swatch = new Swatch(i, this);
            layout->addWidget(swatch, i / GridColumns, i % GridColumns);
            connect(swatch, &QAbstractButton::clicked, this, [this, i] { choose(i); });
            connect(swatch, &Swatch::arrowPressed, this, &SwatchGrid::step);
            m_swatches.push_back(swatch);
        }
        // Takes the focus only to pass it on, so that a label's mnemonic
        // reaches it; Tab passes over a widget with a focus proxy.
        setFocusPolicy(Qt::StrongFocus);
        setTabStop(0);
    }

    Swatch *swatch(int i) const { return m_swatches[std::size_t(i)]; }
    int count() const { return int(m_swatches.size()); }
    int selected() const { return m_selected; }

    void setSelected(int index)
    {
        m_selected = index;
        for (Swatch *s : m_swatches)
            s->setChecked(s->index() == index);
        if (index >= 0)
            setTabStop(index);
    }

signals:
    void picked(int index);

private:
    // Only one swatch takes Tab, so Tab passes the grid in one step; the
    // grid hands its focus on to that one.
    void setTabStop(int index)
    {
        for (Swatch *s : m_swatches)
            s->setFocusPolicy(s->index() == index ? Qt::StrongFocus : Qt::ClickFocus);
        setFocusProxy(swatch(index));
    }

    void choose(int index)
    {
        setSelected(index);
        emit picked(index);
    }

    void step(int from, int dx, int dy)
    {
        const int rows = (count() + GridColumns - 1) / GridColumns;
        const int column = std::clamp(from % GridColumns + dx, 0, GridColumns - 1);
        const int row = std::clamp(from / GridColumns + dy, 0, rows - 1);
        const int to = std::min(row * GridColumns + column, count() - 1);
        if (to == from)
            return;
        swatch(to)->setFocus(Qt::TabFocusReason);
        choose(to);
    }

    std::vector<Swatch *> m_swatches;
    int m_selected = -1;
};

// Hue across, saturation up, at luminosity one half.
class ColorField : public QWidget
{
    Q_OBJECT

public:
    explicit ColorField(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(FieldSize + QSize(2, 2));
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
    }

    void setHueSat(double hue, double sat)
    {
        if (hue != m_hue || sat != m_sat) {
            m_hue = hue;
            m_sat = sat;
            update();
        }
    }

signals:
    void moved(double hue, double sat);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRectF area = field();
        // Both gradients are exact: at luminosity one half, HSL is linear
        // in hue between the six primaries and secondaries, and linear in
        // saturation towards the grey in the middle.
        QLinearGradient hues(area.topLeft(), area.topRight());
        for (int i = 0; i <= 6; ++i)
            hues.setColorAt(i / 6.0, fieldColor(i * 60.0, 1.0));
        p.fillRect(area, hues);
        QLinearGradient greys(area.topLeft(), area.bottomLeft());
        greys.setColorAt(0, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.0f));
        greys.setColorAt(1, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f));
        p.fillRect(area, greys);

        p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

        const QPointF at(area.left() + m_hue / 360.0 * area.width(),
                         area.top() + (1.0 - m_sat) * area.height());
        p.setClipRect(area);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(at, 5.5, 5.5);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(at, 4, 4);
    }

    void mousePressEvent(QMouseEvent *event) override { pointAt(event->position()); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            pointAt(event->position());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const double hueStep = 1.0, satStep = 0.01;
        switch (event->key()) {
        case Qt::Key_Left:
            emit moved(std::max(0.0, m_hue - hueStep), m_sat);
            break;
        case Qt::Key_Right:
            emit moved(std::min(double(HueMax), m_hue + hueStep), m_sat);
            break;
        case Qt::Key_Up:
            emit moved(m_hue, std::min(1.0, m_sat + satStep));
            break;
        case Qt::Key_Down:
            emit moved(m_hue, std::max(0.0, m_sat - satStep));
            break;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    QRectF field() const { return QRectF(QPointF(1, 1), QSizeF(FieldSize)); }

    void pointAt(QPointF pos)
    {
        const QRectF area = field();
        const double x = std::clamp((pos.x() - area.left()) / area.width(), 0.0, 1.0);
        const double y = std::clamp((pos.y() - area.top()) / area.height(), 0.0, 1.0);
        emit moved(std::min(x * 360.0, double(HueMax)), 1.0 - y);
    }

    double m_hue = 0;
    double m_sat = 0;
};

// A strip from white at the top to black at the bottom through the field's
// colour, with a pointer at the current luminosity.
class LumSlider : public QWidget
{
    Q_OBJECT

public:
    explicit LumSlider(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(30, FieldSize.height() + 2);
        setFocusPolicy(Qt::StrongFocus);
    }

    void setHsl(double hue, double sat, double lum)
    {
        m_hue = hue;
        m_sat = sat;
        m_lum = lum;
        update();
    }

signals:
    void moved(double lum);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRectF area = strip();
        // Luminosity is linear from black to the full colour and on to white.
        QLinearGradient ramp(area.bottomLeft(), area.topLeft());
        ramp.setColorAt(0, Qt::black);
        ramp.setColorAt(0.5, fieldColor(m_hue, m_sat));
        ramp.setColorAt(1, Qt::white);
        p.fillRect(area, ramp);
        p.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
        p.drawRect(area.adjusted(-0.5, -0.5, 0.5, 0.5));

        const double y = area.top() + (1.0 - m_lum) * area.height();
        const double x = area.right() + 3;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        const QPointF arrow[] = {{x, y}, {x + 7, y - 5}, {x + 7, y + 5}};
        p.drawPolygon(arrow, 3);
    }

    void mousePressEvent(QMouseEvent *event) override { pointAt(event->position().y()); }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            pointAt(event->position().y());
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        switch (event->key()) {
        case Qt::Key_Up:
            emit moved(std::min(1.0, m_lum + 0.01));
            break;
        case Qt::Key_Down:
            emit moved(std::max(0.0, m_lum - 0.01));
            break;
        case Qt::Key_PageUp:
            emit moved(std::min(1.0, m_lum + 0.1));
            break;
        case Qt::Key_PageDown:
            emit moved(std::max(0.0, m_lum - 0.1));
            break;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    QRectF strip() const { return QRectF(1, 1, 16, FieldSize.height()); }

    void pointAt(double y)
    {
        const QRectF area = strip();
        emit moved(1.0 - std::clamp((y - area.top()) / area.height(), 0.0, 1.0));
    }

    double m_hue = 0;
    double m_sat = 0;
    double m_lum = 0;
};

// The colour being chosen beside the colour the dialog opened with.
class Preview : public QWidget
{
    Q_OBJECT

public:
    explicit Preview(QWidget *parent) : QWidget(parent) { setFixedSize(96, 48); }

    void setColors(const QColor &chosen, const QColor &initial)
    {
        m_chosen = chosen;
        m_initial = initial;
        setAccessibleDescription(
            ColorChoiceDialog::tr("New %1, initial %2").arg(hexName(chosen), hexName(initial)));
        setToolTip(accessibleDescription());
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        const QRect area = rect().adjusted(1, 1, -1, -1);
        QRect left = area, right = area;
        left.setRight(area.left() + area.width() / 2 - 1);
        right.setLeft(left.right() + 1);
        p.fillRect(left, m_chosen);
        p.fillRect(right, m_initial);
        p.setPen(palette().color(QPalette::Mid));
        p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    QColor m_chosen;
    QColor m_initial;
};

// Typing past the maximum gives the maximum, not a refused key.
class ClampingSpinBox : public QSpinBox
{
    Q_OBJECT

public:
    ClampingSpinBox(int maximum, const QString &name, QWidget *parent) : QSpinBox(parent)
    {
        setRange(0, maximum);
        setAccessibleName(name);
        setAccelerated(true);
    }

protected:
    QValidator::State validate(QString &input, int &pos) const override
    {
        bool ok = false;
        const int value = input.trimmed().toInt(&ok);
        if (ok && value > maximum()) {
            input = QString::number(maximum());
            pos = int(input.size());
            return QValidator::Acceptable;
        }
        return QSpinBox::validate(input, pos);
    }
};

} // namespace colorchoice

using namespace colorchoice;

ColorChoiceDialog::ColorChoiceDialog(QWidget *owner, const QColor &initial,
                                     const CustomColorSlots &customColors, bool fullOpen,
                                     bool preventFullOpen)
    : QDialog(owner), m_initial(initial.red(), initial.green(), initial.blue()),
      m_custom(customColors)
{
    // Unset is one value; anything else that is no colour counts as unset too.
    for (std::uint32_t &slot : m_custom) {
        if (!fromColorRef(slot))
            slot = UnsetCustomColor;
    }
    const auto firstUnset = std::find(m_custom.begin(), m_custom.end(), UnsetCustomColor);
    m_nextCustom = firstUnset == m_custom.end() ? 0 : int(firstUnset - m_custom.begin());

    buildUi(fullOpen, preventFullOpen);
    setRgb(m_initial);

    // The preset is chosen where it appears, first in the basic colours.
    const std::uint32_t preset = toColorRef(m_initial);
    for (int i = 0; i < m_basicGrid->count(); ++i) {
        if (toColorRef(QColor::fromRgb(BasicColors[i].rgb)) == preset) {
            m_basicGrid->setSelected(i);
            break;
        }
    }
    if (m_basicGrid->selected() < 0) {
        const auto found = std::find(m_custom.begin(), m_custom.end(), preset);
        if (found != m_custom.end())
            m_customGrid->setSelected(int(found - m_custom.begin()));
    }
    (m_customGrid->selected() >= 0 ? m_customGrid : m_basicGrid)->setFocus();
}

ColorChoiceDialog::~ColorChoiceDialog()
{
    // QDialog hides itself when destroyed, and the hex field then loses the
    // focus and reports its edit: to a dialog that is no more, unless the
    // field is silenced first.
    disconnect(m_hexEdit, nullptr, this, nullptr);
}

void ColorChoiceDialog::buildUi(bool fullOpen, bool preventFullOpen)
{
    setWindowTitle(tr("Color"));
    // A fixed-size dialog: a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    auto *shortForm = new QVBoxLayout;
    shortForm->addWidget(buildUiPalette());
    shortForm->addWidget(buildUiCustom());
    shortForm->addStretch(1);
    m_defineButton = new QPushButton(tr("&Define Custom Colors >>"), this);
    shortForm->addWidget(m_defineButton);
    connect(m_defineButton, &QPushButton::clicked, this, &ColorChoiceDialog::openFullForm);

    m_fullForm = buildUiFull();

    auto *forms = new QHBoxLayout;
    forms->setSpacing(18);
    forms->addLayout(shortForm);
    forms->addWidget(m_fullForm, 0, Qt::AlignTop);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = buttons->button(QDialogButtonBox::Ok);
    m_cancelButton = buttons->button(QDialogButtonBox::Cancel);
    m_okButton->setDefault(true);
    shareButtonIcons(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addLayout(forms);
    top->addSpacing(6);
    top->addWidget(buttons);

    m_fullForm->setVisible(fullOpen);
    m_defineButton->setEnabled(!fullOpen && !preventFullOpen);
}

QWidget *ColorChoiceDialog::buildUiPalette()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("&Basic colors:"), box);
    m_basicGrid = new SwatchGrid(int(std::size(BasicColors)), box);
    for (int i = 0; i < m_basicGrid->count(); ++i)
        m_basicGrid->swatch(i)->setColor(QColor::fromRgb(BasicColors[i].rgb),
                                         tr(BasicColors[i].name));
    label->setBuddy(m_basicGrid);
    layout->addWidget(label);
    layout->addWidget(m_basicGrid);
    connect(m_basicGrid, &SwatchGrid::picked, this, [this](int i) {
        m_customGrid->setSelected(-1);
        setRgb(QColor::fromRgb(BasicColors[i].rgb));
    });
    return box;
}

QWidget *ColorChoiceDialog::buildUiCustom()
{
    auto *box = new QWidget(this);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("Cus&tom colors:"), box);
    m_customGrid = new SwatchGrid(CustomColorCount, box);
    for (int i = 0; i < CustomColorCount; ++i) {
        const auto color = fromColorRef(m_custom[std::size_t(i)]);
        m_customGrid->swatch(i)->setColor(color, customName(i, color));
    }
    label->setBuddy(m_customGrid);
    layout->addWidget(label);
    layout->addWidget(m_customGrid);
    connect(m_customGrid, &SwatchGrid::picked, this, [this](int i) {
        m_basicGrid->setSelected(-1);
        // An empty slot is chosen only as the place for the next colour.
        if (const auto color = fromColorRef(m_custom[std::size_t(i)]))
            setRgb(*color);
    });
    return box;
}

QWidget *ColorChoiceDialog::buildUiFull()
{
    auto *box = new QWidget(this);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);

    m_field = new ColorField(box);
    m_field->setAccessibleName(tr("Hue and saturation"));
    m_lumSlider = new LumSlider(box);
    m_lumSlider->setAccessibleName(tr("Luminosity"));
    auto *picker = new QHBoxLayout;
    picker->setSpacing(4);
    picker->addWidget(m_field);
    picker->addWidget(m_lumSlider);
    picker->addStretch(1);
    grid->addLayout(picker, 0, 0, 1, 5);
    grid->setRowMinimumHeight(1, 6);

    m_preview = new Preview(box);
    m_preview->setAccessibleName(tr("Preview"));
    auto *previewLabels = new QHBoxLayout;
    previewLabels->setContentsMargins(0, 0, 0, 0);
    previewLabels->setSpacing(0);
    for (const QString &text : {tr("New"), tr("Initial")}) {
        auto *caption = new QLabel(text, box);
        caption->setAlignment(Qt::AlignHCenter);
        caption->setFixedWidth(m_preview->width() / 2);
        previewLabels->addWidget(caption);
    }
    auto *previewColumn = new QVBoxLayout;
    previewColumn->setSpacing(2);
    previewColumn->addWidget(m_preview);
    previewColumn->addLayout(previewLabels);
    previewColumn->addStretch(1);
    grid->addLayout(previewColumn, 2, 0, 3, 1);
    grid->setColumnMinimumWidth(0, m_preview->width() + 6);

    // Created in the order Tab takes them: the HSL column, then RGB.
    const auto addNumber = [&](int row, int column, const QString &label, int maximum,
                               const QString &name) {
        auto *box2 = new ClampingSpinBox(maximum, name, box);
        auto *caption = new QLabel(label, box);
        caption->setBuddy(box2);
        grid->addWidget(caption, row, column, Qt::AlignRight);
        grid->addWidget(box2, row, column + 1);
        return box2;
    };
    m_hueBox = addNumber(2, 1, tr("&Hue:"), HueMax, tr("Hue"));
    m_hueBox->setWrapping(true);
    m_satBox = addNumber(3, 1, tr("&Sat:"), 100, tr("Saturation"));
    m_lumBox = addNumber(4, 1, tr("&Lum:"), 100, tr("Luminosity"));
    m_redBox = addNumber(2, 3, tr("&Red:"), 255, tr("Red"));
    m_greenBox = addNumber(3, 3, tr("&Green:"), 255, tr("Green"));
    m_blueBox = addNumber(4, 3, tr("Bl&ue:"), 255, tr("Blue"));

    m_hexEdit = new QLineEdit(box);
    m_hexEdit->setAccessibleName(tr("Hex color"));
    m_hexEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{0,6}")), m_hexEdit));
    auto *hexLabel = new QLabel(tr("He&x:"), box);
    hexLabel->setBuddy(m_hexEdit);
    grid->addWidget(hexLabel, 5, 1, Qt::AlignRight);
    grid->addWidget(m_hexEdit, 5, 2, 1, 3);

    grid->setRowMinimumHeight(6, 6);
    m_addButton = new QPushButton(tr("&Add to Custom Colors"), box);
    grid->addWidget(m_addButton, 7, 0, 1, 5);

    connect(m_field, &ColorField::moved, this,
            [this](double hue, double sat) { setHsl(hue, sat, m_lum); });
    connect(m_lumSlider, &LumSlider::moved, this,
            [this](double lum) { setHsl(m_hue, m_sat, lum); });
    connect(m_hueBox, &QSpinBox::valueChanged, this, [this](int v) { setHsl(v, m_sat, m_lum); });
    connect(m_satBox, &QSpinBox::valueChanged, this,
            [this](int v) { setHsl(m_hue, v / 100.0, m_lum); });
    connect(m_lumBox, &QSpinBox::valueChanged, this,
            [this](int v) { setHsl(m_hue, m_sat, v / 100.0); });
    const auto rgbFromBoxes = [this] {
        clearBasicSelection();
        setRgb(QColor(m_redBox->value(), m_greenBox->value(), m_blueBox->value()));
    };
    for (QSpinBox *b : {m_redBox, m_greenBox, m_blueBox})
        connect(b, &QSpinBox::valueChanged, this, rgbFromBoxes);
    connect(m_hexEdit, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (text.count(QRegularExpression(QStringLiteral("[0-9A-Fa-f]"))) == 6)
            applyHex();
    });
    // Half a hex colour is no colour: leaving the field shows the colour again.
    connect(m_hexEdit, &QLineEdit::editingFinished, this, &ColorChoiceDialog::showColor);
    connect(m_addButton, &QPushButton::clicked, this, &ColorChoiceDialog::addToCustomColors);
    return box;
}

void ColorChoiceDialog::setRgb(const QColor &color)
{
    m_color = QColor(color.red(), color.green(), color.blue());
    float hue = 0, sat = 0, lum = 0;
    m_color.getHslF(&hue, &sat, &lum);
    if (hue >= 0) // a grey has no hue of its own
        m_hue = std::min(double(hue) * 360.0, double(HueMax));
    if (lum > 0 && lum < 1) // nor black and white a saturation
        m_sat = sat;
    m_lum = lum;
    showColor();
}

void ColorChoiceDialog::setHsl(double hue, double sat, double lum)
{
    clearBasicSelection();
    m_hue = std::clamp(hue, 0.0, double(HueMax));
    m_sat = std::clamp(sat, 0.0, 1.0);
    m_lum = std::clamp(lum, 0.0, 1.0);
    const QColor c = QColor::fromHslF(float(m_hue / 360.0), float(m_sat), float(m_lum)).toRgb();
    m_color = QColor(c.red(), c.green(), c.blue());
    showColor();
}

void ColorChoiceDialog::clearBasicSelection()
{
    // The colour is no longer that swatch's. A chosen custom slot stays
    // chosen: it is where Add puts the colour.
    m_basicGrid->setSelected(-1);
}

void ColorChoiceDialog::showColor()
{
    const auto set = [](QSpinBox *box, int value) {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    };
    set(m_hueBox, int(std::lround(m_hue)) % (HueMax + 1));
    set(m_satBox, int(std::lround(m_sat * 100)));
    set(m_lumBox, int(std::lround(m_lum * 100)));
    set(m_redBox, m_color.red());
    set(m_greenBox, m_color.green());
    set(m_blueBox, m_color.blue());
    const QString hex = hexName(m_color);
    if (m_hexEdit->text().compare(hex, Qt::CaseInsensitive) != 0)
        m_hexEdit->setText(hex);
    m_field->setHueSat(m_hue, m_sat);
    m_lumSlider->setHsl(m_hue, m_sat, m_lum);
    m_preview->setColors(m_color, m_initial);
}

void ColorChoiceDialog::applyHex()
{
    QString digits = m_hexEdit->text();
    digits.remove(u'#');
    bool ok = false;
    const uint rgb = digits.toUInt(&ok, 16);
    if (!ok || digits.size() != 6)
        return;
    clearBasicSelection();
    setRgb(QColor::fromRgb(rgb));
}

void ColorChoiceDialog::openFullForm()
{
    m_fullForm->show();
    m_defineButton->setEnabled(false);
    m_field->setFocus();
}

void ColorChoiceDialog::addToCustomColors()
{
    const int chosen = m_customGrid->selected();
    const int slot = chosen >= 0 ? chosen : m_nextCustom;
    m_custom[std::size_t(slot)] = toColorRef(m_color);
    m_customGrid->swatch(slot)->setColor(m_color, customName(slot, m_color));
    if (chosen < 0)
        m_nextCustom = (slot + 1) % CustomColorCount;
}

#include "colorchoicedialog.moc"
