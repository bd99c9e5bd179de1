// The colour-choice dialog on its own: what it preselects, how its controls
// stay in step, the custom slots, its two forms and its keyboard paths.

#include "colordialog/colorchoicedialog.h"
#include "colorliterals.h"
#include "dialogdriver.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QHash>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTest>
#include <memory>

namespace {

// The accessible names of the swatches shown as chosen.
QStringList CheckedSwatches(const QWidget *root)
{
    QStringList names;
    // Palette swatches and custom slots are both searched, so a swatch left checked by mistake in
    // the other grid turns up as a second name. Ordinary push buttons are not checkable and drop
    // out.
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isCheckable() && b->isChecked())
            names.append(b->accessibleName());
    }
    return names;
}

struct Opened
{
    std::unique_ptr<ColorChoiceDialog> dialog;
    // Lets a test write d->Color() for the dialog's own methods, while d.dialog.get() serves the
    // helpers that take a widget. A const Opened still gives a dialog that can be changed.
    ColorChoiceDialog *operator->() const { return dialog.get(); }
};

// Opens a dialog without a parent, so the returned Opened is its sole owner and closes it when the
// test function ends. By default that is the short form with no custom colours set.
Opened Open(QColor initial, const CustomColorSlots &custom = UnsetSlots(), bool fullOpen = false,
            bool preventFullOpen = false)
{
    Opened o{
        std::make_unique<ColorChoiceDialog>(nullptr, initial, custom, fullOpen, preventFullOpen)};
    o->show();
    // Keyboard tests ask QApplication::focusWidget() where to send their keys, and that needs an
    // active window. A timeout only prints a warning, so a later focus check is what fails.
    if (!QTest::qWaitForWindowActive(o.dialog.get()))
        qWarning("the dialog did not become active");
    return o;
}

// Replaces the field's content as a user would: focus, select all, type. The keys arrive one at a
// time, so the dialog also sees the values on the way; "128" passes through 1 and 12.
void TypeInto(QWidget *field, const QString &text)
{
    field->setFocus();
    // QWidget itself has no selectAll(), so both kinds of field are tried. Without the selection
    // the typed digits would be added to the old value.
    if (auto *box = qobject_cast<QSpinBox *>(field))
        box->selectAll();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
}

// A colour as the dialog gives it: eight bits a channel.
QColor Rgb8(const QColor &c)
{
    // QColor keeps 16 bits a channel and compares all of them. A colour computed from HSL has low
    // bits that the dialog's eight-bit colour lacks, so QCOMPARE would fail on two colours that
    // look equal.
    return QColor(c.red(), c.green(), c.blue());
}

// Asking for a QSpinBox matters: "Red", "Green" and "Blue" are also the names of basic swatches.
QSpinBox *Number(const QWidget *root, const char *name)
{
    return Named<QSpinBox>(root, QString::fromLatin1(name));
}

// Finds a slot by its position, counted from 0, whatever it holds, since the end of the name
// changes with the colour. Gives nullptr if there is no such slot.
QAbstractButton *CustomSwatch(const QWidget *root, int slot)
{
    // The comma is part of the prefix so that slot 0, "Custom color 1,", does not also match
    // "Custom color 10," to "Custom color 16,".
    const QString prefix = QStringLiteral("Custom color %1,").arg(slot + 1);
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->accessibleName().startsWith(prefix))
            return b;
    }
    return nullptr;
}

QImage Grabbed(QWidget *w)
{
    return w->grab().toImage();
}

// Whether a swatch was already checked when it took the focus, as a screen
// reader would announce it.
struct FocusWatch : QObject
{
    // Must be made before the action under test, and after the dialog, so that it is destroyed
    // first.
    explicit FocusWatch(QAbstractButton *watched) : button(watched)
    {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // An event filter runs before the watched button handles the event, so this is the state
        // at the very moment the focus arrives. If the focus never comes, checkedAtFocus stays
        // false and the test fails as it should.
        if (event->type() == QEvent::FocusIn)
            checkedAtFocus = button->isChecked();
        return false;
    }
    QAbstractButton *button;
    bool checkedAtFocus = false;
};

// A widget painted as on a screen of this scale, on the window's colour.
QImage Rendered(QWidget *w, qreal scale)
{
    // The image is sized in device pixels: a widget of 100 by 40 at 1.5 gives 150 by 60.
    QImage image(w->size() * scale, QImage::Format_RGB32);
    // Has to be set before rendering, because the painter takes its scale from the image. Widget
    // coordinates then stay logical while lines land on device pixels.
    image.setDevicePixelRatio(scale);
    image.fill(w->palette().color(QPalette::Window));
    // DrawChildren alone leaves out the window background, which is why the image was filled with
    // the window colour first.
    w->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The form in which CustomColors() holds a slot, with red in the low byte: #ABCDEF is 0xEFCDAB.
// That is why #123456 appears as 0x563412 throughout these tests.
std::uint32_t ToColorRef(const QColor &c)
{
    return ColorLiterals::ColorRefValue(std::uint8_t(c.red()), std::uint8_t(c.green()),
                                        std::uint8_t(c.blue()));
}

} // namespace

// Test functions with a _data partner run once for each row, and a fresh dialog is opened each
// time, so no row depends on the one before. What they change outside the dialog is the clipboard
// and the default locale; the locale is put back.
class tst_ColorChoiceDialog : public QObject
{
    Q_OBJECT

private slots:
    void basicPaletteHoldsPrimariesSecondariesAndGrays_data();
    void basicPaletteHoldsPrimariesSecondariesAndGrays();
    void presetIsChosenWhereItAppears_data();
    void presetIsChosenWhereItAppears();
    void presetAlphaIsDropped();
    void clickOnBasicSwatchChoosesIt();
    void typedValuesStayInStepAndClamp_data();
    void typedValuesStayInStepAndClamp();
    void typedOrPastedHex_data();
    void typedOrPastedHex();
    void addNeverOverwritesAnUnchosenSlot_data();
    void addNeverOverwritesAnUnchosenSlot();
    void whereAddGoesIsNotTheChosenColor();
    void addByMnemonicTakesTheColorShown_data();
    void addByMnemonicTakesTheColorShown();
    void shortFormShowsTheColorAndGoesBackToInitial();
    void accessibleActionChoosesLikeAClick_data();
    void accessibleActionChoosesLikeAClick();
    void arrowKeysChooseBeforeTheFocusMoves();
    void arrowKeysStopAtTheGridsEdges_data();
    void arrowKeysStopAtTheGridsEdges();
    void screenReadersSeeEveryControl();
    void fieldAndStripAreSliders_data();
    void fieldAndStripAreSliders();
    void fieldHoldsAHueAndASaturationSlider_data();
    void fieldHoldsAHueAndASaturationSlider();
    void numberFieldsReadTheLocalesDigits_data();
    void numberFieldsReadTheLocalesDigits();
    void swatchFramesAreWholeAtAnyScale_data();
    void swatchFramesAreWholeAtAnyScale();
    void markersShowWholeAtTheEdges_data();
    void markersShowWholeAtTheEdges();
    void forms_data();
    void forms();
    void keyboardOnly_data();
    void keyboardOnly();
    void tabVisitsEachGroupOnce();
    void okAndCancel_data();
    void okAndCancel();
    void titleAndNoHelpButton();
};

