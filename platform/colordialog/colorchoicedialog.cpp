#include "colordialog/colorchoicedialog.h"

#include "colordialog/basiccolors.h"
#include "colordialog/clampingspinbox.h"
#include "colordialog/colorconvert.h"
#include "colordialog/colorexchange.h"
#include "colordialog/colormime.h"
#include "colordialog/colorsample.h"
#include "colordialog/dialogbuttons.h"
#include "colordialog/gradientslider.h"
#include "colordialog/pickmagnifier.h"
#include "colordialog/screenpicker.h"
#include "colordialog/swatchgrid.h"
#include "vcl/core/colortext.h"
#include "vcl/core/placement.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcutEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <utility>

using namespace colorchoice;

namespace {

QString CustomName(int slot, const std::optional<QColor> &color)
{
    return ColorChoiceDialog::tr("Custom color %1, %2")
        .arg(slot + 1)
        .arg(color ? HexName(*color) : ColorChoiceDialog::tr("unset"));
}

// A colour as users type, paste or drop it, in any form the core reads.
std::optional<QColor> ParseColorText(const QString &text)
{
    return ColorFromText(text);
}

TRect CoreRect(const QRect &rect)
{
    return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

// An outer frame moved into the screen's work area as far as needed.
QPoint FitInsideScreen(const QRect &frame, const QScreen &screen)
{
    const TPoint at = FitInside(CoreRect(frame), CoreRect(screen.availableGeometry()),
                                CoreRect(screen.geometry()));
    return QPoint(at.X, at.Y);
}

QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (QAccessibleInterface *swatch = CreateSwatchAccessible(className, object))
        return swatch;
    if (QAccessibleInterface *slider = CreateSliderAccessible(className, object))
        return slider;
    return CreateSampleAccessible(className, object);
}

} // namespace

ColorChoiceDialog::ColorChoiceDialog(QWidget *owner, const QColor &initial,
                                     const CustomColorSlots &customColors, bool fullOpen,
                                     bool preventFullOpen)
    : QDialog(owner), FInitial(initial.red(), initial.green(), initial.blue()),
      FCustomColors(customColors)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(AccessibleFor), true);
    Q_UNUSED(accessibleInstalled);

    // Unset is one value; anything else that is no colour counts as unset too.
    for (std::uint32_t &slot : FCustomColors) {
        if (!ColorOfRef(slot))
            slot = UnsetCustomColor;
    }

    BuildUi(fullOpen, preventFullOpen);
    SetRgb(FInitial);
    SetAddTarget(NextUnsetSlot(0));

    // The preset is chosen where it appears, first in the basic colours.
    SelectSwatchOf(FInitial);
    if (FBasicGrid->Selected() < 0) {
        const auto found =
            std::find(FCustomColors.begin(), FCustomColors.end(), ColorRefOf(FInitial));
        if (found != FCustomColors.end())
            FCustomGrid->SetSelected(int(found - FCustomColors.begin()));
    }
    (FCustomGrid->Selected() >= 0 ? FCustomGrid : FBasicGrid)->setFocus();
    FitInto(QRect(), QMargins());
}

ColorChoiceDialog::~ColorChoiceDialog()
{
    // QDialog hides itself when destroyed, and the hex field then loses the
    // focus and reports its edit: to a dialog that is no more, unless the
    // field is silenced first.
    disconnect(FHexEdit, nullptr, this, nullptr);
}

QColor ColorChoiceDialog::Color() const
{
    return ToQColor(FColor.Rgb());
}

void ColorChoiceDialog::Place(DialogFrame frame)
{
    FFrame = std::move(frame);
    const QWidget *owner = parentWidget();
    const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frameMargins = FrameMargins();
    FitInto(screen->availableGeometry(), frameMargins);
    // Under Wayland the compositor places windows and draws their frames.
    if (FFrame.compositorPlaces)
        return;
    const QSize outer = size().grownBy(frameMargins);
    const TPoint rule =
        DialogPosition(CoreRect(screen->geometry()), TSize{outer.width(), outer.height()});
    move(FitInsideScreen(QRect(QPoint(rule.X, rule.Y), outer), *screen));
}

