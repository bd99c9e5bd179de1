// Button1Click: the dialog preset to the current fill, the fill written only
// on OK and always opaque, the custom colours kept between openings, and the
// panel repainted whatever the outcome.

#include "application.h"
#include "apptestmain.h"
#include "colorconversion.h"
#include "colorliterals.h"
#include "dialogdriver.h"
#include "findowned.h"
#include "form1.h"
#include "vcl/qt/peer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

namespace {

using ColorLiterals::Argb;
using ColorLiterals::ColorRef;
using ColorLiterals::ColorRefValue;

// Returns only once the dialog the click opens has closed, so WhenDialogOpens must be armed first
// with something that closes it. Callers rely on this when they read, straight afterwards, the
// locals their lambdas filled.
void PressButton1()
{
    QTest::mouseClick(WidgetOf(Form1->Button1), Qt::LeftButton);
}

// Leaves swatch as the dialog's chosen colour besides adding it to the custom ones, so a test that
// wants another fill must pick again before OK.
void AddCustom(ColorChoiceDialog *dialog, const QString &swatch)
{
    // The button is pressed only while enabled, so a dialog in which it is disabled goes straight
    // on to the swatch.
    if (auto *define = Button(dialog, "Define Custom Colors >>"); define->isEnabled())
        QTest::mouseClick(define, Qt::LeftButton);
    QTest::mouseClick(Named<QAbstractButton>(dialog, swatch), Qt::LeftButton);
    QTest::mouseClick(Button(dialog, "Add to Custom Colors"), Qt::LeftButton);
}

// A dialog that shows nothing: it gives back a set colour and outcome, and
// keeps the colour it was preset with. One that moves on holds the set
// colour even when it reports no OK.
class FakeColorDialog : public TColorDialog
{
public:
    using TColorDialog::TColorDialog;
    // With both flags false, Execute leaves the preset colour in place and reports no OK;
    // FReturned then has no effect.
    bool FOk = false;
    bool FMovesOn = false;
    TColor FReturned = 0;
    // Differs from every preset the tests expect, so a handler that skips Execute fails the
    // comparison.
    TColor FPreset = -1;

    bool Execute() override
    {
        // Read before SetColor, which would otherwise put FReturned in place of the preset.
        FPreset = Color();
        if (FOk || FMovesOn)
            SetColor(FReturned);
        return FOk;
    }
};

// Counts the paint events delivered to the widget it is installed on as an event filter.
class PaintCounter : public QObject
{
public:
    int FPaints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++FPaints;
        // False lets the event go on to the widget, so the panel still draws while it is being
        // counted.
        return false;
    }
};

} // namespace

// Qt Test runs init and cleanup round every test function and every data row, so each row gets a
// new form with the default fill, and a dialog swapped in by one row does not reach the next.
class tst_Button1Click : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstPressPresetsGreenWithAllSlotsUnset();
    void okStoresTheChosenColor_data();
    void okStoresTheChosenColor();
    void topByteNeverReachesTheFill_data();
    void topByteNeverReachesTheFill();
    void notOkLeavesTheFillAlone_data();
    void notOkLeavesTheFillAlone();
    void panelIsRepaintedWhateverTheOutcome_data();
    void panelIsRepaintedWhateverTheOutcome();
    void cancelKeepsFillAndCustomColors_data();
    void cancelKeepsFillAndCustomColors();
    void everyOpeningPresetsTheCurrentFill();
    void confirmedCustomColorsComeBack();

private:
    // Belongs to Form1 and is valid only between init and cleanup.
    TMyPanel *FPanel = nullptr;
};

void tst_Button1Click::init()
{
    Application->CreateForm<TForm1>(Form1);
    FPanel = FindOwned<TMyPanel>(Form1);
    QVERIFY(FPanel);
    Form1->Show();
    // Showing a window is asynchronous on many window systems, so the test body waits until it is
    // active.
    QVERIFY(QTest::qWaitForWindowActive(WidgetOf(Form1)));
}

void tst_Button1Click::cleanup()
{
    delete Form1;
    Form1 = nullptr;
    FPanel = nullptr;
}