void tst_ColorChoiceDialog::basicPaletteHoldsPrimariesSecondariesAndGrays_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("red") << "Red" << QColor(255, 0, 0);
    QTest::newRow("green") << "Green" << QColor(0, 255, 0);
    QTest::newRow("blue") << "Blue" << QColor(0, 0, 255);
    QTest::newRow("yellow") << "Yellow" << QColor(255, 255, 0);
    QTest::newRow("cyan") << "Cyan" << QColor(0, 255, 255);
    QTest::newRow("magenta") << "Magenta" << QColor(255, 0, 255);
    QTest::newRow("white") << "White" << QColor(255, 255, 255);
    QTest::newRow("black") << "Black" << QColor(0, 0, 0);
    QTest::newRow("middle grey") << "Gray 50%" << QColor(128, 128, 128);
}

void tst_ColorChoiceDialog::basicPaletteHoldsPrimariesSecondariesAndGrays()
{
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    // None of the rows expects this starting colour, so a click that does nothing cannot pass.
    const Opened d = Open(QColor(1, 2, 3));
    auto *swatch = Named<QAbstractButton>(d.dialog.get(), name);
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(d->Color(), expected);

    // 48 basic colours and 16 slots, each with a name of its own.
    QStringList names;
    // Being checkable is what marks a swatch here, which leaves out OK, Cancel and the other push
    // buttons. The names must differ because screen readers, and the helpers in this test, tell
    // swatches apart by name alone.
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
        if (b->isCheckable())
            names.append(b->accessibleName());
    }
    QCOMPARE(names.size(), 64);
    names.removeDuplicates();
    QCOMPARE(names.size(), 64);
}

void tst_ColorChoiceDialog::presetIsChosenWhereItAppears_data()
{
    QTest::addColumn<QColor>("initial");
    // A slot of -1 leaves all slots unset, and slotValue is then ignored.
    QTest::addColumn<int>("slot");
    QTest::addColumn<std::uint32_t>("slotValue");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("in the palette") << QColor(0, 255, 0) << -1 << 0u << QStringList{"Green"};
    QTest::newRow("in a custom slot")
        << QColor(0x12, 0x34, 0x56) << 2 << 0x563412u << QStringList{"Custom color 3, #123456"};
    // Slot 0 holds red as well, 0x0000FF in COLORREF order, yet a single swatch may be checked:
    // the one in the palette.
    QTest::newRow("in both: the palette wins")
        << QColor(255, 0, 0) << 0 << 0x0000FFu << QStringList{"Red"};
    QTest::newRow("nowhere") << QColor(0x12, 0x34, 0x56) << -1 << 0u << QStringList{};
}

void tst_ColorChoiceDialog::presetIsChosenWhereItAppears()
{
    QFETCH(QColor, initial);
    QFETCH(int, slot);
    QFETCH(std::uint32_t, slotValue);
    QFETCH(QStringList, checked);
    CustomColorSlots custom = UnsetSlots();
    if (slot >= 0)
        custom[std::size_t(slot)] = slotValue;
    const Opened d = Open(initial, custom, true);
    QCOMPARE(CheckedSwatches(d.dialog.get()), checked);
    QCOMPARE(d->Color(), initial);
    // Opening fills the hex field and both previews from the same colour, before the user has
    // touched anything.
    QCOMPARE(Named<QLineEdit>(d.dialog.get(), "Hex color")->text(), initial.name().toUpper());
    QCOMPARE(Named(d.dialog.get(), "New")->accessibleDescription(), initial.name().toUpper());
    QCOMPARE(Named(d.dialog.get(), "Initial")->accessibleDescription(), initial.name().toUpper());
}

void tst_ColorChoiceDialog::presetAlphaIsDropped()
{
    const Opened d = Open(QColor(10, 20, 30, 40));
    QCOMPARE(d->Color(), QColor(10, 20, 30));
    // Alpha 40 must not survive: the rest of the dialog works with opaque colours, and QColor's
    // comparison would treat the two as different.
    QCOMPARE(d->Color().alpha(), 255);
}

void tst_ColorChoiceDialog::clickOnBasicSwatchChoosesIt()
{
    const Opened d = Open(QColor(0, 255, 0), UnsetSlots(), true);
    QTest::mouseClick(Named<QAbstractButton>(d.dialog.get(), "Blue"), Qt::LeftButton);
    QCOMPARE(d->Color(), QColor(0, 0, 255));
    QCOMPARE(CheckedSwatches(d.dialog.get()), QStringList{"Blue"});
    // One click has to reach both sets of number boxes. Pure blue is hue 240 at full saturation
    // and half luminosity, and 0, 0, 255 as channels.
    QCOMPARE(Number(d.dialog.get(), "Hue")->value(), 240);
    QCOMPARE(Number(d.dialog.get(), "Saturation")->value(), 100);
    QCOMPARE(Number(d.dialog.get(), "Luminosity")->value(), 50);
    QCOMPARE(Number(d.dialog.get(), "Red")->value(), 0);
    QCOMPARE(Number(d.dialog.get(), "Blue")->value(), 255);
    QCOMPARE(Named<QLineEdit>(d.dialog.get(), "Hex color")->text(), QString("#0000FF"));
}

void tst_ColorChoiceDialog::typedValuesStayInStepAndClamp_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QList<int>>("hsl"); // hue, sat, lum as the boxes show them
    const QColor red(255, 0, 0);
    // The luminosity is the mean of the largest and smallest channel: 128 / 255 / 2 is 25.1
    // percent, shown as 25.
    QTest::newRow("red") << red << "Red"
                         << "128" << QColor(128, 0, 0) << QList<int>{0, 100, 25};
    QTest::newRow("red past the maximum") << QColor(0, 0, 0) << "Red"
                                          << "300" << QColor(255, 0, 0) << QList<int>{0, 100, 50};
    QTest::newRow("green") << red << "Green"
                           << "255" << QColor(255, 255, 0) << QList<int>{60, 100, 50};
    QTest::newRow("hue") << red << "Hue"
                         << "240" << QColor(0, 0, 255) << QList<int>{240, 100, 50};
    // Typing 400 must stop at 359, the last hue. Wrapping round the colour circle would give 40
    // instead.
    QTest::newRow("hue past the maximum")
        << red << "Hue"
        << "400" << Rgb8(QColor::fromHslF(359 / 360.f, 1.f, 0.5f).toRgb())
        << QList<int>{359, 100, 50};
    QTest::newRow("saturation to grey")
        << red << "Saturation"
        << "0" << Rgb8(QColor::fromHslF(0.f, 0.f, 0.5f).toRgb()) << QList<int>{0, 0, 50};
    // Red 191 against 64 is a saturation of 49.8 percent at luminosity 50. Typing 150 clamps to
    // 100, which spreads the channels to 255 and 0.
    QTest::newRow("saturation past the maximum")
        << QColor(191, 64, 64) << "Saturation"
        << "150" << QColor(255, 0, 0) << QList<int>{0, 100, 50};
    // Black has no hue or saturation of its own, so the boxes can only go on showing 240 and 100
    // if the dialog keeps them apart from the RGB colour. Recomputing them from black would lose
    // the user's blue.
    QTest::newRow("luminosity to black keeps the hue")
        << QColor(0, 0, 255) << "Luminosity"
        << "0" << QColor(0, 0, 0) << QList<int>{240, 100, 0};
    QTest::newRow("luminosity to white")
        << red << "Luminosity"
        << "100" << QColor(255, 255, 255) << QList<int>{0, 100, 100};
    // Shown values are rounded: truncating would show 49, 49 and 29.
    QTest::newRow("luminosity 49.8 shows 50")
        << red << "Hex color"
        << "#FE0000" << QColor(0xFE, 0, 0) << QList<int>{0, 100, 50};
    QTest::newRow("saturation 49.8 shows 50")
        << red << "Hex color"
        << "#BF4040" << QColor(0xBF, 0x40, 0x40) << QList<int>{0, 50, 50};
    QTest::newRow("hue 29.9 shows 30")
        << red << "Hex color"
        << "#FF7F00" << QColor(0xFF, 0x7F, 0) << QList<int>{30, 100, 50};
    QTest::newRow("hex") << red << "Hex color"
                         << "#00FFFF" << QColor(0, 255, 255) << QList<int>{180, 100, 50};
    // Worked through: the channels are 51, 102 and 153, so the luminosity is (153 + 51) / 510 = 40
    // percent, the saturation 102 / 204 = 50 percent and the hue 240 - 30 = 210.
    QTest::newRow("hex without #, lower case")
        << red << "Hex color"
        << "336699" << QColor(0x33, 0x66, 0x99) << QList<int>{210, 50, 40};
}