QMargins ColorChoiceDialog::FrameMargins() const
{
    return FFrame.margins ? FFrame.margins(*this) : QMargins();
}

void ColorChoiceDialog::FitInto(const QRect &workArea, const QMargins &frame)
{
    QLayout *top = layout();
    const QSize content = FContent->sizeHint();
    FScroll->setFixedSize(content);
    top->invalidate();
    top->activate();
    if (workArea.isValid()) {
        // What the dialog adds round the scrolled part: margins and buttons.
        const QSize chrome = top->totalSizeHint() - content;
        const QSize room = (workArea.size() - chrome).shrunkBy(frame).expandedTo(QSize(60, 60));
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FScroll);
        const TSize area = ScrollAreaSize(TSize{content.width(), content.height()},
                                          TSize{room.width(), room.height()}, TSize{bar, bar});
        FScroll->setFixedSize(area.cx, area.cy);
        top->activate();
    }
    adjustSize();
}

void ColorChoiceDialog::BuildUi(bool fullOpen, bool preventFullOpen)
{
    setWindowTitle(tr("Color"));
    // A fixed-size dialog: a close button, nothing to minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    // On a screen too small for the dialog its forms scroll; OK and Cancel
    // stay in view below them. The forms go in while the scrolled widget is
    // still empty: moving a filled one there costs as much as building it.
    FScroll = new QScrollArea(this);
    FScroll->setFrameShape(QFrame::NoFrame);
    FScroll->setFocusPolicy(Qt::NoFocus); // a Tab stop of its own would be one that does nothing
    FScroll->setWidgetResizable(true);
    FContent = new QWidget;
    FScroll->setWidget(FContent);
    // Tab scrolls the control it reaches into view; a mnemonic or a click
    // must too, or typing would change a field unseen.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now && FContent->isAncestorOf(now))
            FScroll->ensureWidgetVisible(now);
    });

    auto *shortForm = new QVBoxLayout;
    shortForm->addWidget(BuildUiPalette());
    shortForm->addWidget(BuildUiCustom());
    shortForm->addWidget(BuildUiSamples());
    shortForm->addStretch(1);
    FDefineButton = new QPushButton(tr("&Define Custom Colors >>"), FContent);
    shortForm->addWidget(FDefineButton);
    connect(FDefineButton, &QPushButton::clicked, this, &ColorChoiceDialog::OpenFullForm);
    // Read out without the arrows, which only show which way it opens.
    QString defineName = FDefineButton->text();
    for (const char *part : {"&", ">>", "<<"})
        defineName.remove(QLatin1String(part));
    FDefineButton->setAccessibleName(defineName.trimmed());

    FFullForm = BuildUiFull();

    auto *forms = new QHBoxLayout(FContent);
    forms->setContentsMargins(0, 0, 0, 0);
    forms->setSpacing(18);
    forms->addLayout(shortForm);
    forms->addWidget(FFullForm, 0, Qt::AlignTop);

    FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    FOkButton = FButtons->button(QDialogButtonBox::Ok);
    FCancelButton = FButtons->button(QDialogButtonBox::Cancel);
    FOkButton->setDefault(true);
    ShareButtonIcons(FButtons);
    ShareButtonStyle(FButtons);
    connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *top = new QVBoxLayout(this);
    top->setSizeConstraint(QLayout::SetFixedSize);
    top->addWidget(FScroll);
    top->addSpacing(6);
    top->addWidget(FButtons);

    // Qt presses a button on its mnemonic a tenth of a second late, and a
    // key typed meanwhile would act first: these act at once.
    for (QPushButton *b : {FDefineButton, FAddButton, FPickButton})
        b->installEventFilter(this);
    BuildUiExchange();

    FFullForm->setVisible(fullOpen);
    FDefineButton->setEnabled(!fullOpen && !preventFullOpen);
}

