// The main window as CreateForm builds it from its stored design, and its
// layout when the client area changes size.

#include "application.h"
#include "apptestmain.h"
#include "findowned.h"
#include "form1.h"
#include "shapepicture.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/peer.h"

#include <QApplication>
#include <QChildEvent>
#include <QFontInfo>
#include <QImage>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

namespace {

// What the window looked like at the moments that matter while it is
// built and shown.
class Recorder : public QObject
{
public:
    bool FFormSetWhenDesignBegan = false;
    QString FCaptionWhenDesignBegan;
    bool FSawFormCreate = false;
    bool FDesignCompleteAtFormCreate = false;
    QSize FClientAtFormCreate;
    QStringList FCaptionsOnScreen;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(receiver);
        if (!widget || !widget->isWindow())
            return false;
        if (event->type() == QEvent::ChildAdded) {
            QObject *child = static_cast<QChildEvent *>(event)->child();
            if (qobject_cast<QPushButton *>(child)) {
                // Button1 joins the window: the design is being applied.
                FFormSetWhenDesignBegan = Form1 && WidgetOf(Form1) == widget;
                FCaptionWhenDesignBegan = widget->windowTitle();
            } else if (child->isWidgetType() && Form1 && WidgetOf(Form1) == widget) {
                // The panel joins the window: FormCreate is running.
                FSawFormCreate = true;
                FDesignCompleteAtFormCreate = Form1->Button1 && Form1->ColorDialog1 &&
                                              Form1->Button1->Caption() == u"Button1" &&
                                              Form1->Font()->Height() == -12;
                FClientAtFormCreate = QSize(Form1->ClientWidth(), Form1->ClientHeight());
            }
        }
        // Every caption the user could see.
        if (event->type() == QEvent::Show ||
            (event->type() == QEvent::WindowTitleChange && widget->isVisible()))
            FCaptionsOnScreen.append(widget->windowTitle());
        return false;
    }
};

QRect BoundsOf(const TControl *control)
{
    return QRect(control->Left(), control->Top(), control->Width(), control->Height());
}

} // namespace

class tst_Form1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void designIsInForceBeforeFormCreate();
    void designAndPublishedFieldsAgree();
    void firstCaptionShownIsTheProgramsOwn();
    void window();
    void button();
    void panel();
    void layout_data();
    void layout();

private:
    Recorder FRecorder;
};

void tst_Form1::init()
{
    qApp->installEventFilter(&FRecorder);
    Application->CreateForm<TForm1>(Form1);
    QVERIFY(Form1);
}

void tst_Form1::cleanup()
{
    qApp->removeEventFilter(&FRecorder);
    delete Form1;
    Form1 = nullptr;
    QVERIFY(!Application->MainForm());
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

void tst_Form1::designIsInForceBeforeFormCreate()
{
    QVERIFY(FRecorder.FFormSetWhenDesignBegan);
    QCOMPARE(FRecorder.FCaptionWhenDesignBegan, QStringLiteral("Form1"));
    QVERIFY(FRecorder.FSawFormCreate);
    QVERIFY(FRecorder.FDesignCompleteAtFormCreate);
    QCOMPARE(FRecorder.FClientAtFormCreate, QSize(334, 262));
    QCOMPARE(Application->MainForm(), Form1);
}

// The design's components and the fields TForm1 publishes are two lists
// kept by hand: a field the design never sets would stay nullptr, and a
// component without a field could not be reached by the handlers.
void tst_Form1::designAndPublishedFieldsAgree()
{
    const std::vector<String> fields = TPublisher::FieldNames(*Form1);
    QVERIFY(!fields.empty());
    QStringList mismatches;
    for (const String &field : fields) {
        if (!Form1->FindComponent(field))
            mismatches << QStringLiteral("published field %1 is not set by the design")
                              .arg(ToQString(field));
    }
    // Components made in code, not by the design, have no name.
    for (const TComponent *component : Form1->Components()) {
        const String &name = component->Name();
        const bool published = std::any_of(fields.begin(), fields.end(), [&](const String &field) {
            return SameText(field, name);
        });
        if (!name.empty() && !published)
            mismatches
                << QStringLiteral("the design's %1 has no published field").arg(ToQString(name));
    }
    QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QStringLiteral("; "))));
}

void tst_Form1::firstCaptionShownIsTheProgramsOwn()
{
    FRecorder.FCaptionsOnScreen.clear();
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(Form1)));
    QVERIFY(!FRecorder.FCaptionsOnScreen.isEmpty());
    for (const QString &caption : std::as_const(FRecorder.FCaptionsOnScreen))
        QCOMPARE(caption, QStringLiteral("GDI+ Ovalora"));
    QCOMPARE(WidgetOf(Form1)->windowHandle()->title(), QStringLiteral("GDI+ Ovalora"));
}