void tst_ColorChoiceDialog::typedValuesStayInStepAndClamp()
{
    QFETCH(QColor, initial);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QColor, expected);
    QFETCH(QList<int>, hsl);
    const Opened d = Open(initial, UnsetSlots(), true);
    // A swatch may have the same name as a box: the boxes are wanted here.
    QWidget *target = Named<QSpinBox>(d.dialog.get(), field);
    // No spin box is called "Hex color", so that name falls through to the line edit.
    if (!target)
        target = Named<QLineEdit>(d.dialog.get(), field);
    QVERIFY(target);
    TypeInto(target, typed);
    // Leaving the field shows what was typed in the dialog's own form.
    Number(d.dialog.get(), "Hue")->setFocus();
    // The colour, the six boxes and the hex text are compared together, because an edit in one
    // control has to update the rest without disturbing the value just typed.
    QCOMPARE(d->Color(), expected);
    QCOMPARE(Number(d.dialog.get(), "Red")->value(), expected.red());
    QCOMPARE(Number(d.dialog.get(), "Green")->value(), expected.green());
    QCOMPARE(Number(d.dialog.get(), "Blue")->value(), expected.blue());
    QCOMPARE(Number(d.dialog.get(), "Hue")->value(), hsl[0]);
    QCOMPARE(Number(d.dialog.get(), "Saturation")->value(), hsl[1]);
    QCOMPARE(Number(d.dialog.get(), "Luminosity")->value(), hsl[2]);
    QCOMPARE(Named<QLineEdit>(d.dialog.get(), "Hex color")->text().toUpper(),
             expected.name().toUpper());
}

void tst_ColorChoiceDialog::typedOrPastedHex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected"); // invalid: the text is no colour
    QTest::newRow("blanks round it") << " #FF8001 " << QColor(0xFF, 0x80, 0x01);
    QTest::newRow("a line end after it") << "#FF8002\n" << QColor(0xFF, 0x80, 0x02);
    QTest::newRow("0x prefix") << "0x112233" << QColor(0x11, 0x22, 0x33);
    QTest::newRow("$ prefix") << "$0A0B0C" << QColor(0x0A, 0x0B, 0x0C);
    QTest::newRow("#rgb") << "#abc" << QColor(0xAA, 0xBB, 0xCC);
    // Six bare digits are read as a colour, while three bare letters are not, as the "abc" row
    // shows: the short form needs its # sign.
    QTest::newRow("six digits alone") << "336699" << QColor(0x33, 0x66, 0x99);
    QTest::newRow("a colour name") << "red" << QColor(255, 0, 0);
    QTest::newRow("a name in any case") << "DarkSlateBlue" << QColor(0x48, 0x3D, 0x8B);
    // U+0662 is the Arabic-Indic digit two, so six of them read as #222222.
    QTest::newRow("Arabic-Indic digits")
        << QString::fromUtf8("#\u0662\u0662\u0662\u0662\u0662\u0662") << QColor(0x22, 0x22, 0x22);
    // Full-width signs, as typed with an East Asian input method: #, C, 8, 1, 0, 2, 0 in turn.
    QTest::newRow("full-width forms")
        << QString::fromUtf8("\uFF03\uFF23\uFF18\uFF11\uFF10\uFF12\uFF10")
        << QColor(0xC8, 0x10, 0x20);
    QTest::newRow("rgb()") << "rgb(200, 16, 32)" << QColor(0xC8, 0x10, 0x20);
    QTest::newRow("three letters that are no name") << "abc" << QColor();
    QTest::newRow("half a colour") << "#12" << QColor();
    QTest::newRow("seven digits") << "#1234567" << QColor();
    // Qt knows this name, but it stands for a colour with no opacity, which the dialog cannot give
    // back.
    QTest::newRow("no opaque colour") << "transparent" << QColor();
    QTest::newRow("nothing") << "" << QColor();
}

// Pasted, so that blanks and line ends arrive as they would from another
// program; Return then confirms, or does not.
void tst_ColorChoiceDialog::typedOrPastedHex()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor initial(0x12, 0x34, 0x56);
    const Opened d = Open(initial);
    auto *hex = Named<QLineEdit>(d.dialog.get(), "Hex color");
    QVERIFY(hex->isVisible());
    QApplication::clipboard()->setText(text);
    hex->setFocus();
    hex->selectAll();
    // Pasting an empty clipboard would leave the selected text where it was, so the empty row
    // deletes it instead.
    if (text.isEmpty())
        QTest::keyClick(hex, Qt::Key_Delete);
    else
        QTest::keyClick(hex, Qt::Key_V, Qt::ControlModifier);
    // A readable text takes effect at once, before Return. An unreadable one leaves the colour as
    // it was.
    QCOMPARE(d->Color(), expected.isValid() ? expected : initial);
    QTest::keyClick(hex, Qt::Key_Return);
    if (expected.isValid()) {
        QVERIFY(!d->isVisible());
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // Whatever was pasted is rewritten in the dialog's own form: "red" becomes #FF0000 and
        // "$0A0B0C" becomes #0A0B0C.
        QCOMPARE(hex->text(), expected.name().toUpper());
        return;
    }
    // Never the colour shown before, taken because the text could not be read.
    QVERIFY(d->isVisible());
    // Return was refused, so the focus stays in the field that has to be corrected, and its
    // description says why to a screen reader.
    QCOMPARE(QApplication::focusWidget(), hex);
    QCOMPARE(hex->accessibleDescription(), QString("Not a color"));
    // The OK button must refuse just as Return does, and leave the text alone so that the user can
    // mend it.
    QTest::mouseClick(Button(d.dialog.get(), "OK"), Qt::LeftButton);
    QVERIFY(d->isVisible());
    QCOMPARE(hex->text(), text);
    // A colour chosen after all makes the field valid again.
    QTest::mouseClick(Named<QAbstractButton>(d.dialog.get(), "Blue"), Qt::LeftButton);
    QCOMPARE(hex->text(), QString("#0000FF"));
    QCOMPARE(hex->accessibleDescription(), QString());
    // The same button that refused before now accepts, which shows that the refusal hung on the
    // text and left nothing behind.
    QTest::mouseClick(Button(d.dialog.get(), "OK"), Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
}