QWidget *ColorChoiceDialog::BuildUiPalette()
{
    auto *box = new QWidget(FContent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("&Basic colors:"), box);
    const std::span<const BasicColor> palette = BasicColors();
    FBasicGrid = new SwatchGrid(int(palette.size()), box);
    for (int i = 0; i < FBasicGrid->Count(); ++i)
        FBasicGrid->SwatchAt(i)->SetColor(QColor::fromRgb(palette[std::size_t(i)].rgb),
                                          tr(palette[std::size_t(i)].name));
    label->setBuddy(FBasicGrid);
    layout->addWidget(label);
    layout->addWidget(FBasicGrid);
    connect(FBasicGrid, &SwatchGrid::Picked, this, [this](int i) {
        SetRgb(QColor::fromRgb(BasicColors()[std::size_t(i)].rgb));
        FCustomGrid->SetSelected(-1);
        FBasicGrid->SetSelected(i);
    });
    return box;
}

QWidget *ColorChoiceDialog::BuildUiCustom()
{
    auto *box = new QWidget(FContent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(tr("Cus&tom colors:"), box);
    FCustomGrid = new SwatchGrid(CustomColorCount, box);
    for (int i = 0; i < CustomColorCount; ++i) {
        const auto color = ColorOfRef(FCustomColors[std::size_t(i)]);
        FCustomGrid->SwatchAt(i)->SetColor(color, CustomName(i, color));
    }
    label->setBuddy(FCustomGrid);
    layout->addWidget(label);
    layout->addWidget(FCustomGrid);
    connect(FCustomGrid, &SwatchGrid::Picked, this, [this](int i) {
        // A slot the user chooses is where Add goes; a set one also gives
        // its colour, an empty one only the place.
        SetAddTarget(i);
        const auto color = ColorOfRef(FCustomColors[std::size_t(i)]);
        if (color)
            SetRgb(*color);
        FBasicGrid->SetSelected(-1);
        FCustomGrid->SetSelected(color ? i : -1);
    });
    return box;
}

QWidget *ColorChoiceDialog::BuildUiSamples()
{
    auto *box = new QWidget(FContent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 6, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);

    FNewSample = new ColorSample(box);
    FNewSample->setAccessibleName(tr("New"));
    FInitialSample = new InitialSample(FInitial, box);
    FInitialSample->setAccessibleName(tr("Initial"));
    connect(FInitialSample, &QAbstractButton::clicked, this, [this] {
        SetRgb(FInitial);
        SelectSwatchOf(FInitial);
    });
    grid->addWidget(FNewSample, 0, 0, Qt::AlignHCenter);
    grid->addWidget(FInitialSample, 0, 1, Qt::AlignHCenter);
    int column = 0;
    for (const QString &text : {tr("New"), tr("Initial")}) {
        auto *caption = new QLabel(text, box);
        caption->setAlignment(Qt::AlignHCenter);
        // Long captions side by side keep a gap between them.
        caption->setContentsMargins(3, 0, 3, 0);
        grid->addWidget(caption, 1, column++);
    }

    FHexEdit = new QLineEdit(box);
    FHexEdit->setAccessibleName(tr("Hex color"));
    FHexEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    FHexEdit->setMinimumWidth(
        FHexEdit->fontMetrics().horizontalAdvance(QStringLiteral("#DDDDDDDD")) + 28);
    auto *hexLabel = new QLabel(tr("He&x:"), box);
    hexLabel->setBuddy(FHexEdit);
    auto *hexColumn = new QVBoxLayout;
    hexColumn->setSpacing(2);
    hexColumn->addWidget(hexLabel);
    hexColumn->addWidget(FHexEdit);
    hexColumn->addStretch(1);
    FPickButton = new QPushButton(tr("&Pick Screen Color"), box);
    grid->addWidget(FPickButton, 2, 0, 1, 4);
    grid->setColumnMinimumWidth(2, 12);
    grid->addLayout(hexColumn, 0, 3, 2, 1);
    grid->setColumnStretch(3, 1);

    FHexWarning = new QAction(
        SharedIcon(-1, [this] { return style()->standardIcon(QStyle::SP_MessageBoxWarning); }),
        tr("Not a color"), FHexEdit);
    connect(FHexEdit, &QLineEdit::textEdited, this, &ColorChoiceDialog::ApplyHex);
    connect(FHexEdit, &QLineEdit::editingFinished, this, &ColorChoiceDialog::FinishHex);
    return box;
}

QWidget *ColorChoiceDialog::BuildUiFull()
{
    auto *box = new QWidget(FContent);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);

    FField = new ColorField(box);
    FField->setAccessibleName(tr("Hue and saturation"));
    FLumSlider = new LumSlider(box);
    FLumSlider->setAccessibleName(tr("Luminosity scale"));
    auto *picker = new QHBoxLayout;
    picker->setSpacing(4);
    picker->addWidget(FField);
    picker->addWidget(FLumSlider);
    picker->addStretch(1);
    grid->addLayout(picker, 0, 0, 1, 4);
    grid->setRowMinimumHeight(1, 6);

    // Created in the order Tab takes them: the HSL column, then RGB.
    const auto addNumber = [&](int row, int column, const QString &label, int maximum,
                               const QString &name) {
        auto *number = new ClampingSpinBox(maximum, name, box);
        auto *caption = new QLabel(label, box);
        caption->setBuddy(number);
        grid->addWidget(caption, row, column, Qt::AlignRight);
        grid->addWidget(number, row, column + 1);
        return number;
    };
    FHueBox = addNumber(2, 0, tr("&Hue:"), HslColor::HueMax, tr("Hue"));
    FHueBox->setWrapping(true);
    FSatBox = addNumber(3, 0, tr("&Sat:"), 100, tr("Saturation"));
    FLumBox = addNumber(4, 0, tr("&Lum:"), 100, tr("Luminosity"));
    FRedBox = addNumber(2, 2, tr("&Red:"), 255, tr("Red"));
    FGreenBox = addNumber(3, 2, tr("&Green:"), 255, tr("Green"));
    FBlueBox = addNumber(4, 2, tr("Bl&ue:"), 255, tr("Blue"));

    grid->setRowMinimumHeight(5, 6);
    FAddButton = new QPushButton(tr("&Add to Custom Colors"), box);
    grid->addWidget(FAddButton, 6, 0, 1, 4);

    connect(FField, &ColorField::Moved, this,
            [this](double hue, double sat) { SetHsl(hue, sat, FColor.Luminosity()); });
    connect(FLumSlider, &LumSlider::Moved, this,
            [this](double lum) { SetHsl(FColor.Hue(), FColor.Saturation(), lum); });
    connect(FHueBox, &QSpinBox::valueChanged, this,
            [this](int v) { SetHsl(v, FColor.Saturation(), FColor.Luminosity()); });
    connect(FSatBox, &QSpinBox::valueChanged, this,
            [this](int v) { SetHsl(FColor.Hue(), v / 100.0, FColor.Luminosity()); });
    connect(FLumBox, &QSpinBox::valueChanged, this,
            [this](int v) { SetHsl(FColor.Hue(), FColor.Saturation(), v / 100.0); });
    const auto rgbFromBoxes = [this] {
        SetRgb(QColor(FRedBox->value(), FGreenBox->value(), FBlueBox->value()));
        ClearSelection();
    };
    for (QSpinBox *b : {FRedBox, FGreenBox, FBlueBox})
        connect(b, &QSpinBox::valueChanged, this, rgbFromBoxes);
    connect(FAddButton, &QPushButton::clicked, this, &ColorChoiceDialog::AddToCustomColors);
    return box;
}