void tst_Form1::window()
{
    QWidget *widget = WidgetOf(Form1);
    QCOMPARE(QSize(Form1->ClientWidth(), Form1->ClientHeight()), QSize(334, 262));
    QCOMPARE(widget->size(), QSize(334, 262));
    QCOMPARE(Form1->Position(), poMainFormCenter);

    // A close button and the system menu; no minimise or maximise button,
    // yet a frame that resizes.
    const Qt::WindowFlags flags = widget->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
    QVERIFY(widget->minimumSize() != widget->maximumSize());

    // 12-pixel characters in a Japanese gothic that stands in for the
    // design's typeface, on the window and the button alike, from the
    // first frame on.
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(widget));
    for (QWidget *w : {widget, WidgetOf(Form1->Button1)}) {
        // Named outright, so Qt does not look for the missing family first.
        QCOMPARE(w->font().family(), QStringLiteral("IPAPGothic"));
        const QFontInfo font(w->font());
        QCOMPARE(font.family(), QStringLiteral("IPAPGothic"));
        QCOMPARE(font.pixelSize(), 12);
        QVERIFY(!font.bold());
    }

    // A font changed once the window shows is named outright at once.
    Form1->Font()->SetHeight(-16);
    QCOMPARE(widget->font().family(), QStringLiteral("IPAPGothic"));
    QCOMPARE(QFontInfo(widget->font()).pixelSize(), 16);
}

void tst_Form1::button()
{
    TButton *button = Form1->Button1;
    QVERIFY(button);
    QCOMPARE(button->Owner(), Form1);
    QCOMPARE(button->Parent(), Form1);
    QCOMPARE(BoundsOf(button), QRect(10, 4, 75, 25));
    QCOMPARE(WidgetOf(button)->geometry(), QRect(10, 4, 75, 25));
    QCOMPARE(ToQString(button->Caption()), QStringLiteral("Button1"));
    QCOMPARE(button->TabOrder(), 0);
    QCOMPARE(button->Anchors(), (TAnchors{akLeft, akTop}));
    QVERIFY(button->OnClick);

    QVERIFY(Form1->ColorDialog1);
    QCOMPARE(Form1->ColorDialog1->Owner(), Form1);
}

void tst_Form1::panel()
{
    TMyPanel *panel = FindOwned<TMyPanel>(Form1);
    QVERIFY(panel);
    QCOMPARE(panel->Owner(), Form1);
    QCOMPARE(panel->Parent(), Form1);
    QCOMPARE(WidgetOf(panel)->geometry(), QRect(5, 35, 324, 222));

    // What the window made of it, as it shows: the shape in opaque green on
    // the panel's own white, inside the panel's standard bevel.
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(Form1)));
    const QImage shown = WidgetOf(Form1)->grab(QRect(5, 35, 324, 222)).toImage();
    const ShapeGeometry::PanelColors colors{ColorLiterals::Argb(0x00, 0xFF, 0x00),
                                            ColorToQColor(clBtnHighlight).rgb(),
                                            ColorToQColor(clBtnShadow).rgb()};
    const QStringList wrong = PixelsOffTheGeometry(shown, colors);
    QVERIFY2(wrong.isEmpty(), qPrintable(Summary(wrong)));
}

void tst_Form1::layout_data()
{
    QTest::addColumn<QSize>("client");

    QTest::newRow("as designed") << QSize(334, 262);
    QTest::newRow("larger") << QSize(800, 600);
    QTest::newRow("odd sizes") << QSize(335, 263);
    QTest::newRow("smaller than the shape") << QSize(200, 120);
    QTest::newRow("exactly the margins") << QSize(10, 40);
    QTest::newRow("narrower than the margins") << QSize(7, 300);
    QTest::newRow("lower than the margins") << QSize(300, 31);
    QTest::newRow("smaller than both margins") << QSize(3, 2);
}

void tst_Form1::layout()
{
    QFETCH(QSize, client);
    Form1->Show();
    QVERIFY(QTest::qWaitForWindowExposed(WidgetOf(Form1)));
    TMyPanel *panel = FindOwned<TMyPanel>(Form1);
    QWidget *widget = WidgetOf(Form1);

    widget->resize(client);
    QTRY_COMPARE(widget->size(), client);
    // 5 to the left, right and bottom, 35 above; at and below the margins
    // the panel's width or height is zero or less and it shows nothing.
    const QRect expected(5, 35, client.width() - 10, client.height() - 40);
    QCOMPARE(BoundsOf(panel), expected);
    QCOMPARE(WidgetOf(panel)->geometry(),
             QRect(5, 35, std::max(0, expected.width()), std::max(0, expected.height())));
    QCOMPARE(BoundsOf(Form1->Button1), QRect(10, 4, 75, 25));

    // Back to a size that holds it: exactly the margins again.
    widget->resize(600, 400);
    QTRY_COMPARE(widget->size(), QSize(600, 400));
    QCOMPARE(BoundsOf(panel), QRect(5, 35, 590, 360));
    QCOMPARE(WidgetOf(panel)->geometry(), QRect(5, 35, 590, 360));
    QCOMPARE(BoundsOf(Form1->Button1), QRect(10, 4, 75, 25));
}

OVALORA_APP_TEST_MAIN(tst_Form1)
#include "tst_form1.moc"
