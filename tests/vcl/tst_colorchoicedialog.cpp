// The colour-choice dialog on its own: what it preselects, how its controls
// stay in step, the custom slots, its two forms and its keyboard paths.

#include "colorchoicedialog.h"
#include "dialogdriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <memory>

namespace {

// The accessible names of the swatches shown as chosen.
QStringList checkedSwatches(const QWidget *root)
{
    // The names come in the order of the widget tree and include every checked swatch, so
    // comparing the whole list with a one-name list also proves that no second swatch is checked.
    QStringList names;
    for (QAbstractButton *b : root->findChildren<QAbstractButton *>()) {
        if (b->isCheckable() && b->isChecked())
            names.append(b->accessibleName());
    }
    return names;
}

// Owns the dialog, so it is destroyed when the test function returns, also when a failed check
// returns early. The arrow operator is const but yields a non-const dialog, which lets tests keep
// a const Opened and still drive it.
struct Opened
{
    std::unique_ptr<ColorChoiceDialog> dialog;
    ColorChoiceDialog *operator->() const { return dialog.get(); }
};

Opened open(QColor initial, const CustomColorSlots &custom = unsetSlots(), bool fullOpen = false,
            bool preventFullOpen = false)
{
    Opened o{
        std::make_unique<ColorChoiceDialog>(nullptr, initial, custom, fullOpen, preventFullOpen)};
    // show() returns at once where exec() would block, so the test itself goes on to send the
    // clicks and keys.
    o->show();
    // Keyboard focus needs an active window, and focusWidget() is read by several tests. A timeout
    // only warns: QVERIFY returns without a value, which a function returning Opened cannot do.
    if (!QTest::qWaitForWindowActive(o.dialog.get()))
        qWarning("the dialog did not become active");
    return o;
}

void typeInto(QWidget *field, const QString &text)
{
    // The old content is selected before typing, so the keys replace it: "128" typed over 255 must
    // give 128, not 255128. A field that is neither a spin box nor a line edit gets the keys with
    // nothing selected.
    field->setFocus();
    if (auto *box = qobject_cast<QSpinBox *>(field))
        box->selectAll();
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        edit->selectAll();
    QTest::keyClicks(field, text);
}

// A colour as the dialog gives it: eight bits a channel.
QColor rgb8(const QColor &c)
{
    // QColor holds more than eight bits a channel and compares them all. A lightness of 0.5 is
    // 127.5 of 255, which no colour built from whole bytes equals, so expected values computed
    // from HSL go through here before a comparison. Alpha becomes opaque.
    return QColor(c.red(), c.green(), c.blue());
}

// Asking for a QSpinBox sets the box apart from a swatch or slider of the same name, such as "Red"
// or "Luminosity". The name must match exactly, as callers use the result without a null check.
QSpinBox *number(const QWidget *root, const char *name)
{
    return named<QSpinBox>(root, QString::fromLatin1(name));
}

} // namespace

// Qt Test runs each test once for every row of the function with the same name and the suffix
// _data, or once if there is none. Each run opens a dialog of its own, so no choice or slot
// carries over to the next.
class tst_ColorChoiceDialog : public QObject
{
    Q_OBJECT

private slots:
    void basicPaletteHoldsPrimariesSecondariesAndGreys_data();
    void basicPaletteHoldsPrimariesSecondariesAndGreys();
    void presetIsChosenWhereItAppears_data();
    void presetIsChosenWhereItAppears();
    void presetAlphaIsDropped();
    void clickOnBasicSwatchChoosesIt();
    void typedValuesStayInStepAndClamp_data();
    void typedValuesStayInStepAndClamp();
    void incompleteHexShowsColourAgain();
    void addPutsColourIntoChosenOrNextSlot_data();
    void addPutsColourIntoChosenOrNextSlot();
    void addTakesSlotsInTurn();
    void forms_data();
    void forms();
    void keyboardOnly_data();
    void keyboardOnly();
    void tabVisitsEachGroupOnce();
    void okAndCancel_data();
    void okAndCancel();
    void titleAndNoHelpButton();
};

void tst_ColorChoiceDialog::basicPaletteHoldsPrimariesSecondariesAndGreys_data()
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
    // Half of 255 is 127.5; the palette's middle grey is the value rounded up, 128.
    QTest::newRow("middle grey") << "Gray 50%" << QColor(128, 128, 128);
}