void tst_ColorChoiceDialog::addNeverOverwritesAnUnchosenSlot_data()
{
    QTest::addColumn<int>("setBefore");     // slots 1..n already hold colours
    QTest::addColumn<int>("chosenSlot");    // -1: none chosen
    QTest::addColumn<QList<int>>("filled"); // by two Adds in turn; -1: none
    QTest::newRow("all unset: the first, then the second") << 0 << -1 << QList<int>{0, 1};
    QTest::newRow("the first unset ones") << 2 << -1 << QList<int>{2, 3};
    QTest::newRow("the chosen unset slot, then the next unset") << 0 << 9 << QList<int>{9, 10};
    // Slots 0 to 3 are set and slot 1 is chosen. The first Add may replace slot 1, since the user
    // picked it; the second finds 0 to 3 taken and goes to slot 4.
    QTest::newRow("the chosen set slot, then the next unset") << 4 << 1 << QList<int>{1, 4};
    QTest::newRow("the last unset slot, then none") << 15 << -1 << QList<int>{15, -1};
    QTest::newRow("all set: none unless chosen") << 16 << -1 << QList<int>{-1, -1};
    // The choice counts for one Add. After it slot 5 is protected like the others, and with no
    // unset slot left Add has nowhere to go.
    QTest::newRow("all set, one chosen: that one only") << 16 << 5 << QList<int>{5, -1};
}

void tst_ColorChoiceDialog::addNeverOverwritesAnUnchosenSlot()
{
    QFETCH(int, setBefore);
    QFETCH(int, chosenSlot);
    QFETCH(QList<int>, filled);
    CustomColorSlots custom = UnsetSlots();
    // Each slot gets a grey of its own, 0x010101, 0x020202 and so on, so that a write to the wrong
    // slot changes the comparison below.
    for (int i = 0; i < setBefore; ++i)
        custom[std::size_t(i)] = 0x010101u * std::uint32_t(i + 1);
    const Opened d = Open(QColor(0x12, 0x34, 0x56), custom, true);
    if (chosenSlot >= 0)
        QTest::mouseClick(CustomSwatch(d.dialog.get(), chosenSlot), Qt::LeftButton);
    QPushButton *add = Button(d.dialog.get(), "Add to Custom Colors");
    CustomColorSlots expected = custom;
    const QColor colors[] = {QColor(0xAB, 0xCD, 0xEF), QColor(0x65, 0x43, 0x21)};
    for (int i = 0; i < 2; ++i) {
        // The colour changes between choosing a slot and adding, so the chosen slot has to stay
        // the target while the user edits. Two different colours tell the first Add's result from
        // the second's.
        TypeInto(Named(d.dialog.get(), "Hex color"), colors[i].name());
        // With no slot to fill, the button is disabled. The click is still sent, and the
        // comparison after it shows that nothing was written.
        QCOMPARE(add->isEnabled(), filled[i] >= 0);
        QTest::mouseClick(add, Qt::LeftButton);
        if (filled[i] >= 0)
            expected[std::size_t(filled[i])] = ToColorRef(colors[i]);
        // All sixteen slots are compared, not just the one filled, so a stray overwrite anywhere
        // is caught.
        QCOMPARE(d->CustomColors(), expected);
    }
    // The slot's accessible name must follow its new colour; it still read "unset", or named the
    // old colour, before the Add.
    if (filled[1] >= 0)
        QVERIFY(
            Named(d.dialog.get(), QStringLiteral("Custom color %1, #654321").arg(filled[1] + 1)));
}

// Reopened on a colour that a slot holds: that slot shows as the colour
// chosen, yet Add goes to the next unset one, with a mark of its own.
void tst_ColorChoiceDialog::whereAddGoesIsNotTheChosenColor()
{
    CustomColorSlots custom = UnsetSlots();
    custom[0] = 0x563412u;
    custom[1] = 0x0000FFu;
    const Opened d = Open(QColor(0x12, 0x34, 0x56), custom, true);
    const QString here = "Add to Custom Colors puts the color here";
    QAbstractButton *chosen = CustomSwatch(d.dialog.get(), 0);
    // Slots 0 and 1 are set, so slot 2 is the first unset one. The pointer stays good after the
    // Add, when the button's name changes from "unset" to a colour.
    QAbstractButton *next = CustomSwatch(d.dialog.get(), 2);
    QVERIFY(chosen->isChecked());
    QVERIFY(!chosen->accessibleDescription().contains(here));
    QVERIFY(!next->isChecked());
    QCOMPARE(next->accessibleDescription(), here);
    // Two unset slots look alike unless one is where Add goes.
    QVERIFY(Grabbed(next) != Grabbed(CustomSwatch(d.dialog.get(), 3)));

    QTest::mouseClick(Button(d.dialog.get(), "Add to Custom Colors"), Qt::LeftButton);
    // The chosen slot keeps its colour and slot 2 receives a copy. The mark then moves on to slot
    // 3, the next unset slot.
    QCOMPARE(d->CustomColors()[0], 0x563412u);
    QCOMPARE(d->CustomColors()[2], 0x563412u);
    QVERIFY(!next->accessibleDescription().contains(here));
    QCOMPARE(CustomSwatch(d.dialog.get(), 3)->accessibleDescription(), here);
}

void tst_ColorChoiceDialog::addByMnemonicTakesTheColorShown_data()
{
    QTest::addColumn<QList<int>>("after"); // keys typed straight after Alt+A
    QTest::addColumn<bool>("accepted");
    QTest::newRow("then Return") << QList<int>{Qt::Key_Return} << true;
    // Alt+R moves to the Red box and 7 changes the colour there. If Add acted late it would store
    // that changed colour, not the one shown when Alt+A was pressed.
    QTest::newRow("then typing in Red")
        << QList<int>{int(Qt::AltModifier) | Qt::Key_R, Qt::Key_7, Qt::Key_Escape} << false;
}