void ColorChoiceDialog::SetRgb(const QColor &color)
{
    FColor.SetRgb(ToRgb(color));
    ShowColor();
}

void ColorChoiceDialog::SetHsl(double hue, double sat, double lum)
{
    FColor.SetHsl(hue, sat, lum);
    ShowColor();
    ClearSelection();
}

void ColorChoiceDialog::ClearSelection()
{
    // The colour is no longer a swatch's. Where Add goes stays as it is.
    FBasicGrid->SetSelected(-1);
    FCustomGrid->SetSelected(-1);
}

void ColorChoiceDialog::SelectSwatchOf(const QColor &color)
{
    ClearSelection();
    const int basic = BasicColorIndex(color);
    if (basic >= 0)
        FBasicGrid->SetSelected(basic);
}

void ColorChoiceDialog::ShowColor()
{
    const auto set = [](QSpinBox *box, int value) {
        const QSignalBlocker blocker(box);
        box->setValue(value);
    };
    const QColor color = Color();
    set(FHueBox, FColor.HueDegrees());
    set(FSatBox, FColor.SaturationPercent());
    set(FLumBox, FColor.LuminosityPercent());
    set(FRedBox, color.red());
    set(FGreenBox, color.green());
    set(FBlueBox, color.blue());
    // What the user is typing stays as typed while it reads as this colour.
    if (!FTypingHex) {
        const QString hex = HexName(color);
        if (FHexEdit->text() != hex)
            FHexEdit->setText(hex);
        MarkHex(false);
    }
    FField->SetHueSat(FColor.Hue(), FColor.Saturation());
    FLumSlider->SetHsl(FColor.Hue(), FColor.Saturation(), FColor.Luminosity());
    FNewSample->SetColor(color);
}