void tst_ColorChoiceDialog::basicPaletteHoldsPrimariesSecondariesAndGreys()
{
    QFETCH(QString, name);
    QFETCH(QColor, expected);
    // The preset is a colour that no row expects, so the comparison after the click can only hold
    // if the click changed the colour.
    const Opened d = open(QColor(1, 2, 3));
    auto *swatch = named<QAbstractButton>(d.dialog.get(), name);
    QVERIFY(swatch);
    QTest::mouseClick(swatch, Qt::LeftButton);
    QCOMPARE(d->color(), expected);

    // 48 basic colours and 16 slots, each with a name of its own.
    QStringList names;
    // findChildren also returns hidden widgets, so the count does not depend on which form the
    // dialog is open in.
    for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
        if (b->isCheckable())
            names.append(b->accessibleName());
    }
    // The first count fixes the number of swatches; the same count after removing duplicates
    // proves the names distinct. Tests find swatches by name, so two with one name would make a
    // lookup ambiguous.
    QCOMPARE(names.size(), 64);
    names.removeDuplicates();
    QCOMPARE(names.size(), 64);
}

void tst_ColorChoiceDialog::presetIsChosenWhereItAppears_data()
{
    QTest::addColumn<QColor>("initial");
    // Zero-based; -1 leaves all slots unset, and slotValue is then ignored.
    QTest::addColumn<int>("slot");
    QTest::addColumn<std::uint32_t>("slotValue");
    QTest::addColumn<QStringList>("checked");
    QTest::newRow("in the palette") << QColor(0, 255, 0) << -1 << 0u << QStringList{"Green"};
    // Slots hold red in the low byte, so #123456 is stored as 0x563412. Index 2 appears to the
    // user as number 3.
    QTest::newRow("in a custom slot")
        << QColor(0x12, 0x34, 0x56) << 2 << 0x563412u << QStringList{"Custom color 3, #123456"};
    // 0x0000FF is red in the slot layout, so the preset matches both a palette swatch and slot 1,
    // and only the palette swatch may be checked.
    QTest::newRow("in both: the palette wins")
        << QColor(255, 0, 0) << 0 << 0x0000FFu << QStringList{"Red"};
    // With no match nothing is checked, yet the dialog must still report the preset as its colour.
    QTest::newRow("nowhere") << QColor(0x12, 0x34, 0x56) << -1 << 0u << QStringList{};
}

void tst_ColorChoiceDialog::presetIsChosenWhereItAppears()
{
    QFETCH(QColor, initial);
    QFETCH(int, slot);
    QFETCH(std::uint32_t, slotValue);
    QFETCH(QStringList, checked);
    CustomColorSlots custom = unsetSlots();
    if (slot >= 0)
        custom[std::size_t(slot)] = slotValue;
    const Opened d = open(initial, custom, true);
    QCOMPARE(checkedSwatches(d.dialog.get()), checked);
    QCOMPARE(d->color(), initial);
    // QColor::name() gives lower-case digits, while the box shows upper case: #00ff00 is expected
    // as #00FF00.
    QCOMPARE(named<QLineEdit>(d.dialog.get(), "Hex color")->text(), initial.name().toUpper());
    QVERIFY(named(d.dialog.get(), "Preview")
                ->accessibleDescription()
                .contains("initial " + initial.name().toUpper()));
}

void tst_ColorChoiceDialog::presetAlphaIsDropped()
{
    const Opened d = open(QColor(10, 20, 30, 40));
    // The expected colour is opaque and QColor's comparison includes alpha, so a preset that kept
    // its alpha of 40 would already fail here.
    QCOMPARE(d->color(), QColor(10, 20, 30));
    QCOMPARE(d->color().alpha(), 255);
}