void tst_ColorChoiceDialog::addByMnemonicTakesTheColorShown()
{
    QFETCH(QList<int>, after);
    QFETCH(bool, accepted);
    const Opened d = Open(QColor(0x12, 0x34, 0x56), UnsetSlots(), true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    // No wait: the keys come as fast as a user or a script may type them.
    for (int key : after) {
        // A key and its modifiers share one int. The modifiers sit in the bits of
        // KeyboardModifierMask and the key code in those below, so two masks take them apart.
        const auto modifiers = Qt::KeyboardModifiers(unsigned(key) & Qt::KeyboardModifierMask);
        // The focus widget is asked for again at each key, since Alt+R moves the focus before the
        // 7 is typed.
        QTest::keyClick(QApplication::focusWidget(),
                        Qt::Key(unsigned(key) & ~Qt::KeyboardModifierMask), modifiers);
    }
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
    // Slot 0 holds the colour as it was at Alt+A. Slot 1 still being unset shows that the press
    // was counted once. Both hold even when the dialog was cancelled.
    QCOMPARE(d->CustomColors()[0], 0x563412u);
    QCOMPARE(d->CustomColors()[1], UnsetCustomColor);
    QTest::qWait(150); // a late click would land here
    QCOMPARE(d->CustomColors()[1], UnsetCustomColor);
}

void tst_ColorChoiceDialog::shortFormShowsTheColorAndGoesBackToInitial()
{
    const QColor initial(0x1A, 0xA2, 0xE6);
    const Opened d = Open(initial);
    // The field exists in the short form too, but hidden, so Named finds it and its visibility is
    // what tells the forms apart.
    QVERIFY(!Named(d.dialog.get(), "Hue and saturation")->isVisible());
    QCOMPARE(CheckedSwatches(d.dialog.get()), QStringList{});
    QWidget *shown = Named(d.dialog.get(), "New");
    auto *back = Named<QAbstractButton>(d.dialog.get(), "Initial");
    auto *hex = Named<QLineEdit>(d.dialog.get(), "Hex color");
    // A braced list in a for loop needs elements of one type, hence the casts to QWidget.
    for (QWidget *w : {shown, static_cast<QWidget *>(back), static_cast<QWidget *>(hex)})
        QVERIFY2(w->isVisible(), qPrintable(w->accessibleName()));
    QCOMPARE(shown->accessibleDescription(), QString("#1AA2E6"));
    const QPoint middle = shown->rect().center();
    // The grabbed image is in device pixels, so the logical centre has to be scaled before it
    // picks a pixel.
    QCOMPARE(shown->grab().toImage().pixelColor(middle * shown->devicePixelRatioF()), initial);

    QTest::mouseClick(Named<QAbstractButton>(d.dialog.get(), "Blue"), Qt::LeftButton);
    QCOMPARE(shown->accessibleDescription(), QString("#0000FF"));
    QCOMPARE(hex->text(), QString("#0000FF"));
    QCOMPARE(back->accessibleDescription(), QString("#1AA2E6"));
    // Initial is a button as well as a preview. Pressing it brings back the colour the dialog
    // opened with and must uncheck Blue, although no swatch holds that colour to be checked in its
    // place.
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(d->Color(), initial);
    QCOMPARE(hex->text(), QString("#1AA2E6"));
    QCOMPARE(CheckedSwatches(d.dialog.get()), QStringList{});
}

void tst_ColorChoiceDialog::accessibleActionChoosesLikeAClick_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QColor>("expected");
    QTest::newRow("basic, press") << "Blue" << QAccessibleActionInterface::pressAction()
                                  << QColor(0, 0, 255);
    QTest::newRow("basic, toggle")
        << "Magenta" << QAccessibleActionInterface::toggleAction() << QColor(255, 0, 255);
    QTest::newRow("custom, toggle")
        << "Custom color 2, #123456" << QAccessibleActionInterface::toggleAction()
        << QColor(0x12, 0x34, 0x56);
}

void tst_ColorChoiceDialog::accessibleActionChoosesLikeAClick()
{
    QFETCH(QString, swatch);
    QFETCH(QString, action);
    QFETCH(QColor, expected);
    CustomColorSlots custom = UnsetSlots();
    custom[1] = 0x563412u;
    const Opened d = Open(QColor(255, 0, 0), custom);
    auto *target = Named<QAbstractButton>(d.dialog.get(), swatch);
    QVERIFY(target);
    // Installed before the action, so that it sees the focus arrive.
    FocusWatch watch(target);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(target);
    QVERIFY(face && face->actionInterface());
    // A radio button is what a swatch amounts to: one of many, and choosing it releases the
    // others.
    QCOMPARE(face->role(), QAccessible::RadioButton);
    QVERIFY(face->actionInterface()->actionNames().contains(action));
    face->actionInterface()->doAction(action);
    QCOMPARE(d->Color(), expected);
    QCOMPARE(CheckedSwatches(d.dialog.get()), QStringList{swatch});
    QVERIFY(face->state().checked);
    // An action from an assistive tool moves the focus too, as a click does, so that the arrow
    // keys go on from the swatch just chosen.
    QCOMPARE(QApplication::focusWidget(), target);
    QVERIFY2(watch.checkedAtFocus, "the focus came before the swatch was chosen");
    // And once more: a chosen swatch stays chosen.
    face->actionInterface()->doAction(action);
    // A toggle on an ordinary checkable button would uncheck it the second time. Here that would
    // leave the dialog with a colour but no swatch to show for it.
    QVERIFY(face->state().checked);
    QTest::keyClick(target, Qt::Key_Return);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->Color(), expected);
}

void tst_ColorChoiceDialog::arrowKeysChooseBeforeTheFocusMoves()
{
    const Opened d = Open(QColor(255, 0, 0));
    auto *next = Named<QAbstractButton>(d.dialog.get(), "Orange");
    FocusWatch watch(next);
    // The dialog opens with the focus on the swatch of its preset, Red, and Orange is its
    // neighbour to the right.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(QApplication::focusWidget(), next);
    // Moving the focus first would have a screen reader announce Orange as not chosen, and nothing
    // would correct that afterwards.
    QVERIFY(watch.checkedAtFocus);
}

void tst_ColorChoiceDialog::arrowKeysStopAtTheGridsEdges_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("down a row") << QColor(255, 0, 0) << int(Qt::Key_Down) << "Dark red";
    // The palette and the custom colours are separate grids: Down from the palette's last row
    // stays put and does not cross into the slots.
    QTest::newRow("down from the bottom row")
        << QColor(128, 128, 128) << int(Qt::Key_Down) << "Gray 50%";
    QTest::newRow("up from the top row")
        << QColor(0xFF, 0xB2, 0xB2) << int(Qt::Key_Up) << "Pale red";
    QTest::newRow("left from the first column") << QColor(255, 0, 0) << int(Qt::Key_Left) << "Red";
    QTest::newRow("right from the last column")
        << QColor(255, 0, 255) << int(Qt::Key_Right) << "Magenta";
    QTest::newRow("down from the custom colours' bottom row")
        << QColor(0x12, 0x34, 0x56) << int(Qt::Key_Down) << "Custom color 10, #123456";
}

void tst_ColorChoiceDialog::arrowKeysStopAtTheGridsEdges()
{
    QFETCH(QColor, initial);
    QFETCH(int, key);
    QFETCH(QString, expected);
    CustomColorSlots custom = UnsetSlots();
    // Slot 9 is the tenth swatch, in the lower row of the custom grid. The other rows of the table
    // open on palette colours and are not affected by it.
    custom[9] = 0x563412u;
    const Opened d = Open(initial, custom);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    // One name is expected, so the test also fails if the key checks a new swatch without
    // releasing the old one.
    QCOMPARE(CheckedSwatches(d.dialog.get()), QStringList{expected});
}

