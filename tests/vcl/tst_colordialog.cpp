// TColorDialog on the Qt back end: what Execute hands the dialog and what it
// writes back, and where the dialog opens.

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

const std::vector<String> SomeCustomColors{u"ColorA=0000FF", u"ColorC=123456"};

} // namespace

class tst_ColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void executeHandsTheDialogColourAndSlots();
    void okWritesColourAndCustomColors();
    void notOkWritesNothing_data();
    void notOkWritesNothing();
    void systemColourIsResolved();
    void options_data();
    void options();
};

void tst_ColorDialog::executeHandsTheDialogColourAndSlots()
{
    TColorDialog component(nullptr);
    component.SetColor(0x00563412);
    component.SetCustomColors(SomeCustomColors);
    QColor shown;
    CustomColorSlots slotsShown{};
    bool modal = false;
    whenDialogOpens([&](ColorChoiceDialog *dialog) {
        shown = dialog->color();
        slotsShown = dialog->customColors();
        modal = dialog->isModal();
        dialog->reject();
    });
    QVERIFY(!component.Execute());
    QCOMPARE(shown, QColor(0x12, 0x34, 0x56));
    QCOMPARE(slotsShown, ReadCustomColors(SomeCustomColors));
    QVERIFY(modal);
}

void tst_ColorDialog::okWritesColourAndCustomColors()
{
    TColorDialog component(nullptr);
    component.SetColor(0x00563412);
    component.SetCustomColors(SomeCustomColors);
    whenDialogOpens([](ColorChoiceDialog *dialog) {
        QTest::mouseClick(button(dialog, "Define Custom Colors >>"), Qt::LeftButton);
        QTest::mouseClick(named<QAbstractButton>(dialog, "Magenta"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "Add to Custom Colors"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
    });
    QVERIFY(component.Execute());
    QCOMPARE(component.Color(), TColor(0x00FF00FF));
    CustomColorSlots expected = ReadCustomColors(SomeCustomColors);
    expected[1] = 0xFF00FF; // the first unset slot
    QCOMPARE(component.CustomColors(), WriteCustomColors(expected));
}

void tst_ColorDialog::notOkWritesNothing_data()
{
    addDismissalRows();
}

void tst_ColorDialog::notOkWritesNothing()
{
    QFETCH(Dismissal, dismissal);
    TColorDialog component(nullptr);
    component.SetColor(0x00563412);
    component.SetCustomColors(SomeCustomColors);
    whenDialogOpens([dismissal](ColorChoiceDialog *dialog) {
        QTest::mouseClick(button(dialog, "Define Custom Colors >>"), Qt::LeftButton);
        QTest::mouseClick(named<QAbstractButton>(dialog, "Magenta"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "Add to Custom Colors"), Qt::LeftButton);
        dismiss(dialog, dismissal);
    });
    QVERIFY(!component.Execute());
    QCOMPARE(component.Color(), TColor(0x00563412));
    QCOMPARE(component.CustomColors(), SomeCustomColors);
}

void tst_ColorDialog::systemColourIsResolved()
{
    TColorDialog component(nullptr);
    component.SetColor(clBtnFace);
    QColor shown;
    whenDialogOpens([&](ColorChoiceDialog *dialog) {
        shown = dialog->color();
        QTest::mouseClick(button(dialog, "OK"), Qt::LeftButton);
    });
    QVERIFY(component.Execute());
    const QColor face = QGuiApplication::palette().color(QPalette::Button);
    QCOMPARE(shown, QColor(face.red(), face.green(), face.blue()));
    QCOMPARE(component.Color(), ColorToRGB(clBtnFace));
    QVERIFY(component.Color() >= 0);
}

void tst_ColorDialog::options_data()
{
    QTest::addColumn<TColorDialogOptions>("options");
    QTest::addColumn<bool>("fullForm");
    QTest::addColumn<bool>("canExpand");
    QTest::newRow("none") << TColorDialogOptions{} << false << true;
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
    whenDialogOpens([&](ColorChoiceDialog *dialog) {
        QCOMPARE(named(dialog, "Hue and saturation")->isVisible(), fullForm);
        QCOMPARE(button(dialog, "Define Custom Colors >>")->isEnabled(), canExpand);
        QVERIFY(!button(dialog, "Help"));
        QVERIFY(!dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint));
        dialog->reject();
    });
    QVERIFY(!component.Execute());
}

QTEST_MAIN(tst_ColorDialog)
#include "tst_colordialog.moc"