void tst_ColorChoiceDialog::clickOnBasicSwatchChoosesIt()
{
    // Green is preselected, so the check of the chosen swatches below also shows that the old
    // choice is given up.
    const Opened d = open(QColor(0, 255, 0), unsetSlots(), true);
    // The button type picks the swatch; the box named "Blue" is read further down through
    // number().
    QTest::mouseClick(named<QAbstractButton>(d.dialog.get(), "Blue"), Qt::LeftButton);
    QCOMPARE(d->color(), QColor(0, 0, 255));
    QCOMPARE(checkedSwatches(d.dialog.get()), QStringList{"Blue"});
    QCOMPARE(number(d.dialog.get(), "Hue")->value(), 240);
    QCOMPARE(number(d.dialog.get(), "Saturation")->value(), 100);
    QCOMPARE(number(d.dialog.get(), "Luminosity")->value(), 50);
    QCOMPARE(number(d.dialog.get(), "Red")->value(), 0);
    QCOMPARE(number(d.dialog.get(), "Blue")->value(), 255);
    QCOMPARE(named<QLineEdit>(d.dialog.get(), "Hex color")->text(), QString("#0000FF"));
}

void tst_ColorChoiceDialog::typedValuesStayInStepAndClamp_data()
{
    QTest::addColumn<QColor>("initial");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<QList<int>>("hsl"); // hue, sat, lum as the boxes show them
    const QColor red(255, 0, 0);
    // Luminosity is the mean of the largest and smallest channel: 128 / 2 = 64, and 64 / 255 is
    // 25.1 %, shown as 25.
    QTest::newRow("red") << red << "Red"
                         << "128" << QColor(128, 0, 0) << QList<int>{0, 100, 25};
    // Too large a number becomes the maximum. A box that merely refused the last digit would be
    // left at 30 instead of 255.
    QTest::newRow("red past the maximum") << QColor(0, 0, 0) << "Red"
                                          << "300" << QColor(255, 0, 0) << QList<int>{0, 100, 50};
    QTest::newRow("green") << red << "Green"
                           << "255" << QColor(255, 255, 0) << QList<int>{60, 100, 50};
    QTest::newRow("hue") << red << "Hue"
                         << "240" << QColor(0, 0, 255) << QList<int>{240, 100, 50};
    // Hue ends at 359, since 360 would be red again; 400 therefore stops one degree short of red
    // and does not wrap round to 40.
    QTest::newRow("hue past the maximum")
        << red << "Hue"
        << "400" << rgb8(QColor::fromHslF(359 / 360.f, 1.f, 0.5f).toRgb())
        << QList<int>{359, 100, 50};
    QTest::newRow("saturation to grey")
        << red << "Saturation"
        << "0" << rgb8(QColor::fromHslF(0.f, 0.f, 0.5f).toRgb()) << QList<int>{0, 0, 50};
    // The channels 191 and 64 add up to 255, so luminosity is exactly one half, and full
    // saturation at that luminosity is pure red.
    QTest::newRow("saturation past the maximum")
        << QColor(191, 64, 64) << "Saturation"
        << "150" << QColor(255, 0, 0) << QList<int>{0, 100, 50};
    // Black has no hue or saturation of its own. Expecting 240 and 100 means the dialog must keep
    // them apart from the RGB value; recomputing them from black would lose them. The white row
    // asks the same.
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
    // (191 - 64) / 255 is 49.8 %, at a luminosity of one half.
    QTest::newRow("saturation 49.8 shows 50")
        << red << "Hex color"
        << "#BF4040" << QColor(0xBF, 0x40, 0x40) << QList<int>{0, 50, 50};
    // The hue is 60 * 127 / 255 = 29.9 degrees.
    QTest::newRow("hue 29.9 shows 30")
        << red << "Hex color"
        << "#FF7F00" << QColor(0xFF, 0x7F, 0) << QList<int>{30, 100, 50};
    QTest::newRow("hex") << red << "Hex color"
                         << "#00FFFF" << QColor(0, 255, 255) << QList<int>{180, 100, 50};
    // The channels are 0.2, 0.4 and 0.6: luminosity (0.6 + 0.2) / 2 = 40 %, saturation 0.4 / 0.8 =
    // 50 %, and hue 60 * (4 - 0.5) = 210.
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
    const Opened d = open(initial, unsetSlots(), true);
    // A swatch may have the same name as a box: the boxes are wanted here.
    QWidget *target = named<QSpinBox>(d.dialog.get(), field);
    // The rows name either a number box or the hex box, and the latter is a line edit, so the
    // first lookup finds nothing for it.
    if (!target)
        target = named<QLineEdit>(d.dialog.get(), field);
    QVERIFY(target);
    // No Return and no change of focus follows, so the values checked below must already be up to
    // date from the typing alone.
    typeInto(target, typed);
    QCOMPARE(d->color(), expected);
    QCOMPARE(number(d.dialog.get(), "Red")->value(), expected.red());
    QCOMPARE(number(d.dialog.get(), "Green")->value(), expected.green());
    QCOMPARE(number(d.dialog.get(), "Blue")->value(), expected.blue());
    QCOMPARE(number(d.dialog.get(), "Hue")->value(), hsl[0]);
    QCOMPARE(number(d.dialog.get(), "Saturation")->value(), hsl[1]);
    QCOMPARE(number(d.dialog.get(), "Luminosity")->value(), hsl[2]);
    QCOMPARE(named<QLineEdit>(d.dialog.get(), "Hex color")->text().toUpper(),
             expected.name().toUpper());
}