void tst_ColorChoiceDialog::screenReadersSeeEveryControl()
{
    CustomColorSlots custom = UnsetSlots();
    custom[0] = 0x563412u;
    const Opened d = Open(QColor(255, 0, 0), custom, true);
    // Every control that takes the focus or shows a colour has a role and
    // a name of its own; swatches say in words what their name does not.
    QHash<QString, QAccessible::Role> seen;
    for (QWidget *w : d->findChildren<QWidget *>()) {
        // Plain labels neither take the focus nor carry an accessible name, so they are passed
        // over.
        const bool control = w->focusPolicy() != Qt::NoFocus || !w->accessibleName().isEmpty();
        if (!w->isVisible() || !control)
            continue;
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QSpinBox *>(w->parentWidget()))
            continue; // the spin box speaks for its line edit
        // Such a widget hands its focus to another one, which is looked at in its own turn.
        if (w->focusProxy())
            continue;
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY(face);
        const QString name = face->text(QAccessible::Name);
        QVERIFY2(!name.isEmpty(), w->metaObject()->className());
        // Client is what Qt reports for a plain widget that says nothing about itself, so a
        // custom-painted control without an interface of its own is caught here.
        QVERIFY2(face->role() != QAccessible::Client, qPrintable(name));
        // Two controls may share a name if their roles differ: "Red" is both a swatch and a number
        // box, and a screen reader says which.
        QVERIFY2(!seen.contains(name) || seen.value(name) != face->role(), qPrintable(name));
        seen.insert(name, face->role());
        const QString description = face->text(QAccessible::Description);
        // A description that repeats the name, or is contained in it, would be read out twice.
        QVERIFY2(description.isEmpty() ||
                     (!description.contains(name) && !name.contains(description)),
                 qPrintable(name + " / " + description));
    }
    // The field and the strip have names no other control has.
    for (const char *slider : {"Hue and saturation", "Luminosity scale"}) {
        QCOMPARE(seen.value(slider), QAccessible::Slider);
        int uses = 0;
        // The comparison gives 0 or 1, so the sum counts the widgets with this name, hidden ones
        // included.
        for (QWidget *w : d->findChildren<QWidget *>())
            uses += w->accessibleName() == QLatin1String(slider);
        QCOMPARE(uses, 1);
    }
    QAccessibleInterface *red =
        QAccessible::queryAccessibleInterface(Named<QAbstractButton>(d.dialog.get(), "Red"));
    QCOMPARE(red->text(QAccessible::Description), QString("#FF0000"));
    QVERIFY(red->state().checkable);
    QVERIFY(red->state().checked);
}

void tst_ColorChoiceDialog::fieldAndStripAreSliders_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("current"); // for #0000FF
    QTest::addColumn<int>("set");
    QTest::addColumn<QColor>("expected");
    // Taken as one slider, the two-dimensional field speaks for its hue. Setting 120 from blue
    // keeps saturation and luminosity, which gives pure green.
    QTest::newRow("hue and saturation")
        << "Hue and saturation" << 359 << 240 << 120 << QColor(0, 255, 0);
    QTest::newRow("luminosity") << "Luminosity scale" << 100 << 50 << 100 << QColor(255, 255, 255);
}

void tst_ColorChoiceDialog::fieldAndStripAreSliders()
{
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, current);
    QFETCH(int, set);
    QFETCH(QColor, expected);
    const Opened d = Open(QColor(0, 0, 255), UnsetSlots(), true);
    QWidget *slider = Named(d.dialog.get(), name);
    QVERIFY(slider);
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(slider);
    QCOMPARE(face->role(), QAccessible::Slider);
    QAccessibleValueInterface *value = face->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    QCOMPARE(value->currentValue().toInt(), current);
    QCOMPARE(face->text(QAccessible::Value), QString::number(current));

    // Qt hands value-change events on only to a platform's assistive
    // tools: the end-to-end test listens for them over AT-SPI.
    value->setCurrentValue(set);
    // The value goes through to the dialog's colour and does not just move the marker.
    QCOMPARE(d->Color(), expected);
    QCOMPARE(value->currentValue().toInt(), set);
    QCOMPARE(face->text(QAccessible::Value), QString::number(set));
}

void tst_ColorChoiceDialog::fieldHoldsAHueAndASaturationSlider_data()
{
    // From #0000FF: hue 240, saturation 100.
    QTest::addColumn<int>("part");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("afterKey");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("number");
    // Left takes one degree off the hue, 240 to 239; Down, in the row below, takes one percent off
    // the saturation, 100 to 99.
    QTest::newRow("hue") << 0 << "Field hue" << 359 << 240 << int(Qt::Key_Left) << 239 << 120
                         << "Hue";
    QTest::newRow("saturation") << 1 << "Field saturation" << 100 << 100 << int(Qt::Key_Down) << 99
                                << 40 << "Saturation";
}

void tst_ColorChoiceDialog::fieldHoldsAHueAndASaturationSlider()
{
    QFETCH(int, part);
    QFETCH(QString, name);
    QFETCH(int, maximum);
    QFETCH(int, current);
    QFETCH(int, key);
    QFETCH(int, afterKey);
    QFETCH(int, set);
    QFETCH(QString, number);
    const Opened d = Open(QColor(0, 0, 255), UnsetSlots(), true);
    QWidget *field = Named(d.dialog.get(), "Hue and saturation");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(field);
    // The two sliders are parts of a single widget, so they are reached through the field's
    // interface. An assistive tool walks this tree both ways, which is why parent and index are
    // checked against each other.
    QCOMPARE(face->childCount(), 2);
    QAccessibleInterface *slider = face->child(part);
    QVERIFY(slider);
    QCOMPARE(slider->parent(), face);
    QCOMPARE(face->indexOfChild(slider), part);
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(slider->text(QAccessible::Name), name);
    QAccessibleValueInterface *value = slider->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), maximum);
    QCOMPARE(value->currentValue().toInt(), current);
    QCOMPARE(slider->text(QAccessible::Value), QString::number(current));

    // Moved by its key, and set by an assistive tool, which moves the
    // dialog's colour. The end-to-end test listens for the value-change
    // events over AT-SPI.
    field->setFocus();
    QTest::keyClick(field, Qt::Key(key));
    QCOMPARE(value->currentValue().toInt(), afterKey);
    value->setCurrentValue(set);
    QCOMPARE(value->currentValue().toInt(), set);
    // The matching number box has to follow, since both show the same part of the colour.
    QCOMPARE(Number(d.dialog.get(), qPrintable(number))->value(), set);
}

void tst_ColorChoiceDialog::numberFieldsReadTheLocalesDigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<int>("expected");
    const QString arabic = "ar_EG";
    const auto digits = [](const char *ascii) {
        QString s;
        // Shifts each ASCII digit to the same place in the block that starts at U+0660, so '3'
        // becomes U+0663.
        for (const char *c = ascii; *c; ++c)
            s.append(QChar(0x0660 + (*c - '0'))); // Arabic-Indic digits
        return s;
    };
    QTest::newRow("Arabic: Red past the maximum")
        << arabic << "Red" << digits("300") << false << 255;
    // One past the maximum of 359, as 101 is one past 100 below: the nearest value that has to be
    // clamped.
    QTest::newRow("Arabic: Hue past the maximum")
        << arabic << "Hue" << digits("360") << false << 359;
    QTest::newRow("Arabic: Lum past the maximum")
        << arabic << "Luminosity" << digits("101") << false << 100;
    QTest::newRow("Arabic: Green in range") << arabic << "Green" << digits("128") << false << 128;
    QTest::newRow("Arabic: Latin digits") << arabic << "Blue"
                                          << "77" << false << 77;
    QTest::newRow("C: Red past the maximum") << "C"
                                             << "Red"
                                             << "300" << false << 255;
    QTest::newRow("C: Arabic-Indic digits in range") << "C"
                                                     << "Green" << digits("128") << false << 128;
    // Twenty nines do not fit even a 64-bit integer. Pasted, they arrive in a single edit, so the
    // box has to clamp a number it cannot hold; a failed conversion must not end as 0 or as the
    // old value.
    QTest::newRow("C: an overflowing paste clamps") << "C"
                                                    << "Red"
                                                    << "99999999999999999999" << true << 255;
    QTest::newRow("Arabic: an overflowing paste clamps")
        << arabic << "Red" << digits("99999999999999999999") << true << 255;
}