void tst_Button1Click::firstPressPresetsGreenWithAllSlotsUnset()
{
    QColor preset;
    CustomColorSlots slotsShown{};
    QWidget *owner = nullptr;
    bool modal = false;
    // Values are gathered here and compared after the press: a failing QCOMPARE returns only from
    // the function it stands in, which here would be the lambda, before reject() had closed the
    // dialog.
    WhenDialogOpens([&](ColorChoiceDialog *dialog) {
        preset = dialog->Color();
        slotsShown = dialog->CustomColors();
        owner = dialog->parentWidget();
        modal = dialog->isModal() && dialog->windowModality() != Qt::NonModal;
        dialog->reject();
    });
    PressButton1();
    QCOMPARE(preset, QColor(0, 255, 0));
    QCOMPARE(Form1->ColorDialog1->Color(), ColorRef(0x00, 0xFF, 0x00));
    QCOMPARE(slotsShown, UnsetSlots());
    QCOMPARE(owner, WidgetOf(Form1));
    QVERIFY(modal);
}

void tst_Button1Click::okStoresTheChosenColor_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<ARGB>("expected");
    QTest::newRow("pure red") << "Red" << Argb(0xFF, 0x00, 0x00);
    // An empty choice presses OK straight away, so the green preset has to come back as the fill.
    QTest::newRow("unchanged") << "" << Argb(0x00, 0xFF, 0x00);
    QTest::newRow("typed in the second form") << "#123456" << Argb(0x12, 0x34, 0x56);
}