void tst_ColorChoiceDialog::incompleteHexShowsColourAgain()
{
    const Opened d = open(QColor(255, 0, 0), unsetSlots(), true);
    auto *hex = named<QLineEdit>(d.dialog.get(), "Hex color");
    // Too few digits to make a colour: the dialog keeps the old one while the text stays as typed.
    typeInto(hex, "#12");
    QCOMPARE(d->color(), QColor(255, 0, 0));
    // Taking the focus away from the hex box is what makes it show the current colour again.
    number(d.dialog.get(), "Hue")->setFocus();
    QCOMPARE(hex->text(), QString("#FF0000"));
}

void tst_ColorChoiceDialog::addPutsColourIntoChosenOrNextSlot_data()
{
    QTest::addColumn<int>("setBefore");  // slots 1..n already hold colours
    QTest::addColumn<int>("chosenSlot"); // -1: none chosen
    QTest::addColumn<int>("expectedSlot");
    QTest::newRow("all unset: the first") << 0 << -1 << 0;
    QTest::newRow("the first unset one") << 2 << -1 << 2;
    // Slot numbers here count from 0. A chosen slot is overwritten even when it holds a colour.
    QTest::newRow("the chosen slot, though it is set") << 16 << 5 << 5;
    QTest::newRow("the chosen unset slot") << 0 << 9 << 9;
    QTest::newRow("all set: from the start") << 16 << -1 << 0;
}

void tst_ColorChoiceDialog::addPutsColourIntoChosenOrNextSlot()
{
    QFETCH(int, setBefore);
    QFETCH(int, chosenSlot);
    QFETCH(int, expectedSlot);
    CustomColorSlots custom = unsetSlots();
    // Each slot gets a different grey, 0x010101 up to 0x101010, so the comparison at the end
    // notices a slot that was moved or overwritten. None of them equals the preset #123456, which
    // would otherwise start with that slot chosen.
    for (int i = 0; i < setBefore; ++i)
        custom[std::size_t(i)] = 0x010101u * std::uint32_t(i + 1);
    const Opened d = open(QColor(0x12, 0x34, 0x56), custom, true);
    if (chosenSlot >= 0) {
        // The rest of the name depends on the slot's content, so only its start is compared. The
        // comma keeps "Custom color 1," from matching slots 10 to 16.
        const QString prefix = QStringLiteral("Custom color %1,").arg(chosenSlot + 1);
        for (QAbstractButton *b : d->findChildren<QAbstractButton *>()) {
            if (b->accessibleName().startsWith(prefix))
                QTest::mouseClick(b, Qt::LeftButton);
        }
    }
    // Typed after the slot is clicked, so that choosing the slot cannot replace the colour that is
    // to be added.
    typeInto(named(d.dialog.get(), "Hex color"), "#ABCDEF");
    QTest::mouseClick(button(d.dialog.get(), "Add to Custom Colors"), Qt::LeftButton);

    CustomColorSlots expected = custom;
    // #ABCDEF with red in the low byte. Comparing the whole array also proves that the other 15
    // slots are unchanged.
    expected[std::size_t(expectedSlot)] = 0xEFCDABu;
    QCOMPARE(d->customColors(), expected);
    QVERIFY(
        named(d.dialog.get(), QStringLiteral("Custom color %1, #ABCDEF").arg(expectedSlot + 1)));
}