void tst_ColorChoiceDialog::numberFieldsReadTheLocalesDigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(int, expected);
    const QLocale previous;
    // Has to come before the dialog is opened, because widgets take the default locale when they
    // are made.
    QLocale::setDefault(QLocale(locale));
    // QCOMPARE leaves the function when it fails, so a guard puts the locale back on that path
    // too. Otherwise one failure would upset the tests that follow.
    const auto restore = qScopeGuard([&] { QLocale::setDefault(previous); });
    const Opened d = Open(QColor(0, 0, 0), UnsetSlots(), true);
    QSpinBox *box = Named<QSpinBox>(d.dialog.get(), field);
    box->setFocus();
    box->selectAll();
    QWidget *edit = QApplication::focusWidget();
    if (paste) {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else {
        for (QChar c : typed) {
            // QTest's own key functions take plain characters, which cannot express Arabic-Indic
            // digits. These events carry the digit as text, with no key code.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
            QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &release);
        }
    }
    QCOMPARE(box->value(), expected);
    // Whatever digits were typed, the box shows the locale's own: Latin 77 is shown in
    // Arabic-Indic digits under ar_EG, and Arabic-Indic 128 as plain 128 under C.
    QCOMPARE(box->text(), QLocale(locale).toString(expected));
}

void tst_ColorChoiceDialog::swatchFramesAreWholeAtAnyScale_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::newRow("1x") << qreal(1);
    QTest::newRow("1.5x, 144 dpi") << qreal(1.5);
    QTest::newRow("2x, 192 dpi") << qreal(2);
}

void tst_ColorChoiceDialog::swatchFramesAreWholeAtAnyScale()
{
    QFETCH(qreal, scale);
    // Opened on a colour other than red, so that Red is drawn as a swatch that is not chosen.
    const Opened d = Open(QColor(1, 2, 3));
    QWidget *swatch = Named(d.dialog.get(), "Red");
    // The whole dialog, so that the swatch lies where it does on screen:
    // at 1.5x its place falls between device pixels.
    const QImage image = Rendered(d.dialog.get(), scale);
    const QPointF at = swatch->mapTo(d.dialog.get(), QPoint(0, 0));
    // The visible frame starts four logical pixels inside the swatch; the rim outside it should
    // show the window's colour here.
    const QRectF logical = QRectF(at, QSizeF(swatch->size())).adjusted(4, 4, -4, -4);
    // Each edge is scaled and rounded by itself. At 1.5x, a left edge at 11 and a width of 22 give
    // round(16.5) = 17 and round(49.5) - 1 = 49, both inclusive. Rounding the width apart from the
    // position could miss the far edge by a pixel.
    const int left = qRound(logical.left() * scale), top = qRound(logical.top() * scale);
    const int right = qRound((logical.left() + logical.width()) * scale) - 1;
    const int bottom = qRound((logical.top() + logical.height()) * scale) - 1;
    // A frame of one logical pixel becomes 1, 2 and 2 device pixels at the three scales.
    const int width = std::max(1, qRound(scale));
    const QColor frame = image.pixelColor(left, top);
    const QColor background = image.pixelColor(left - 1, top - 1);
    // The corner pixel stands for the frame and its diagonal neighbour for the background. If they
    // were alike, or the frame were red, the loop below could not tell the areas apart.
    QVERIFY(frame != background && frame != QColor(255, 0, 0));
    // From one device pixel outside the frame to the middle of the fill.
    for (int y = top - 1; y <= bottom + 1; ++y) {
        for (int x = left - 1; x <= right + 1; ++x) {
            const bool inFrame = x >= left && x <= right && y >= top && y <= bottom;
            const bool inFill =
                x >= left + width && x <= right - width && y >= top + width && y <= bottom - width;
            const QColor got = image.pixelColor(x, y);
            // Colours are compared exactly, so a blended pixel on any side, as smoothing across a
            // pixel boundary leaves, fails the test.
            const QColor wanted = inFill ? QColor(255, 0, 0) : inFrame ? frame : background;
            QVERIFY2(got == wanted, qPrintable(QStringLiteral("%1 at %2,%3, frame %4..%5")
                                                   .arg(got.name())
                                                   .arg(x)
                                                   .arg(y)
                                                   .arg(left)
                                                   .arg(right)));
        }
    }
}

void tst_ColorChoiceDialog::markersShowWholeAtTheEdges_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QPointF>("past"); // a logical point past the colours' edge
    // The field's ring sits on its top-left corner for pure red; the
    // strip's pointer at its top for white, at its bottom for black.
    QTest::newRow("pure red: left of the field")
        << QColor(255, 0, 0) << "Hue and saturation" << QPointF(1.5, 7);
    QTest::newRow("pure red: above the field")
        << QColor(255, 0, 0) << "Hue and saturation" << QPointF(7, 1.5);
    QTest::newRow("white: the pointer's top half")
        << QColor(255, 255, 255) << "Luminosity scale" << QPointF(26.5, 4.5);
    QTest::newRow("black: the pointer's bottom half")
        << QColor(0, 0, 0) << "Luminosity scale" << QPointF(26.5, 169.5);
}

void tst_ColorChoiceDialog::markersShowWholeAtTheEdges()
{
    QFETCH(QColor, initial);
    QFETCH(QString, widget);
    QFETCH(QPointF, past);
    const Opened d = Open(initial, UnsetSlots(), true);
    QWidget *w = Named(d.dialog.get(), widget);
    for (qreal scale : {1.0, 1.5, 2.0}) {
        // The widget is drawn by itself, so anything beyond its own rectangle is cut off. The
        // marker shows whole only if the widget keeps room for it around the colours.
        const QImage image = Rendered(w, scale);
        // Truncation picks the device pixel that contains the point: 1.5 at a scale of 1.5 is
        // 2.25, which is pixel 2.
        const QColor got = image.pixelColor(int(past.x() * scale), int(past.y() * scale));
        // A marker cut off at the colours' edge would leave the window's colour here, which is
        // lighter than this in a light palette.
        QVERIFY2(got.lightness() < 100,
                 qPrintable(QStringLiteral("%1 at %2x").arg(got.name()).arg(scale)));
    }
}

void tst_ColorChoiceDialog::forms_data()
{
    QTest::addColumn<bool>("fullOpen");
    QTest::addColumn<bool>("preventFullOpen");
    QTest::addColumn<bool>("fullAtOnce");
    QTest::addColumn<bool>("canExpand");
    QTest::newRow("short, may expand") << false << false << false << true;
    QTest::newRow("full at once") << true << false << true << false;
    QTest::newRow("expanding prevented") << false << true << false << false;
    // Asking for the full form outright beats the ban on expanding, which concerns just the
    // button. The button is disabled in any case once there is nothing left to expand.
    QTest::newRow("full at once wins over prevented") << true << true << true << false;
}

