// TColorDialog: the custom colours in their text form, what Execute hands the
// dialog and what it writes back, and where the dialog opens.

#include "dialogdriver.h"
#include "dialogs.h"
#include "placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

const QStringList SomeCustomColors{"ColorA=0000FF", "ColorC=123456"};

} // namespace

class tst_ColorDialog : public QObject
{
    Q_OBJECT

private slots:
    void readCustomColors_data();
    void readCustomColors();
    void writeCustomColors();
    void dialogPosition_data();
    void dialogPosition();
    void executeHandsTheDialogColourAndSlots();
    void okWritesColourAndCustomColors();
    void notOkWritesNothing_data();
    void notOkWritesNothing();
    void systemColourIsResolved();
    void options_data();
    void options();
};

void tst_ColorDialog::readCustomColors_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("slot");
    QTest::addColumn<std::uint32_t>("expected");
    QTest::newRow("none") << QStringList{} << 0 << UnsetCustomColor;
    QTest::newRow("first slot") << QStringList{"ColorA=FFFFFF"} << 0 << 0xFFFFFFu;
    QTest::newRow("last slot") << QStringList{"ColorP=0000FF"} << 15 << 0x0000FFu;
    QTest::newRow("the layout is BBGGRR") << QStringList{"ColorB=563412"} << 1 << 0x563412u;
    QTest::newRow("any case") << QStringList{"colorb=00ff00"} << 1 << 0x00FF00u;
    QTest::newRow("blanks round the parts") << QStringList{"  ColorC = 0000FF "} << 2 << 0xFFu;
    QTest::newRow("# prefix") << QStringList{"ColorD=#ABCDEF"} << 3 << 0xABCDEFu;
    QTest::newRow("$ prefix") << QStringList{"ColorD=$ABCDEF"} << 3 << 0xABCDEFu;
    QTest::newRow("0x prefix") << QStringList{"ColorD=0xABCDEF"} << 3 << 0xABCDEFu;
    QTest::newRow("short value") << QStringList{"ColorE=FF"} << 4 << 0xFFu;
    QTest::newRow("black") << QStringList{"ColorE=0"} << 4 << 0u;
    QTest::newRow("unset written out") << QStringList{"ColorF=FFFFFFFF"} << 5 << UnsetCustomColor;
    QTest::newRow("beyond the colours") << QStringList{"ColorF=1000000"} << 5 << UnsetCustomColor;
    QTest::newRow("not hex") << QStringList{"ColorG=12345G"} << 6 << UnsetCustomColor;
    QTest::newRow("a sign") << QStringList{"ColorG=-1"} << 6 << UnsetCustomColor;
    QTest::newRow("blank inside") << QStringList{"ColorG=12 34"} << 6 << UnsetCustomColor;
    QTest::newRow("empty value") << QStringList{"ColorG="} << 6 << UnsetCustomColor;
    QTest::newRow("no =") << QStringList{"ColorH"} << 7 << UnsetCustomColor;
    QTest::newRow("slot past P") << QStringList{"ColorQ=123456"} << 15 << UnsetCustomColor;
    QTest::newRow("other name") << QStringList{"ColourA=123456"} << 0 << UnsetCustomColor;
    QTest::newRow("last valid entry wins")
        << QStringList{"ColorA=111111", "ColorA=222222", "ColorA=xyz"} << 0 << 0x222222u;
    QTest::newRow("others untouched") << QStringList{"ColorA=111111"} << 1 << UnsetCustomColor;
}

void tst_ColorDialog::readCustomColors()
{
    QFETCH(QStringList, entries);
    QFETCH(int, slot);
    QFETCH(std::uint32_t, expected);
    QCOMPARE(ReadCustomColors(entries)[std::size_t(slot)], expected);
}

void tst_ColorDialog::writeCustomColors()
{
    CustomColorSlots colors = unsetSlots();
    colors[0] = 0x0000FF;
    colors[2] = 0;
    colors[15] = 0xABCDEF;
    const QStringList entries = WriteCustomColors(colors);
    QCOMPARE(entries.size(), 16);
    QCOMPARE(entries[0], QString("ColorA=0000FF"));
    QCOMPARE(entries[1], QString("ColorB=FFFFFFFF"));
    QCOMPARE(entries[2], QString("ColorC=000000"));
    QCOMPARE(entries[15], QString("ColorP=ABCDEF"));
    QCOMPARE(ReadCustomColors(entries), colors);
}

void tst_ColorDialog::dialogPosition_data()
{
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("primary at the origin")
        << QRect(0, 0, 1280, 1024) << QSize(300, 200) << QPoint(490, 274);
    QTest::newRow("divisions truncate")
        << QRect(0, 0, 1280, 1024) << QSize(231, 353) << QPoint(524, 223);
    QTest::newRow("second monitor to the right")
        << QRect(1280, 0, 1920, 1080) << QSize(524, 396) << QPoint(1280 + 698, 228);
    QTest::newRow("monitor above and left of the origin")
        << QRect(-1024, -768, 1024, 768) << QSize(231, 353) << QPoint(-1024 + 396, -768 + 138);
    QTest::newRow("dialog larger than the monitor: toward zero")
        << QRect(0, 0, 640, 480) << QSize(701, 500) << QPoint(-30, -6);
}

void tst_ColorDialog::dialogPosition()
{
    QFETCH(QRect, monitor);
    QFETCH(QSize, outer);
    QFETCH(QPoint, expected);
    QCOMPARE(DialogPosition(monitor, outer), expected);
}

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