void tst_ColorChoiceDialog::addTakesSlotsInTurn()
{
    const Opened d = open(QColor(255, 0, 0), unsetSlots(), true);
    QPushButton *add = button(d.dialog.get(), "Add to Custom Colors");
    QTest::mouseClick(add, Qt::LeftButton);
    // The second colour comes from the palette, so no slot is picked by hand and the dialog itself
    // must move on from slot 1 to slot 2.
    QTest::mouseClick(named<QAbstractButton>(d.dialog.get(), "Blue"), Qt::LeftButton);
    QTest::mouseClick(add, Qt::LeftButton);
    const CustomColorSlots got = d->customColors();
    // Red, then blue, in the slot layout: red is the low byte, blue the third.
    QCOMPARE(got[0], 0x0000FFu);
    QCOMPARE(got[1], 0xFF0000u);
    QCOMPARE(got[2], UnsetCustomColor);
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
    // With both flags set the dialog opens in full, so there is nothing left to expand and the
    // button is disabled.
    QTest::newRow("full at once wins over prevented") << true << true << true << false;
}

void tst_ColorChoiceDialog::forms()
{
    QFETCH(bool, fullOpen);
    QFETCH(bool, preventFullOpen);
    QFETCH(bool, fullAtOnce);
    QFETCH(bool, canExpand);
    const Opened d = open(QColor(255, 0, 0), unsetSlots(), fullOpen, preventFullOpen);
    QWidget *field = named(d.dialog.get(), "Hue and saturation");
    QPushButton *define = button(d.dialog.get(), "Define Custom Colors >>");
    QCOMPARE(field->isVisible(), fullAtOnce);
    QCOMPARE(define->isEnabled(), canExpand);
    if (!canExpand)
        return;
    // Taken before the click, as the reference for the growth checked at the end.
    const QSize shortSize = d->size();
    QTest::mouseClick(define, Qt::LeftButton);
    QVERIFY(field->isVisible());
    QVERIFY(!define->isEnabled());
    QCOMPARE(QApplication::focusWidget(), field);
    // The window system may apply the new size later, so this check is repeated until it holds or
    // times out.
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
    // Moving also chooses: Return takes the swatch that the arrows reached, without Space in
    // between.
    QTest::newRow("arrows move through the palette")
        << red << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return} << true
        << QColor(0xB2, 0xB2, 0x00);
    // The preset is the top left swatch, so Up and Left must neither wrap round nor leave the
    // palette.
    QTest::newRow("arrows stop at the edge")
        << QColor(0xFF, 0xB2, 0xB2) << QList<int>{Qt::Key_Up, Qt::Key_Left, Qt::Key_Return} << true
        << QColor(0xFF, 0xB2, 0xB2);
    // The preset is not in the palette, so no swatch is chosen; the focus rests on the first one,
    // and only Space makes it the colour.
    QTest::newRow("Space picks the swatch with the focus")
        << QColor(0x12, 0x34, 0x56) << QList<int>{Qt::Key_Space, Qt::Key_Return} << true
        << QColor(0xFF, 0xB2, 0xB2);
    // Escape rejects the dialog but does not restore the preset: color() still gives the swatch
    // reached by Right.
    QTest::newRow("Escape cancels")
        << red << QList<int>{Qt::Key_Right, Qt::Key_Escape} << false << QColor(0xFF, 0x80, 0x00);
    // Alt+D opens the full form and Alt+H goes to the hue box, where 120 must replace the old 0.
    // Return then accepts from inside the box.
    QTest::newRow("mnemonics: define, then type a hue")
        << red
        << QList<int>{int(Qt::AltModifier) | Qt::Key_D,
                      int(Qt::AltModifier) | Qt::Key_H,
                      Qt::Key_1,
                      Qt::Key_2,
                      Qt::Key_0,
                      Qt::Key_Return}
        << true << QColor(0, 255, 0);
    // Alt+T moves the focus to the slots. They are all unset, so moving among them must leave the
    // colour red.
    QTest::newRow("mnemonic of the custom colours, then OK")
        << red << QList<int>{int(Qt::AltModifier) | Qt::Key_T, Qt::Key_Right, Qt::Key_Return}
        << true << red;
    // Alt+D leaves the focus in the hue and saturation field. Right raises the hue from 0 to 1,
    // Tab goes on to the slider, and Down lowers the luminosity from 50 to 49.
    QTest::newRow("arrows in the field and the luminosity slider")
        << red
        << QList<int>{int(Qt::AltModifier) | Qt::Key_D, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Down,
                      Qt::Key_Return}
        << true << rgb8(QColor::fromHslF(1 / 360.f, 1.f, 0.49f).toRgb());
}