void ColorChoiceDialog::ApplyHex()
{
    const auto color = ParseColorText(FHexEdit->text());
    if (!color) {
        // Past six digits no further typing makes a colour of it: said at
        // once, not only when the field is left.
        const std::optional<HexDigits> digits = ReadHexDigits(FHexEdit->text().toStdU16String());
        if (digits && digits->count > 6)
            MarkHex(true);
        return;
    }
    FTypingHex = true;
    SetRgb(*color);
    FTypingHex = false;
    MarkHex(false);
    SelectSwatchOf(*color);
}

void ColorChoiceDialog::FinishHex()
{
    if (ParseColorText(FHexEdit->text())) {
        ApplyHex();
        FHexEdit->setText(HexName(Color()));
    } else {
        MarkHex(true);
    }
}

void ColorChoiceDialog::MarkHex(bool invalid, const QString &why)
{
    const QString warning = why.isEmpty() ? tr("Not a color") : why;
    if (invalid == FHexInvalid && (!invalid || warning == FHexWarning->text()))
        return;
    FHexInvalid = invalid;
    FHexWarning->setText(warning);
    if (invalid) {
        FHexEdit->addAction(FHexWarning, QLineEdit::TrailingPosition);
        QPalette alarmed = FHexEdit->palette();
        alarmed.setColor(QPalette::Text, QColor(0xC0, 0x00, 0x00));
        FHexEdit->setPalette(alarmed);
    } else {
        FHexEdit->removeAction(FHexWarning);
        FHexEdit->setPalette(QPalette());
    }
    FHexEdit->setAccessibleDescription(invalid ? FHexWarning->text() : QString());
    FHexEdit->setToolTip(FHexEdit->accessibleDescription());
}

void ColorChoiceDialog::accept()
{
    // Text that is no colour is not taken for the colour shown before it.
    if (!ParseColorText(FHexEdit->text())) {
        MarkHex(true);
        FHexEdit->setFocus(Qt::OtherFocusReason);
        FHexEdit->selectAll();
        QApplication::beep();
        return;
    }
    QDialog::accept();
}