void tst_Button1Click::okStoresTheChosenColor()
{
    QFETCH(QString, choice);
    QFETCH(ARGB, expected);
    WhenDialogOpens([choice](ColorChoiceDialog *dialog) {
        if (choice.startsWith(u'#')) {
            QTest::mouseClick(Button(dialog, "Define Custom Colors >>"), Qt::LeftButton);
            auto *hex = Named<QLineEdit>(dialog, "Hex color");
            // Selecting everything makes the typed text replace the preset's hex value instead of
            // adding to it.
            hex->selectAll();
            QTest::keyClicks(hex, choice);
        } else if (!choice.isEmpty()) {
            QTest::mouseClick(Named<QAbstractButton>(dialog, choice), Qt::LeftButton);
        }
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    PressButton1();
    QCOMPARE(FPanel->FBrushColor, expected);
}

void tst_Button1Click::topByteNeverReachesTheFill_data()
{
    QTest::addColumn<ARGB>("fill");
    // Unsigned, because a value such as 0x800000FF (red under a top byte of 80) does not fit a
    // signed 32-bit integer; the cast to TColor below turns it negative.
    QTest::addColumn<std::uint32_t>("returned");
    QTest::addColumn<TColor>("expectedPreset");
    QTest::addColumn<ARGB>("expectedFill");
    QTest::newRow("clean") << Argb(0x00, 0xFF, 0x00) << ColorRefValue(0xFF, 0x00, 0x00)
                           << ColorRef(0x00, 0xFF, 0x00) << Argb(0xFF, 0x00, 0x00);
    QTest::newRow("top byte 01") << Argb(0x00, 0xFF, 0x00)
                                 << (0x01000000u | ColorRefValue(0xFF, 0x00, 0x00))
                                 << ColorRef(0x00, 0xFF, 0x00) << Argb(0xFF, 0x00, 0x00);
    QTest::newRow("top byte 80, negative")
        << Argb(0x00, 0xFF, 0x00) << (0x80000000u | ColorRefValue(0xFF, 0x00, 0x00))
        << ColorRef(0x00, 0xFF, 0x00) << Argb(0xFF, 0x00, 0x00);
    // Red is the lowest byte of a colour reference, so this returns 0xFF563412 and the fill must
    // become 12, 34, 56 in red, green, blue order.
    QTest::newRow("top byte FF") << Argb(0x00, 0xFF, 0x00)
                                 << (0xFF000000u | ColorRefValue(0x12, 0x34, 0x56))
                                 << ColorRef(0x00, 0xFF, 0x00) << Argb(0x12, 0x34, 0x56);
    // The colour confirmed equals the fill but for its alpha of 40, so OK still changes the fill:
    // it becomes opaque.
    QTest::newRow("a fill with alpha presets without it")
        << Argb(0x40, 0x12, 0x34, 0x56) << ColorRefValue(0x12, 0x34, 0x56)
        << ColorRef(0x12, 0x34, 0x56) << Argb(0x12, 0x34, 0x56);
}

void tst_Button1Click::topByteNeverReachesTheFill()
{
    QFETCH(ARGB, fill);
    QFETCH(std::uint32_t, returned);
    QFETCH(TColor, expectedPreset);
    QFETCH(ARGB, expectedFill);
    FakeColorDialog fake(nullptr);
    fake.FOk = true;
    fake.FReturned = static_cast<TColor>(returned);
    // The fake is a local without an owner, and it shows no window, so the handler can be called
    // directly with no WhenDialogOpens.
    Form1->ColorDialog1 = &fake;
    FPanel->FBrushColor = fill;
    Form1->Button1Click(nullptr);
    QCOMPARE(fake.FPreset, expectedPreset);
    QCOMPARE(FPanel->FBrushColor, expectedFill);
}

void tst_Button1Click::notOkLeavesTheFillAlone_data()
{
    // Writing the component's colour back would show: as opaque where the
    // fill is not, or as the colour the component moved on to.
    QTest::addColumn<ARGB>("fill");
    QTest::addColumn<bool>("movesOn");
    QTest::newRow("a translucent fill stays translucent") << Argb(0x40, 0x12, 0x34, 0x56) << false;
    QTest::newRow("a component that moved on") << Argb(0x00, 0xFF, 0x00) << true;
}

void tst_Button1Click::notOkLeavesTheFillAlone()
{
    QFETCH(ARGB, fill);
    QFETCH(bool, movesOn);
    FakeColorDialog fake(nullptr);
    fake.FMovesOn = movesOn;
    // Takes effect only in the row that moves on; there, red in the fill would mean the handler
    // had copied the colour without an OK.
    fake.FReturned = ColorRef(0xFF, 0x00, 0x00);
    Form1->ColorDialog1 = &fake;
    FPanel->FBrushColor = fill;
    Form1->Button1Click(nullptr);
    QCOMPARE(FPanel->FBrushColor, fill);
}

void tst_Button1Click::panelIsRepaintedWhateverTheOutcome_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<ARGB>("fillAfter");
    QTest::newRow("OK with a new colour") << true << Argb(0xFF, 0x00, 0x00);
    // The fill stays equal here, so a repaint made only on a change of colour would fail this row.
    QTest::newRow("OK with the same colour") << true << Argb(0x00, 0xFF, 0x00);
    QTest::newRow("Cancel") << false << Argb(0x00, 0xFF, 0x00);
}

void tst_Button1Click::panelIsRepaintedWhateverTheOutcome()
{
    QFETCH(bool, ok);
    QFETCH(ARGB, fillAfter);
    // The stand-in shows no window, so nothing but the handler can ask for
    // a repaint.
    FakeColorDialog fake(nullptr);
    fake.FOk = ok;
    fake.FReturned = ArgbToTColor(fillAfter);
    Form1->ColorDialog1 = &fake;
    // Paints still pending from showing the form are drained first, and the wait below confirms
    // that none is left to be mistaken for the handler's.
    QCoreApplication::processEvents();
    PaintCounter counter;
    WidgetOf(FPanel)->installEventFilter(&counter);
    QTest::qWait(50);
    QCOMPARE(counter.FPaints, 0);
    Form1->Button1Click(nullptr);
    QCOMPARE(counter.FPaints, 0); // nothing drawn inside the handler
    // Runs the event loop until the queued repaint arrives.
    QTRY_COMPARE(counter.FPaints, 1);
    QCOMPARE(FPanel->FBrushColor, fillAfter);
    // What the paint drew: the ellipse's centre in the fill.
    const QImage image = WidgetOf(FPanel)->grab().toImage();
    // Checked after the count, since grab() renders the panel again and would send it another
    // paint event.
    QCOMPARE(image.pixel(135, 85), QColor::fromRgba(fillAfter).rgba());
}

void tst_Button1Click::cancelKeepsFillAndCustomColors_data()
{
    AddDismissalRows();
}

void tst_Button1Click::cancelKeepsFillAndCustomColors()
{
    QFETCH(Dismissal, dismissal);
    // The first opening confirms red as a custom colour and yellow as the fill, so neither is at
    // its default and the two cannot be confused.
    WhenDialogOpens([](ColorChoiceDialog *dialog) {
        AddCustom(dialog, "Red");
        QTest::mouseClick(Named<QAbstractButton>(dialog, "Yellow"), Qt::LeftButton);
        QTest::mouseClick(Button(dialog, "OK"), Qt::LeftButton);
    });
    PressButton1();
    const ARGB fill = FPanel->FBrushColor;
    // A copy, so the later comparison is with the list as it stood before the second opening.
    const std::vector<String> custom = Form1->ColorDialog1->CustomColors();
    QCOMPARE(fill, Argb(0xFF, 0xFF, 0x00));

    WhenDialogOpens([dismissal](ColorChoiceDialog *dialog) {
        // Blue is now both added and chosen, so a dismissal that let anything through would show
        // in the fill or in the custom colours.
        AddCustom(dialog, "Blue");
        Dismiss(dialog, dismissal);
    });
    PressButton1();
    QCOMPARE(FPanel->FBrushColor, fill);
    QCOMPARE(Form1->ColorDialog1->CustomColors(), custom);
}

void tst_Button1Click::everyOpeningPresetsTheCurrentFill()
{
    // Returns the colour the dialog opened with, read before pick is clicked; ok decides whether
    // the pick is confirmed or cancelled.
    const auto presetOfNextOpening = [](const QString &pick, bool ok) {
        QColor preset;
        WhenDialogOpens([&preset, pick, ok](ColorChoiceDialog *dialog) {
            preset = dialog->Color();
            QTest::mouseClick(Named<QAbstractButton>(dialog, pick), Qt::LeftButton);
            QTest::mouseClick(Button(dialog, ok ? "OK" : "Cancel"), Qt::LeftButton);
        });
        PressButton1();
        return preset;
    };
    QCOMPARE(presetOfNextOpening("Blue", false), QColor(0, 255, 0));
    QCOMPARE(presetOfNextOpening("Red", true), QColor(0, 255, 0)); // not the cancelled blue
    // The confirmed red is now the fill, and therefore the preset.
    QCOMPARE(presetOfNextOpening("Cyan", false), QColor(255, 0, 0));
    // Written behind the dialog's back: the fill is what counts.
    FPanel->FBrushColor = Argb(0x12, 0x34, 0x56);
    QCOMPARE(presetOfNextOpening("Cyan", false), QColor(0x12, 0x34, 0x56));
}

void tst_Button1Click::confirmedCustomColorsComeBack()
{
    // Returns the slots as they stood on opening, before add goes in, so the effect of one call is
    // seen in the result of the next.
    const auto slotsOfNextOpening = [](const QString &add, bool ok) {
        CustomColorSlots shown{};
        WhenDialogOpens([&shown, add, ok](ColorChoiceDialog *dialog) {
            shown = dialog->CustomColors();
            AddCustom(dialog, add);
            QTest::mouseClick(Button(dialog, ok ? "OK" : "Cancel"), Qt::LeftButton);
        });
        PressButton1();
        return shown;
    };
    slotsOfNextOpening("Red", true);
    CustomColorSlots second = slotsOfNextOpening("Cyan", false);
    // Red confirmed by the first opening is in slot 0, as 0x0000FF with red in the lowest byte.
    QCOMPARE(second[0], 0x0000FFu);
    QCOMPARE(second[1], UnsetCustomColor);
    CustomColorSlots third = slotsOfNextOpening("Blue", true);
    QCOMPARE(third[0], 0x0000FFu);
    QCOMPARE(third[1], UnsetCustomColor); // the cancelled cyan is forgotten
    CustomColorSlots fourth = slotsOfNextOpening("Red", false);
    // Blue, confirmed by the third opening, took slot 1, which the cancelled cyan had left unset;
    // with blue in the highest of the three bytes it reads 0xFF0000.
    QCOMPARE(fourth[1], 0xFF0000u);
}

// The generated main makes the test object after the framework and GDI+, so it is destroyed before
// either is taken down.
OVALORA_APP_TEST_MAIN(tst_Button1Click)
#include "tst_button1click.moc"