void tst_ColorChoiceDialog::keyboardOnly()
{
    QFETCH(QColor, initial);
    QFETCH(QList<int>, keys);
    QFETCH(bool, accepted);
    QFETCH(QColor, expected);
    const Opened d = open(initial);
    for (int key : keys) {
        // Looked up afresh for each key, since the previous key may have moved the focus.
        QWidget *target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the keyboard focus");
        // A key code and its modifiers share one int, with the modifiers in the high bits: Alt+D
        // is 0x08000044, which splits into 0x08000000 and 0x44.
        const auto modifiers = Qt::KeyboardModifiers(key & Qt::KeyboardModifierMask);
        QTest::keyClick(target, Qt::Key(key & ~Qt::KeyboardModifierMask), modifiers);
        // A mnemonic presses its button with a short animation.
        if (modifiers)
            QTest::qWait(150);
    }
    // The last key of every row is Return or Escape, and either must have closed the dialog.
    QVERIFY(!d->isVisible());
    QCOMPARE(d->result(), accepted ? QDialog::Accepted : QDialog::Rejected);
    QCOMPARE(d->color(), expected);
}

void tst_ColorChoiceDialog::tabVisitsEachGroupOnce()
{
    const Opened d = open(QColor(255, 0, 0), unsetSlots(), true);
    QStringList visited;
    for (int i = 0; i < 14; ++i) {
        QWidget *w = QApplication::focusWidget();
        QString name = w->accessibleName();
        // Push buttons are listed by their text, without the mnemonic mark.
        if (auto *b = qobject_cast<QPushButton *>(w))
            name = b->text().remove(u'&');
        // The focus may be reported on the line edit inside a spin box; the accessible name
        // belongs to the box around it.
        if (qobject_cast<QLineEdit *>(w) && qobject_cast<QSpinBox *>(w->parentWidget()))
            name = w->parentWidget()->accessibleName();
        visited.append(name);
        QTest::keyClick(w, Qt::Key_Tab);
    }
    // The 64 swatches take only two stops: the chosen palette swatch and, with no slot chosen, the
    // first slot. The first "Red" is a swatch and the first "Luminosity" the slider; the later
    // ones are number boxes.
    QCOMPARE(visited, (QStringList{"Red", "Custom color 1, unset", "Hue and saturation",
                                   "Luminosity", "Hue", "Saturation", "Luminosity", "Red", "Green",
                                   "Blue", "Hex color", "Add to Custom Colors", "OK", "Cancel"}));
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
    // This local variable hides the helper function of the same name, hence the :: in the calls
    // below.
    QFETCH(QString, button);
    QFETCH(int, result);
    const Opened d = open(QColor(255, 0, 0), unsetSlots(), true);
    QTest::mouseClick(named<QAbstractButton>(d.dialog.get(), "Cyan"), Qt::LeftButton);
    QTest::mouseClick(::button(d.dialog.get(), "Add to Custom Colors"), Qt::LeftButton);
    QTest::mouseClick(::button(d.dialog.get(), button), Qt::LeftButton);
    QCOMPARE(d->result(), result);
    // The dialog reports what it shows; whether it counts is its user's affair.
    QCOMPARE(d->color(), QColor(0, 255, 255));
    // Cyan in the slot layout: green and blue fill the two upper bytes. The added colour is there
    // after Cancel too.
    QCOMPARE(d->customColors()[0], 0xFFFF00u);
}

void tst_ColorChoiceDialog::titleAndNoHelpButton()
{
    const Opened d = open(QColor(255, 0, 0));
    QCOMPARE(d->windowTitle(), QString("Color"));
    QVERIFY(!d->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(!button(d.dialog.get(), "Help"));
    // Hidden buttons count as well, so "Add to Custom Colors" is included in the short form. The
    // swatches are not QPushButtons, or the number would be far higher.
    QCOMPARE(d->findChildren<QPushButton *>().size(), 4); // define, add, OK, Cancel
}

// Supplies main() with a QApplication, which widgets need. The class is declared in a .cpp file
// with Q_OBJECT, so its generated moc code has to be included after it.
QTEST_MAIN(tst_ColorChoiceDialog)
#include "tst_colorchoicedialog.moc"