bool ColorChoiceDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Alt with a letter is a mnemonic or nothing: one whose control is
    // disabled must not type its letter into the hex field.
    if (watched == FHexEdit && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) &&
            !key->text().isEmpty())
            return true;
    }
    // A double click on a colour chooses it, as its first click did, and
    // confirms it.
    if (event->type() == QEvent::MouseButtonDblClick) {
        auto *swatch = qobject_cast<Swatch *>(watched);
        if (swatch && swatch->Color() &&
            static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
            swatch->click();
            accept();
            return true;
        }
    }
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        if (auto *button = qobject_cast<QPushButton *>(watched); button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void ColorChoiceDialog::OpenFullForm()
{
    FFullForm->show();
    FDefineButton->setEnabled(false);
    FField->setFocus();
    // The dialog grows to the right; it moves only as far as the work area
    // of the monitor it is on needs.
    const QScreen *screen = this->screen();
    if (!screen || !isVisible()) {
        FitInto(QRect(), QMargins());
        return;
    }
    const QPoint frameTopLeft = frameGeometry().topLeft();
    const QMargins frame = FrameMargins();
    FitInto(screen->availableGeometry(), frame);
    if (FFrame.compositorPlaces)
        return;
    const QRect outer(frameTopLeft, size().grownBy(frame));
    move(FitInsideScreen(outer, *screen));
}

int ColorChoiceDialog::NextUnsetSlot(int from) const
{
    for (int i = 0; i < CustomColorCount; ++i) {
        const int slot = (from + i) % CustomColorCount;
        if (FCustomColors[std::size_t(slot)] == UnsetCustomColor)
            return slot;
    }
    return -1;
}

void ColorChoiceDialog::SetAddTarget(int slot)
{
    FAddTarget = slot;
    for (int i = 0; i < CustomColorCount; ++i)
        FCustomGrid->SwatchAt(i)->SetTarget(i == slot);
    // With every slot set, Add waits for the user to choose one to replace.
    FAddButton->setEnabled(slot >= 0);
    FAddButton->setToolTip(slot >= 0 ? QString()
                                     : tr("Every custom color is set: choose the one to replace"));
    FAddButton->setAccessibleDescription(FAddButton->toolTip());
}

void ColorChoiceDialog::AddToCustomColors()
{
    const int slot = FAddTarget;
    if (slot < 0)
        return;
    const QColor color = Color();
    FCustomColors[std::size_t(slot)] = ColorRefOf(color);
    FCustomGrid->SwatchAt(slot)->SetColor(color, CustomName(slot, color));
    SetAddTarget(NextUnsetSlot(slot + 1));
}

void ColorChoiceDialog::BuildUiExchange()
{
    FPicker = new ScreenColorPicker(this);
    connect(FPickButton, &QPushButton::clicked, this, &ColorChoiceDialog::StartPicking);
    connect(FPicker, &ScreenColorPicker::AvailabilityChanged, this,
            &ColorChoiceDialog::UpdatePickButton);
    connect(FPicker, &ScreenColorPicker::Hovered, this, &ColorChoiceDialog::ShowHovered);
    connect(FPicker, &ScreenColorPicker::Picked, this, [this](const QColor &color) {
        TakeColor(color);
        EndPicking();
    });
    connect(FPicker, &ScreenColorPicker::Cancelled, this, [this] {
        RestoreBeforePicking();
        EndPicking();
    });
    FMagnifier = new PickMagnifier(this);
    UpdatePickButton();

    FExchange = new ColorExchange(this);
    for (SwatchGrid *grid : {FBasicGrid, FCustomGrid}) {
        for (int i = 0; i < grid->Count(); ++i) {
            Swatch *swatch = grid->SwatchAt(i);
            FExchange->AddSource(swatch, [swatch] { return swatch->Color(); });
            swatch->installEventFilter(this);
        }
    }
    for (int i = 0; i < CustomColorCount; ++i)
        FExchange->AddTarget(FCustomGrid->SwatchAt(i),
                             [this, i](const QColor &color) { StoreCustomColor(i, color); });
    const auto current = [this] { return std::optional<QColor>(Color()); };
    // A click gives the preview the focus, so that Ctrl+C copies from it.
    FNewSample->setFocusPolicy(Qt::ClickFocus);
    FExchange->AddSource(FNewSample, current);
    FExchange->AddTarget(FNewSample, [this](const QColor &color) { TakeColor(color); });
    FExchange->AddSource(FInitialSample, [this] { return std::optional<QColor>(FInitial); });
    FExchange->AddColorField(FHexEdit, [this]() -> std::optional<QColor> {
        if (!ParseColorText(FHexEdit->text()))
            return std::nullopt;
        return Color();
    });
    FExchange->AddTarget(FHexEdit, [this](const QColor &color) { TakeColor(color); });
    FHexEdit->installEventFilter(this);
    connect(FExchange, &ColorExchange::Pasted, this, &ColorChoiceDialog::TakeColor);
    connect(FExchange, &ColorExchange::Refused, this, &ColorChoiceDialog::RefusePaste);
}

void ColorChoiceDialog::UpdatePickButton()
{
    // Waiting for one colour, it asks for no other.
    FPickButton->setEnabled(FPicker->CanPick() && !FPicker->Picking());
    FPickButton->setToolTip(FPicker->Reason());
    FPickButton->setAccessibleDescription(FPicker->Reason());
}

void ColorChoiceDialog::StartPicking()
{
    FBeforePicking = {FColor, FBasicGrid->Selected(), FCustomGrid->Selected()};
    // A swatch's grid, which hands the focus to its chosen swatch: the pick
    // may choose another.
    QWidget *focus = focusWidget();
    if (auto *grid = qobject_cast<SwatchGrid *>(focus ? focus->parentWidget() : nullptr))
        focus = grid;
    FFocusBeforePicking = focus;
    FPicker->Start();
    UpdatePickButton();
}

void ColorChoiceDialog::EndPicking()
{
    FMagnifier->hide();
    UpdatePickButton();
    // Disabled while picking, the button passed the focus on.
    if (FFocusBeforePicking && FFocusBeforePicking->isEnabled())
        FFocusBeforePicking->setFocus(Qt::OtherFocusReason);
    FFocusBeforePicking = nullptr;
}

void ColorChoiceDialog::ShowHovered(const QColor &color)
{
    SetRgb(color);
    ClearSelection();
    FMagnifier->ShowAround(FPicker->Around(), QCursor::pos());
}

void ColorChoiceDialog::RestoreBeforePicking()
{
    FColor = FBeforePicking.color;
    ShowColor();
    FBasicGrid->SetSelected(FBeforePicking.basic);
    FCustomGrid->SetSelected(FBeforePicking.custom);
}

void ColorChoiceDialog::TakeColor(const QColor &color)
{
    SetRgb(color);
    SelectSwatchOf(color);
}

void ColorChoiceDialog::StoreCustomColor(int slot, const QColor &color)
{
    FCustomColors[std::size_t(slot)] = ColorRefOf(color);
    FCustomGrid->SwatchAt(slot)->SetColor(color, CustomName(slot, color));
    if (slot == FAddTarget)
        SetAddTarget(NextUnsetSlot(slot + 1));
}

void ColorChoiceDialog::RefusePaste()
{
    // Said where the colour is written: the field takes the focus, so that a
    // screen reader reads out why.
    MarkHex(true, tr("The clipboard holds no color"));
    FHexEdit->setFocus(Qt::OtherFocusReason);
    FHexEdit->selectAll();
    QApplication::beep();
}
