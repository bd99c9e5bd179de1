// TColorDialog on the Qt back end: what Execute hands the dialog and what it
// writes back, and where the dialog opens.

#include "colorliterals.h"
#include "dialogdriver.h"
#include "dialogs.h"
#include "vcl/core/placement.h"
#include "vcl/qt/convert.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

using ColorLiterals::ColorRef;
using ColorLiterals::ColorRefValue;

// Runs TColorDialog::Execute against a live ColorChoiceDialog and checks both directions: what the
// dialog is given, and what comes back to the component. Each test sets up the component, hands
// WhenDialogOpens a callback, and only then calls Execute, because the callback has to act while
// the dialog is open. The callback reads or clicks the dialog and then closes it, and the way it
// closes decides what Execute returns. The checks on the component follow once Execute is back.
const std::vector<String> SomeCustomColors{u"ColorA=0000FF", u"ColorC=123456"};

} // namespace

class tst_ColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void executeHandsTheDialogColorAndSlots();
    void okWritesColorAndCustomColors();
    void notOkWritesNothing_data();
    void notOkWritesNothing();
    void systemColorIsResolved();
    void options_data();
    void options();
};

void tst_ColorDialog::executeHandsTheDialogColorAndSlots()
{
    TColorDialog component(nullptr);
    component.SetColor(ColorRef(0x12, 0x34, 0x56));
    component.SetCustomColors(SomeCustomColors);
    QColor shown;
    // Copies of the dialog's state are taken inside the callback, so the comparisons after Execute
    // do not need the dialog any more.
    CustomColorSlots slotsShown{};
    bool modal = false;
    WhenDialogOpens([&](ColorChoiceDialog *dialog) {
        shown = dialog->Color();
        slotsShown = dialog->CustomColors();
        modal = dialog->isModal();
        dialog->reject();
    });
    QVERIFY(!component.Execute());
    QCOMPARE(shown, QColor(0x12, 0x34, 0x56));
    QCOMPARE(slotsShown, ReadCustomColors(SomeCustomColors));
    QVERIFY(modal);
}

void tst_ColorDialog::okWritesColorAndCustomColors()
{
    TColorDialog component(nullptr);
    component.SetColor(ColorRef(0x12, 0x34, 0x56));
    component.SetCustomColors(SomeCustomColors);
    WhenDialogOpens([](ColorChoiceDialog *dialog) {
        QTest::mouseClick(Button(dialog, "Define Custom Colors >>"), Qt::LeftButton);
        // Magenta has to be picked before the add button is clicked, or the color added would be
        // the 0x12, 0x34, 0x56 the dialog opened with.
        QTest::mouseClick(Named<QAbstractButton>(dialog, "Magenta"), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "Add to Custom Colors"), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    QVERIFY(component.Execute());
    QCOMPARE(component.Color(), ColorRef(0xFF, 0x00, 0xFF));
    CustomColorSlots expected = ReadCustomColors(SomeCustomColors);
    // SomeCustomColors names ColorA and ColorC, which fill indexes 0 and 2, so the added color
    // lands in the gap at index 1 and not after ColorC.
    expected[1] = ColorRefValue(0xFF, 0x00, 0xFF); // the first unset slot
    QCOMPARE(component.CustomColors(), WriteCustomColors(expected));
}

void tst_ColorDialog::notOkWritesNothing_data()
{
    AddDismissalRows();
}

void tst_ColorDialog::notOkWritesNothing()
{
    QFETCH(Dismissal, dismissal);
    TColorDialog component(nullptr);
    component.SetColor(ColorRef(0x12, 0x34, 0x56));
    component.SetCustomColors(SomeCustomColors);
    WhenDialogOpens([dismissal](ColorChoiceDialog *dialog) {
        QTest::mouseClick(Button(dialog, "Define Custom Colors >>"), Qt::LeftButton);
        QTest::mouseClick(Named<QAbstractButton>(dialog, "Magenta"), Qt::LeftButton);
        // Both the color and a custom slot are changed before the dismissal. Without these clicks
        // an unchanged component would prove nothing.
        QTest::mouseClick(Button(dialog, "Add to Custom Colors"), Qt::LeftButton);
        Dismiss(dialog, dismissal);
    });
    QVERIFY(!component.Execute());
    QCOMPARE(component.Color(), ColorRef(0x12, 0x34, 0x56));
    QCOMPARE(component.CustomColors(), SomeCustomColors);
}

void tst_ColorDialog::systemColorIsResolved()
{
    TColorDialog component(nullptr);
    component.SetColor(clBtnFace);
    QColor shown;
    WhenDialogOpens([&](ColorChoiceDialog *dialog) {
        shown = dialog->Color();
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    QVERIFY(component.Execute());
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    // The palette color is rebuilt from its 8-bit parts because QColor's comparison also covers
    // alpha and finer precision, which a TColor does not carry.
    QCOMPARE(shown, QColor(face.red(), face.green(), face.blue()));
    QCOMPARE(component.Color(), ColorToRGB(clBtnFace));
    // System colors such as clBtnFace are negative as a TColor, so a value of zero or more shows
    // that OK replaced the symbolic color with a plain one.
    QVERIFY(component.Color() >= 0);
}

void tst_ColorDialog::options_data()
{
    QTest::addColumn<TColorDialogOptions>("options");
    QTest::addColumn<bool>("fullForm");
    QTest::addColumn<bool>("canExpand");
    QTest::newRow("none") << TColorDialogOptions{} << false << true;
    // The full form is already open here, so there is nothing left to expand and the button is
    // disabled. With cdPreventFullOpen it is disabled too, but the form stays closed.
    QTest::newRow("cdFullOpen") << TColorDialogOptions{cdFullOpen} << true << false;
    QTest::newRow("cdPreventFullOpen") << TColorDialogOptions{cdPreventFullOpen} << false << false;
    QTest::newRow("cdShowHelp has no effect") << TColorDialogOptions{cdShowHelp} << false << true;
    QTest::newRow("cdSolidColor, cdAnyColor have no effect")
        << TColorDialogOptions{cdSolidColor, cdAnyColor} << false << true;
}

void tst_ColorDialog::options()
{
    QFETCH(TColorDialogOptions, options);
    QFETCH(bool, fullForm);
    QFETCH(bool, canExpand);
    TColorDialog component(nullptr);
    component.SetOptions(options);
    WhenDialogOpens([&](ColorChoiceDialog *dialog) {
        QCOMPARE(Named(dialog, "Hue and saturation")->isVisible(), fullForm);
        QCOMPARE(Button(dialog, "Define Custom Colors >>")->isEnabled(), canExpand);
        // Button gives null when the dialog has no such button, so this holds even in the
        // cdShowHelp row.
        QVERIFY(!Button(dialog, "Help"));
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        dialog->reject();
    });
    QVERIFY(!component.Execute());
}

QTEST_MAIN(tst_ColorDialog)
#include "tst_colordialog.moc"