void tst_ColorChoiceDialog::forms()
{
    QFETCH(bool, fullOpen);
    QFETCH(bool, preventFullOpen);
    QFETCH(bool, fullAtOnce);
    QFETCH(bool, canExpand);
    const Opened d = Open(QColor(255, 0, 0), UnsetSlots(), fullOpen, preventFullOpen);
    QWidget *field = Named(d.dialog.get(), "Hue and saturation");
    QPushButton *define = Button(d.dialog.get(), "Define Custom Colors >>");
    QCOMPARE(field->isVisible(), fullAtOnce);
    QCOMPARE(define->isEnabled(), canExpand);
    if (!canExpand)
        return;
    const QSize shortSize = d->size();
    QTest::mouseClick(define, Qt::LeftButton);
    QVERIFY(field->isVisible());
    QVERIFY(!define->isEnabled());
    // The button had the focus and is now disabled, so the focus is moved to the first control
    // that has just appeared.
    QCOMPARE(QApplication::focusWidget(), field);
    // The window system may apply the new size later, so the test waits for it.
    QTRY_VERIFY(d->width() > shortSize.width());
}

void tst_ColorChoiceDialog::keyboardOnly_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QList<int>>("keys"); // key codes, with Qt::AltModifier bits
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QColor>("expected");
    const QColor red(255, 0, 0);
    QTest::newRow("Return takes the preset")
        << QColor(0x12, 0x34, 0x56) << QList<int>{Qt::Key_Return} << true
        << QColor(0x12, 0x34, 0x56);
    // From Red the two steps right pass Orange and reach Yellow; the step down lands on the darker
    // yellow below it.
    QTest::newRow("arrows move through the palette")
        << red << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << true
        << QColor(0xB2, 0xB2, 0x00);
    QTest::newRow("arrows stop at the edge")
        << QColor(0xFF, 0xB2, 0xB2) << QList<int>{Qt::Key_Up, Qt::Key_Left, Qt::Key_Return} << true
        << QColor(0xFF, 0xB2, 0xB2);
    // No swatch holds the preset, so the focus waits on the palette's first swatch without
    // choosing it. The colour changes when Space is pressed, not before.
    QTest::newRow("Space picks the swatch with the focus")
        << QColor(0x12, 0x34, 0x56) << QList<int>{Qt::Key_Space, Qt::Key_Return} << true
        << QColor(0xFF, 0xB2, 0xB2);
    // The move to Orange still shows in Color() after Escape; it is the result that tells the
    // caller to ignore it.
    QTest::newRow("Escape cancels")
        << red << QList<int>{Qt::Key_Right, Qt::Key_Escape} << false << QColor(0xFF, 0x80, 0x00);
    QTest::newRow("mnemonics: define, then type a hue")
        << red
        << QList<int>{int(Qt::AltModifier) | Qt::Key_D,
                      int(Qt::AltModifier) | Qt::Key_H,
                      Qt::Key_1,
                      Qt::Key_2,
                      Qt::Key_0,
                      Qt::Key_Return}
        << true << QColor(0, 255, 0);
    // Right moves to another unset slot. An unset slot has no colour to give, so red stays.
    QTest::newRow("mnemonic of the custom colours, then OK")
        << red << QList<int>{int(Qt::AltModifier) | Qt::Key_T, Qt::Key_Right, Qt::Key_Return}
        << true << red;
    // Alt+D puts the focus in the field, where Right takes the hue from 0 to 1. Tab goes on to the
    // strip, and Down lowers the luminosity from 50 to 49.
    QTest::newRow("arrows in the field and the luminosity slider")
        << red
        << QList<int>{int(Qt::AltModifier) | Qt::Key_D, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Down,
                      Qt::Key_Return}
        << true << Rgb8(QColor::fromHslF(1 / 360.f, 1.f, 0.49f).toRgb());
}

void tst_ColorChoiceDialog::keyboardOnly()
{
    QFETCH(QColor, initial);
    QFETCH(QList<int>, keys);
    QFETCH(bool, accepted);
    QFETCH(QColor, expected);
    // Opened in the short form, so the rows that need the hue box or the field have to expand the
    // dialog by keyboard first.
    const Opened d = Open(initial);
    for (int key : keys) {
        // Looked up anew for each key, since arrows, Tab and mnemonics all move the focus.
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the keyboard focus");
        const auto modifiers = Qt::KeyboardModifiers(unsigned(key) & Qt::KeyboardModifierMask);
        QTest::keyClick(target, Qt::Key(unsigned(key) & ~Qt::KeyboardModifierMask), modifiers);
        // A mnemonic presses its button with a short animation.
        if (modifiers)
            QTest::qWait(150);
    }
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), accepted ? QDialog::Accepted : QDialog::Rejected);
    // Checked for cancelled runs too: the dialog keeps the last colour it showed.
    QCOMPARE(d->Color(), expected);
}

void tst_ColorChoiceDialog::tabVisitsEachGroupOnce()
{
    const Opened d = Open(QColor(255, 0, 0), UnsetSlots(), true);
    QStringList visited;
    // Fifteen stops and one more to show that Tab comes back to the start. Each grid counts as one
    // stop, because the arrow keys move within it.
    for (int i = 0; i < 16; ++i) {
        QWidget *w = QApplication::focusWidget();
        QString name = w->accessibleName();
        // Push buttons are known by their text here, without the mark of the mnemonic. text()
        // returns a copy, so the button itself is not changed.
        if (auto *b = qobject_cast<QPushButton *>(w))
            name = b->text().remove(u'&');
        // If the focus is reported for the line edit inside a number box, the name is taken from
        // the box.
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QSpinBox *>(w->parentWidget()))
            name = w->parentWidget()->accessibleName();
        visited.append(name);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // The first and the last "Red" are the swatch, the one in the middle is the number box.
    // "Define Custom Colors >>" is missing because it is disabled in the full form.
    QCOMPARE(visited, (QStringList{"Red", "Custom color 1, unset", "Initial", "Hex color",
                                   "Hue and saturation", "Luminosity scale", "Hue", "Saturation",
                                   "Luminosity", "Red", "Green", "Blue", "Add to Custom Colors",
                                   "OK", "Cancel", "Red"}));
}

void tst_ColorChoiceDialog::okAndCancel_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "OK" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "Cancel" << int(QDialog::Rejected);
}

void tst_ColorChoiceDialog::okAndCancel()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    const Opened d = Open(QColor(255, 0, 0), UnsetSlots(), true);
    QTest::mouseClick(Named<QAbstractButton>(d.dialog.get(), "Cyan"), Qt::LeftButton);
    // Done before either button is pressed: the added slot must be reported after Cancel as well
    // as after OK.
    QTest::mouseClick(Button(d.dialog.get(), "Add to Custom Colors"), Qt::LeftButton);
    QTest::mouseClick(Button(d.dialog.get(), button), Qt::LeftButton);
    QCOMPARE(d->result(), result);
    // The dialog reports what it shows; whether it counts is its user's affair.
    QCOMPARE(d->Color(), QColor(0, 255, 255));
    // Cyan in COLORREF order: no red in the low byte, green and blue both FF.
    QCOMPARE(d->CustomColors()[0], 0xFFFF00u);
}

void tst_ColorChoiceDialog::titleAndNoHelpButton()
{
    const Opened d = Open(QColor(255, 0, 0));
    QCOMPARE(d->windowTitle(), QString("Color"));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    // The helper finds no button with this text, which together with the count below rules out a
    // help button under another name.
    QVERIFY(!Button(d.dialog.get(), "Help"));
    // define, add, pick, OK, Cancel
    QCOMPARE(d->findChildren<QPushButton *>().size(), 5);
}

QTEST_MAIN(tst_ColorChoiceDialog)
#include "tst_colorchoicedialog.moc"
