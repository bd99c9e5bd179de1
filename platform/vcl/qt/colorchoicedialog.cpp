#include "vcl/qt/colorchoicedialog.h"

#include "vcl/core/placement.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/frameextents.h"
#include "vcl/qt/placement.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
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
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTransform>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>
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
    {0xFFB2B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale red")},
    {0xFFD9B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale orange")},
    {0xFFFFB2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale yellow")},
    {0xB2FFB2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale green")},
    {0xB2FFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale cyan")},
    {0xB2B2FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale blue")},
    {0xD9B2FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale violet")},
    {0xFFB2FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Pale magenta")},
    {0xFF6666, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light red")},
    {0xFFB266, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light orange")},
    {0xFFFF66, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light yellow")},
    {0x66FF66, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light green")},
    {0x66FFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light cyan")},
    {0x6666FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light blue")},
    {0xB266FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light violet")},
    {0xFF66FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Light magenta")},
    {0xFF0000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Red")},
    {0xFF8000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Orange")},
    {0xFFFF00, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Yellow")},
    {0x00FF00, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Green")},
    {0x00FFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Cyan")},
    {0x0000FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Blue")},
    {0x8000FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Violet")},
    {0xFF00FF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Magenta")},
    {0xB20000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark red")},
    {0xB25900, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark orange")},
    {0xB2B200, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark yellow")},
    {0x00B200, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark green")},
    {0x00B2B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark cyan")},
    {0x0000B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark blue")},
    {0x5900B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark violet")},
    {0xB200B2, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Dark magenta")},
    {0x660000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark red")},
    {0x663300, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark orange")},
    {0x666600, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark yellow")},
    {0x006600, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark green")},
    {0x006666, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark cyan")},
    {0x000066, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark blue")},
    {0x330066, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark violet")},
    {0x660066, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Very dark magenta")},
    {0xFFFFFF, QT_TRANSLATE_NOOP("ColorChoiceDialog", "White")},
    {0xE0E0E0, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 88%")},
    {0xC0C0C0, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 75%")},
    {0xA0A0A0, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 63%")},
    {0x808080, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 50%")},
    {0x606060, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 38%")},
    {0x404040, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Gray 25%")},
    {0x000000, QT_TRANSLATE_NOOP("ColorChoiceDialog", "Black")},
};
constexpr int GridColumns = 8;
static_assert(std::size(BasicColors) == 6 * GridColumns);

constexpr QSize SwatchSize(26, 22);
constexpr QSize SampleSize(44, 34);
constexpr QSize FieldSize(200, 160);
// Room round the field and the strip, so that their position markers show
// whole at the edges.
constexpr int MarkerMargin = 7;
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

bool isHexDigits(QStringView text)
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
    });
}

// A colour as users type or paste it: six hex digits, or three after a
// prefix ("#", "$" or "0x"), or a colour name that Qt knows; blanks and line
// ends round it do not count. A name that is no opaque colour
// ("transparent") is none here.
std::optional<QColor> parseColorText(const QString &text)
{
    const QString trimmed = text.trimmed();
    qsizetype prefix = 0;
    if (trimmed.startsWith(u'#') || trimmed.startsWith(u'$'))
        prefix = 1;
    else if (trimmed.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        prefix = 2;
    const QStringView digits = QStringView(trimmed).mid(prefix);
    if (isHexDigits(digits)) {
        const uint value = digits.toUInt(nullptr, 16);
        if (digits.size() == 6)
            return QColor::fromRgb(QRgb(value));
        if (digits.size() == 3 && prefix > 0)
            return QColor((value >> 8 & 0xF) * 17, (value >> 4 & 0xF) * 17, (value & 0xF) * 17);
        return std::nullopt;
    }
    const bool word = prefix == 0 && !trimmed.isEmpty() &&
                      std::all_of(trimmed.begin(), trimmed.end(),
                                  [](QChar c) { return c.isLetter() && c.unicode() < 128; });
    if (!word)
        return std::nullopt;
    const QColor named = QColor::fromString(trimmed);
    if (!named.isValid() || named.alpha() != 255)
        return std::nullopt;
    return QColor(named.red(), named.green(), named.blue());
}

// The colour at full saturation and the given hue (degrees) and
// saturation, at luminosity one half: the field's colour at that point.
QColor fieldColor(double hue, double sat)
{
    return QColor::fromHslF(float(std::clamp(hue / 360.0, 0.0, 1.0 - 1e-6)),
                            float(std::clamp(sat, 0.0, 1.0)), 0.5f)
        .toRgb();
}

// Frames are drawn on whole device pixels: a logical pixel is 1.5 device
// pixels at 144 dpi, and edges that fall between pixels would round to
// uneven widths or let a fill show past its frame.
class DevicePainter
{
public:
    explicit DevicePainter(QPainter &p) : m_p(p), m_toDevice(p.deviceTransform())
    {
        m_p.save();
        m_p.setWorldTransform(m_toDevice.inverted() * m_p.worldTransform());
        m_p.setRenderHint(QPainter::Antialiasing, false);
    }
    ~DevicePainter() { m_p.restore(); }
    DevicePainter(const DevicePainter &) = delete;
    DevicePainter &operator=(const DevicePainter &) = delete;

    // A thickness of logical pixels in whole device pixels, never none.
    int thickness(int logical) const
    {
        return std::max(1, int(std::lround(logical * m_toDevice.m11())));
    }

    QRect rect(const QRectF &logical) const
    {
        // Bounds, so that a painter mirrored for right to left maps too.
        const QRectF device = m_toDevice.mapRect(logical);
        const int left = int(std::lround(device.left())), top = int(std::lround(device.top()));
        return QRect(left, top, int(std::lround(device.right())) - left,
                     int(std::lround(device.bottom())) - top);
    }

    void ring(const QRect &outer, int width, const QColor &color)
    {
        m_p.fillRect(QRect(outer.left(), outer.top(), outer.width(), width), color);
        m_p.fillRect(QRect(outer.left(), outer.bottom() - width + 1, outer.width(), width), color);
        m_p.fillRect(QRect(outer.left(), outer.top(), width, outer.height()), color);
        m_p.fillRect(QRect(outer.right() - width + 1, outer.top(), width, outer.height()), color);
    }

    // A one-pixel frame round a logical rectangle, filled inside; returns
    // the device rectangle inside the frame.
    QRect framed(const QRectF &logical, const QColor &frame, const QBrush &fill)
    {
        const QRect outer = rect(logical);
        const int width = thickness(1);
        const QRect inner = outer.adjusted(width, width, -width, -width);
        ring(outer, width, frame);
        m_p.fillRect(inner, fill);
        return inner;
    }

private:
    QPainter &m_p;
    QTransform m_toDevice;
};

// The style makes a new icon for every standard button, and each icon
// leaves its pixmaps in Qt's pixmap cache under keys of its own: without
// sharing one icon per kind, every opening would add to that cache.
QHash<int, QIcon> &sharedIcons()
{
    static QHash<int, QIcon> icons;
    return icons;
}

void clearSharedIcons()
{
    sharedIcons().clear();
}

QIcon sharedIcon(int kind, const std::function<QIcon()> &make)
{
    QHash<int, QIcon> &icons = sharedIcons();
    // Gone with the application, before the pixmaps they hold would outlive it.
    if (icons.isEmpty())
        qAddPostRoutine(clearSharedIcons);
    const auto found = icons.constFind(kind);
    if (found != icons.cend())
        return *found;
    return *icons.insert(kind, make());
}

void shareButtonIcons(QDialogButtonBox *buttons)
{
    for (QAbstractButton *button : buttons->buttons()) {
        if (button->icon().isNull())
            continue;
        const QIcon own = button->icon();
        button->setIcon(sharedIcon(buttons->standardButton(button), [&] { return own; }));
    }
}

// Right to left, the common style sets the text of an icon button's label
// beside the icon with an alignment the painter then mirrors once more, so
// the text lands at the button's far edge; kept absolute, it stays by the icon.
class IconButtonStyle : public QProxyStyle
{
public:
    explicit IconButtonStyle(QObject *parent) : QProxyStyle(QApplication::style()->name())
    {
        setParent(parent);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *button = qstyleoption_cast<const QStyleOptionButton *>(option);
        m_keepAlignment = element == CE_PushButtonLabel && button && !button->icon.isNull() &&
                          button->direction == Qt::RightToLeft;
        QProxyStyle::drawControl(element, option, painter, widget);
        m_keepAlignment = false;
    }

    void drawItemText(QPainter *painter, const QRect &rect, int flags, const QPalette &palette,
                      bool enabled, const QString &text,
                      QPalette::ColorRole textRole) const override
    {
        if (m_keepAlignment)
            flags |= Qt::AlignAbsolute;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

private:
    mutable bool m_keepAlignment = false;
};

void shareButtonStyle(QDialogButtonBox *buttons)
{
    // Made after the buttons, so deleted after them.
    auto *style = new IconButtonStyle(buttons);
    for (QAbstractButton *button : buttons->buttons())
        button->setStyle(style);
}

// Custom-painted parts follow the reading direction: painted through this,
// they are drawn from the right edge in a right-to-left language.
void mirrorForReading(QPainter &p, const QWidget *widget)
{
    if (widget->isRightToLeft()) {
        p.translate(widget->width(), 0);
        p.scale(-1, 1);
    }
}

// A point of widget in the coordinates its painting uses.
QPointF readingPoint(const QWidget *widget, QPointF pos)
{
    return widget->isRightToLeft() ? QPointF(widget->width() - pos.x(), pos.y()) : pos;
}

// The left and right arrow keys as steps along the reading direction.
int readingStep(const QWidget *widget, int key)
{
    const int step = key == Qt::Key_Right ? 1 : -1;
    return widget->isRightToLeft() ? -step : step;
}

// Only while an assistive tool listens: an event makes Qt build the
// object's accessible interface, which a dialog opened often pays for.
// An outer frame moved into the screen's work area as far as needed.
QPoint fitInside(const QRect &frame, const QScreen &screen)
{
    const TPoint at = FitInside(FromQRect(frame), FromQRect(screen.availableGeometry()),
                                FromQRect(screen.geometry()));
    return QPoint(at.X, at.Y);
}

void notifyValue(QObject *object, int value)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleValueChangeEvent event(object, value);
    QAccessible::updateAccessibility(&event);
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
    bool isTarget() const { return m_target; }

    void setColor(const std::optional<QColor> &color, const QString &name)
    {
        m_color = color;
        setAccessibleName(name);
        m_hexAside = m_color && !name.contains(hexName(*m_color));
        setToolTip(m_hexAside ? ColorChoiceDialog::tr("%1 (%2)", "colour name (hex value)")
                                    .arg(name, hexName(*m_color))
                              : name);
        describe();
        update();
    }

    // Marks the slot that Add to Custom Colors fills next.
    void setTarget(bool target)
    {
        if (m_target == target)
            return;
        m_target = target;
        describe();
        update();
    }

    // What a click, Space or an assistive tool's action does: choose, then
    // take the focus, so that the focus is announced on a checked swatch.
    void choose()
    {
        if (!isEnabled())
            return;
        click();
        setFocus(Qt::OtherFocusReason);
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
        case Qt::Key_Right:
            emit arrowPressed(m_index, readingStep(this, event->key()), 0);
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
        const QRectF outer = rect();
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            p.drawRect(outer.adjusted(2.5, 2.5, -2.5, -2.5));
        }
        DevicePainter d(p);
        if (isChecked())
            d.ring(d.rect(outer), d.thickness(2), palette().color(QPalette::Highlight));
        const QRect inner = d.framed(outer.adjusted(4, 4, -4, -4), palette().color(QPalette::Mid),
                                     m_color ? *m_color : palette().color(QPalette::Window));
        if (m_target) {
            // A corner flag, unlike the frame that marks the chosen colour.
            const int size = d.thickness(7);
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

private:
    void describe()
    {
        QStringList parts;
        if (m_hexAside)
            parts.append(hexName(*m_color));
        if (m_target)
            parts.append(ColorChoiceDialog::tr("Add to Custom Colors puts the color here"));
        const QString description = parts.join(QStringLiteral(", "));
        if (description != accessibleDescription()) {
            setAccessibleDescription(description);
        }
    }

    int m_index;
    std::optional<QColor> m_color;
    bool m_hexAside = false;
    bool m_target = false;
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

    // Checks the swatch of the colour shown; -1 checks none.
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
        setTabStop(index);
        emit picked(index);
    }

    void step(int from, int dx, int dy)
    {
        const int rows = (count() + GridColumns - 1) / GridColumns;
        const int column = std::clamp(from % GridColumns + dx, 0, GridColumns - 1);
        const int row = std::clamp(from / GridColumns + dy, 0, rows - 1);
        const int to = std::min(row * GridColumns + column, count() - 1);
        if (to != from)
            swatch(to)->choose();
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
        setFixedSize(FieldSize + QSize(2, 2) * MarkerMargin);
        setFocusPolicy(Qt::StrongFocus);
        setCursor(Qt::CrossCursor);
    }

    int hue() const { return int(std::lround(m_hue)); }

    void setHueSat(double hue, double sat)
    {
        if (hue == m_hue && sat == m_sat)
            return;
        const int oldHue = this->hue();
        const int oldSat = int(std::lround(m_sat * 100));
        m_hue = hue;
        m_sat = sat;
        update();
        if (this->hue() != oldHue)
            notifyValue(this, this->hue());
        if (int(std::lround(m_sat * 100)) != oldSat) {
            setAccessibleDescription(saturationText());
        }
    }

    QString saturationText() const
    {
        return ColorChoiceDialog::tr("Saturation %1%")
            .arg(locale().toString(std::lround(m_sat * 100)));
    }

    void moveHue(int hue) { emit moved(std::clamp(hue, 0, HueMax), m_sat); }

signals:
    void moved(double hue, double sat);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        mirrorForReading(p, this);
        {
            DevicePainter d(p);
            const QRect area = d.framed(
                field().adjusted(-1, -1, 1, 1),
                palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid), Qt::NoBrush);
            // Both gradients are exact: at luminosity one half, HSL is
            // linear in hue between the six primaries and secondaries, and
            // linear in saturation towards the grey in the middle.
            QPointF from(area.left(), area.top()), to(area.right() + 1, area.top());
            if (isRightToLeft())
                std::swap(from, to);
            QLinearGradient hues(from, to);
            for (int i = 0; i <= 6; ++i)
                hues.setColorAt(i / 6.0, fieldColor(i * 60.0, 1.0));
            p.fillRect(area, hues);
            QLinearGradient greys(area.topLeft(), QPointF(area.left(), area.bottom() + 1));
            greys.setColorAt(0, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 0.0f));
            greys.setColorAt(1, QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1.0f));
            p.fillRect(area, greys);
        }

        const QRectF area = field();
        const QPointF at(area.left() + m_hue / 360.0 * area.width(),
                         area.top() + (1.0 - m_sat) * area.height());
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawEllipse(at, 5.5, 5.5);
        p.setPen(QPen(Qt::white, 1.5));
        p.drawEllipse(at, 4, 4);
    }

    void mousePressEvent(QMouseEvent *event) override
    {
        pointAt(readingPoint(this, event->position()));
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (event->buttons() & Qt::LeftButton)
            pointAt(readingPoint(this, event->position()));
    }

    void keyPressEvent(QKeyEvent *event) override
    {
        const double hueStep = 1.0, satStep = 0.01;
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
            emit moved(
                std::clamp(m_hue + readingStep(this, event->key()) * hueStep, 0.0, double(HueMax)),
                m_sat);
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
    QRectF field() const { return QRectF(QPointF(MarkerMargin, MarkerMargin), QSizeF(FieldSize)); }

    void pointAt(QPointF pos)
    {
        const QRectF area = field();
        const double x = std::clamp((pos.x() - area.left()) / area.width(), 0.0, 1.0);
        const double y = std::clamp((pos.y() - area.top()) / area.height(), 0.0, 1.0);
        emit moved(std::min(x * 360.0, double(HueMax)), 1.0 - y);
    }

    double m_hue = -1;
    double m_sat = -1;
};

// A strip from white at the top to black at the bottom through the field's
// colour, with a pointer at the current luminosity.
class LumSlider : public QWidget
{
    Q_OBJECT

public:
    explicit LumSlider(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(30, FieldSize.height() + 2 * MarkerMargin);
        setFocusPolicy(Qt::StrongFocus);
    }

    int percent() const { return int(std::lround(m_lum * 100)); }

    void setHsl(double hue, double sat, double lum)
    {
        const int old = percent();
        m_hue = hue;
        m_sat = sat;
        m_lum = lum;
        update();
        if (percent() != old)
            notifyValue(this, percent());
    }

    void movePercent(int percent) { emit moved(std::clamp(percent, 0, 100) / 100.0); }

signals:
    void moved(double lum);

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        mirrorForReading(p, this);
        {
            DevicePainter d(p);
            const QRect area = d.framed(
                strip().adjusted(-1, -1, 1, 1),
                palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid), Qt::NoBrush);
            // Luminosity is linear from black to the full colour and on to white.
            QLinearGradient ramp(QPointF(area.left(), area.bottom() + 1), area.topLeft());
            ramp.setColorAt(0, Qt::black);
            ramp.setColorAt(0.5, fieldColor(m_hue, m_sat));
            ramp.setColorAt(1, Qt::white);
            p.fillRect(area, ramp);
        }

        const QRectF area = strip();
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
    QRectF strip() const { return QRectF(2, MarkerMargin, 16, FieldSize.height()); }

    void pointAt(double y)
    {
        const QRectF area = strip();
        emit moved(1.0 - std::clamp((y - area.top()) / area.height(), 0.0, 1.0));
    }

    double m_hue = 0;
    double m_sat = 0;
    double m_lum = -1;
};

// The colour being chosen; its hex value is its description.
class ColorSample : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSample(QWidget *parent) : QWidget(parent) { setFixedSize(SampleSize); }

    void setColor(const QColor &color)
    {
        if (color == m_color)
            return;
        m_color = color;
        setAccessibleDescription(hexName(color));
        setToolTip(hexName(color));
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        DevicePainter(p).framed(rect(), palette().color(QPalette::Mid), m_color);
    }

private:
    QColor m_color;
};

// The colour the dialog opened with; a click on it goes back to it.
class InitialSample : public QAbstractButton
{
    Q_OBJECT

public:
    explicit InitialSample(const QColor &color, QWidget *parent)
        : QAbstractButton(parent), m_color(color)
    {
        setFixedSize(SampleSize);
        setAccessibleDescription(hexName(color));
        setToolTip(hexName(color));
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
            p.drawRect(QRectF(rect()).adjusted(3.5, 3.5, -3.5, -3.5));
        }
        DevicePainter d(p);
        const QRect inner = d.framed(rect(), palette().color(QPalette::Mid), m_color);
        if (hasFocus()) {
            // The focus shows on the colour as a contrasting inner ring.
            const int width = d.thickness(1);
            const QColor ring = m_color.lightnessF() > 0.5 ? Qt::black : Qt::white;
            d.ring(inner.adjusted(2 * width, 2 * width, -2 * width, -2 * width), width, ring);
        }
    }

private:
    QColor m_color;
};

// Typing or pasting past the maximum gives the maximum, not a refused key,
// and digits count in any script: the user's locale shows its own.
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
        const QString digits = input.trimmed();
        const bool allDigits =
            !digits.isEmpty() &&
            std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.digitValue() >= 0; });
        if (!allDigits)
            return QSpinBox::validate(input, pos);
        // Saturates instead of overflowing: twenty nines are past any maximum.
        qint64 value = 0;
        for (QChar c : digits)
            value = std::min<qint64>(value * 10 + c.digitValue(), qint64(maximum()) + 1);
        bool localeReads = false;
        locale().toInt(digits, &localeReads);
        if (value > maximum() || !localeReads) {
            input = textFromValue(int(std::min<qint64>(value, maximum())));
            pos = int(input.size());
        }
        return QSpinBox::validate(input, pos);
    }
};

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
        s.checked = swatch()->isChecked();
        return s;
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description)
            return swatch()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        return {pressAction(), toggleAction(), setFocusAction()};
    }

    void doAction(const QString &name) override
    {
        if (name == pressAction() || name == toggleAction())
            swatch()->choose();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    Swatch *swatch() const { return static_cast<Swatch *>(widget()); }
};

// The field and the strip are sliders to assistive tools: the field's value
// is the hue (its description tells the saturation), the strip's the
// luminosity in percent.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit SliderAccessible(QWidget *slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return widget()->locale().toString(currentValue().toInt());
        if (t == QAccessible::Description)
            return widget()->accessibleDescription();
        return QAccessibleWidget::text(t);
    }

    QVariant currentValue() const override
    {
        if (auto *field = qobject_cast<ColorField *>(widget()))
            return field->hue();
        return static_cast<LumSlider *>(widget())->percent();
    }

    void setCurrentValue(const QVariant &value) override
    {
        const int v = int(std::lround(value.toDouble()));
        if (auto *field = qobject_cast<ColorField *>(widget()))
            field->moveHue(v);
        else
            static_cast<LumSlider *>(widget())->movePercent(v);
    }

    QVariant maximumValue() const override
    {
        return qobject_cast<ColorField *>(widget()) ? HueMax : 100;
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

namespace {

QAccessibleInterface *accessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String(Swatch::staticMetaObject.className()))
        return new SwatchAccessible(static_cast<Swatch *>(object));
    if (className == QLatin1String(ColorField::staticMetaObject.className()) ||
        className == QLatin1String(LumSlider::staticMetaObject.className()))
        return new SliderAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String(ColorSample::staticMetaObject.className()))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

} // namespace

} // namespace colorchoice

using namespace colorchoice;

ColorChoiceDialog::ColorChoiceDialog(QWidget *owner, const QColor &initial,
                                     const CustomColorSlots &customColors, bool fullOpen,
                                     bool preventFullOpen)
    : QDialog(owner), m_initial(initial.red(), initial.green(), initial.blue()),
      m_custom(customColors)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(accessibleFor), true);
    Q_UNUSED(accessibleInstalled);

    // Unset is one value; anything else that is no colour counts as unset too.
    for (std::uint32_t &slot : m_custom) {
        if (!fromColorRef(slot))
            slot = UnsetCustomColor;
    }

    buildUi(fullOpen, preventFullOpen);
    setRgb(m_initial);
    setAddTarget(nextUnsetSlot(0));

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
    fitInto(QRect(), QMargins());
}

ColorChoiceDialog::~ColorChoiceDialog()
{
    // QDialog hides itself when destroyed, and the hex field then loses the
    // focus and reports its edit: to a dialog that is no more, unless the
    // field is silenced first.
    disconnect(m_hexEdit, nullptr, this, nullptr);
}

void ColorChoiceDialog::place()
{
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Under Wayland the compositor places windows and draws their frames.
    if (CompositorPlacesWindows()) {
        fitInto(screen->availableGeometry(), QMargins());
        return;
    }
    const QMargins frame = ExpectedFrameExtents(true);
    fitInto(screen->availableGeometry(), frame);
    const QSize outer = size().grownBy(frame);
    const TPoint rule =
        DialogPosition(FromQRect(screen->geometry()), TSize{outer.width(), outer.height()});
    move(fitInside(QRect(QPoint(rule.X, rule.Y), outer), *screen));
}

void ColorChoiceDialog::fitInto(const QRect &workArea, const QMargins &frame)
{
    QLayout *top = layout();
    const QSize content = m_content->sizeHint();
    m_scroll->setFixedSize(content);
    top->invalidate();
    top->activate();
    if (workArea.isValid()) {
        // What the dialog adds round the scrolled part: margins and buttons.
        const QSize chrome = top->totalSizeHint() - content;
        const QSize room = (workArea.size() - chrome).shrunkBy(frame).expandedTo(QSize(60, 60));
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_scroll);
        const TSize area = ScrollAreaSize(TSize{content.width(), content.height()},
                                          TSize{room.width(), room.height()}, TSize{bar, bar});
        m_scroll->setFixedSize(area.cx, area.cy);
        top->activate();
    }
    adjustSize();
}

void ColorChoiceDialog::buildUi(bool fullOpen, bool preventFullOpen)
{
    setWindowTitle(tr("Color"));
    // A fixed-size dialog: a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // On a screen too small for the dialog its forms scroll; OK and Cancel
    // stay in view below them. The forms go in while the scrolled widget is
    // still empty: moving a filled one there costs as much as building it.
    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setFocusPolicy(Qt::NoFocus); // a Tab stop of its own would be one that does nothing
    m_scroll->setWidgetResizable(true);
    m_content = new QWidget;
    m_scroll->setWidget(m_content);

    auto *shortForm = new QVBoxLayout;
    shortForm->addWidget(buildUiPalette());
    shortForm->addWidget(buildUiCustom());
    shortForm->addWidget(buildUiSamples());
    shortForm->addStretch(1);
    m_defineButton = new QPushButton(tr("&Define Custom Colors >>"), m_content);
    shortForm->addWidget(m_defineButton);
    connect(m_defineButton, &QPushButton::clicked, this, &ColorChoiceDialog::openFullForm);

    m_fullForm = buildUiFull();

    auto *forms = new QHBoxLayout(m_content);
    forms->setContentsMargins(0, 0, 0, 0);
    forms->setSpacing(18);
    forms->addLayout(shortForm);
    forms->addWidget(m_fullForm, 0, Qt::AlignTop);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_okButton = m_buttons->button(QDialogButtonBox::Ok);
    m_cancelButton = m_buttons->button(QDialogButtonBox::Cancel);
    m_okButton->setDefault(true);
    shareButtonIcons(m_buttons);
    shareButtonStyle(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addWidget(m_scroll);
    top->addSpacing(6);
    top->addWidget(m_buttons);

    // Qt presses a button on its mnemonic a tenth of a second late, and a
    // key typed meanwhile would act first: these act at once.
    for (QPushButton *b : {m_defineButton, m_addButton})
        b->installEventFilter(this);

    m_fullForm->setVisible(fullOpen);
    m_defineButton->setEnabled(!fullOpen && !preventFullOpen);
}

QWidget *ColorChoiceDialog::buildUiPalette()
{
    auto *box = new QWidget(m_content);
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
        setRgb(QColor::fromRgb(BasicColors[i].rgb));
        m_customGrid->setSelected(-1);
        m_basicGrid->setSelected(i);
    });
    return box;
}

QWidget *ColorChoiceDialog::buildUiCustom()
{
    auto *box = new QWidget(m_content);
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
        // A slot the user chooses is where Add goes; a set one also gives
        // its colour, an empty one only the place.
        setAddTarget(i);
        const auto color = fromColorRef(m_custom[std::size_t(i)]);
        if (color)
            setRgb(*color);
        m_basicGrid->setSelected(-1);
        m_customGrid->setSelected(color ? i : -1);
    });
    return box;
}

QWidget *ColorChoiceDialog::buildUiSamples()
{
    auto *box = new QWidget(m_content);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);

    m_newSample = new ColorSample(box);
    m_newSample->setAccessibleName(tr("New"));
    m_initialSample = new InitialSample(m_initial, box);
    m_initialSample->setAccessibleName(tr("Initial"));
    connect(m_initialSample, &QAbstractButton::clicked, this, [this] {
        setRgb(m_initial);
        selectSwatchOf(m_initial);
    });
    grid->addWidget(m_newSample, 0, 0, Qt::AlignHCenter);
    grid->addWidget(m_initialSample, 0, 1, Qt::AlignHCenter);
    int column = 0;
    for (const QString &text : {tr("New"), tr("Initial")}) {
        auto *caption = new QLabel(text, box);
        caption->setAlignment(Qt::AlignHCenter);
        // Long captions side by side keep a gap between them.
        caption->setContentsMargins(3, 0, 3, 0);
        grid->addWidget(caption, 1, column++);
    }

    m_hexEdit = new QLineEdit(box);
    m_hexEdit->setAccessibleName(tr("Hex color"));
    m_hexEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    m_hexEdit->setMinimumWidth(
        m_hexEdit->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDDDD")) + 28);
    auto *hexLabel = new QLabel(tr("He&x:"), box);
    hexLabel->setBuddy(m_hexEdit);
    auto *hexColumn = new QVBoxLayout;
    hexColumn->setSpacing(2);
    hexColumn->addWidget(hexLabel);
    hexColumn->addWidget(m_hexEdit);
    hexColumn->addStretch(1);
    grid->setColumnMinimumWidth(2, 12);
    grid->addLayout(hexColumn, 0, 3, 2, 1);
    grid->setColumnStretch(3, 1);

    m_hexWarning = new QAction(
        sharedIcon(-1, [this] { return style()->standardIcon(QStyle::SP_MessageBoxWarning); }),
        tr("Not a color"), m_hexEdit);
    connect(m_hexEdit, &QLineEdit::textEdited, this, &ColorChoiceDialog::applyHex);
    connect(m_hexEdit, &QLineEdit::editingFinished, this, &ColorChoiceDialog::finishHex);
    return box;
}

QWidget *ColorChoiceDialog::buildUiFull()
{
    auto *box = new QWidget(m_content);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);

    m_field = new ColorField(box);
    m_field->setAccessibleName(tr("Hue and saturation"));
    m_lumSlider = new LumSlider(box);
    m_lumSlider->setAccessibleName(tr("Luminosity scale"));
    auto *picker = new QHBoxLayout;
    picker->setSpacing(4);
    picker->addWidget(m_field);
    picker->addWidget(m_lumSlider);
    picker->addStretch(1);
    grid->addLayout(picker, 0, 0, 1, 4);
    grid->setRowMinimumHeight(1, 6);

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
    m_hueBox = addNumber(2, 0, tr("&Hue:"), HueMax, tr("Hue"));
    m_hueBox->setWrapping(true);
    m_satBox = addNumber(3, 0, tr("&Sat:"), 100, tr("Saturation"));
    m_lumBox = addNumber(4, 0, tr("&Lum:"), 100, tr("Luminosity"));
    m_redBox = addNumber(2, 2, tr("&Red:"), 255, tr("Red"));
    m_greenBox = addNumber(3, 2, tr("&Green:"), 255, tr("Green"));
    m_blueBox = addNumber(4, 2, tr("Bl&ue:"), 255, tr("Blue"));

    grid->setRowMinimumHeight(5, 6);
    m_addButton = new QPushButton(tr("&Add to Custom Colors"), box);
    grid->addWidget(m_addButton, 6, 0, 1, 4);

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
        setRgb(QColor(m_redBox->value(), m_greenBox->value(), m_blueBox->value()));
        clearSelection();
    };
    for (QSpinBox *b : {m_redBox, m_greenBox, m_blueBox})
        connect(b, &QSpinBox::valueChanged, this, rgbFromBoxes);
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
    m_hue = std::clamp(hue, 0.0, double(HueMax));
    m_sat = std::clamp(sat, 0.0, 1.0);
    m_lum = std::clamp(lum, 0.0, 1.0);
    const QColor c = QColor::fromHslF(float(m_hue / 360.0), float(m_sat), float(m_lum)).toRgb();
    m_color = QColor(c.red(), c.green(), c.blue());
    showColor();
    clearSelection();
}

void ColorChoiceDialog::clearSelection()
{
    // The colour is no longer a swatch's. Where Add goes stays as it is.
    m_basicGrid->setSelected(-1);
    m_customGrid->setSelected(-1);
}

void ColorChoiceDialog::selectSwatchOf(const QColor &color)
{
    clearSelection();
    const std::uint32_t wanted = toColorRef(color);
    for (int i = 0; i < m_basicGrid->count(); ++i) {
        if (toColorRef(QColor::fromRgb(BasicColors[i].rgb)) == wanted) {
            m_basicGrid->setSelected(i);
            return;
        }
    }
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
    // What the user is typing stays as typed while it reads as this colour.
    if (!m_typingHex) {
        const QString hex = hexName(m_color);
        if (m_hexEdit->text() != hex)
            m_hexEdit->setText(hex);
        markHex(false);
    }
    m_field->setHueSat(m_hue, m_sat);
    m_lumSlider->setHsl(m_hue, m_sat, m_lum);
    m_newSample->setColor(m_color);
}

void ColorChoiceDialog::applyHex()
{
    const auto color = parseColorText(m_hexEdit->text());
    if (!color)
        return;
    m_typingHex = true;
    setRgb(*color);
    m_typingHex = false;
    markHex(false);
    selectSwatchOf(*color);
}

void ColorChoiceDialog::finishHex()
{
    if (parseColorText(m_hexEdit->text())) {
        applyHex();
        m_hexEdit->setText(hexName(m_color));
    } else {
        markHex(true);
    }
}

void ColorChoiceDialog::markHex(bool invalid)
{
    if (invalid == m_hexInvalid)
        return;
    m_hexInvalid = invalid;
    if (invalid) {
        m_hexEdit->addAction(m_hexWarning, QLineEdit::TrailingPosition);
        QPalette alarmed = m_hexEdit->palette();
        alarmed.setColor(QPalette::Text, QColor(0xC0, 0x00, 0x00));
        m_hexEdit->setPalette(alarmed);
    } else {
        m_hexEdit->removeAction(m_hexWarning);
        m_hexEdit->setPalette(QPalette());
    }
    m_hexEdit->setAccessibleDescription(invalid ? m_hexWarning->text() : QString());
    m_hexEdit->setToolTip(m_hexEdit->accessibleDescription());
}

void ColorChoiceDialog::accept()
{
    // Text that is no colour is not taken for the colour shown before it.
    if (!parseColorText(m_hexEdit->text())) {
        markHex(true);
        m_hexEdit->setFocus(Qt::OtherFocusReason);
        m_hexEdit->selectAll();
        QApplication::beep();
        return;
    }
    QDialog::accept();
}

bool ColorChoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        if (auto *button = qobject_cast<QPushButton *>(watched); button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ColorChoiceDialog::openFullForm()
{
    m_fullForm->show();
    m_defineButton->setEnabled(false);
    m_field->setFocus();
    // The dialog grows to the right; it moves only as far as the work area
    // of the monitor it is on needs.
    const QScreen *screen = this->screen();
    if (!screen || !isVisible()) {
        fitInto(QRect(), QMargins());
        return;
    }
    const QRect frameRect = frameGeometry(), client = geometry();
    QMargins frame(client.left() - frameRect.left(), client.top() - frameRect.top(),
                   frameRect.right() - client.right(), frameRect.bottom() - client.bottom());
    if (frame.isNull() && !CompositorPlacesWindows())
        frame = ExpectedFrameExtents(true);
    fitInto(screen->availableGeometry(), frame);
    if (CompositorPlacesWindows())
        return;
    const QRect outer(frameRect.topLeft(), size().grownBy(frame));
    move(fitInside(outer, *screen));
}

int ColorChoiceDialog::nextUnsetSlot(int from) const
{
    for (int i = 0; i < CustomColorCount; ++i) {
        const int slot = (from + i) % CustomColorCount;
        if (m_custom[std::size_t(slot)] == UnsetCustomColor)
            return slot;
    }
    return -1;
}

void ColorChoiceDialog::setAddTarget(int slot)
{
    m_addTarget = slot;
    for (int i = 0; i < CustomColorCount; ++i)
        m_customGrid->swatch(i)->setTarget(i == slot);
    // With every slot set, Add waits for the user to choose one to replace.
    m_addButton->setEnabled(slot >= 0);
    m_addButton->setToolTip(slot >= 0 ? QString()
                                      : tr("Every custom color is set: choose the one to replace"));
    m_addButton->setAccessibleDescription(m_addButton->toolTip());
}

void ColorChoiceDialog::addToCustomColors()
{
    const int slot = m_addTarget;
    if (slot < 0)
        return;
    m_custom[std::size_t(slot)] = toColorRef(m_color);
    m_customGrid->swatch(slot)->setColor(m_color, customName(slot, m_color));
    setAddTarget(nextUnsetSlot(slot + 1));
}

#include "colorchoicedialog.moc"
