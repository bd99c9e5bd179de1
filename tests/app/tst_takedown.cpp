// The program's life as its entry runs it: the framework, then GDI+, then
// the main window; Run returns when the window closes, the window goes
// before GDI+ does, and the framework goes last.

#include "application.h"
#include "components.h"
#include "form1.h"
#include "forms.h"
#include "gdipobj.h"
#include "qtpeer.h"

#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

QString gdiplusState()
{
    return GdiplusDiagnostics::IsRunning() ? QStringLiteral("GDI+ up")
                                           : QStringLiteral("GDI+ down");
}

// Counts the paints that reach one widget.
class PaintCounter : public QObject
{
public:
    QPointer<QWidget> watched;
    int paints = 0;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (receiver == watched && event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Reports its own end: the form's components go when the form does.
class DestroyProbe : public TComponent
{
public:
    using TComponent::TComponent;
    ~DestroyProbe() override
    {
        if (destroyed)
            destroyed();
    }
    std::function<void()> destroyed;
};

} // namespace

class tst_TakeDown : public QObject
{
    Q_OBJECT

private slots:
    void entryOrder();
};

void tst_TakeDown::entryOrder()
{
    QStringList events;
    const int refused = GdiplusDiagnostics::RefusedCallCount();
    PaintCounter counter;
    {
        ApplicationScope framework("ovalora-test", u"" OVALORA_APP_ID, u"Ovalora");
        // Declared between the two, so it goes after GDI+ and before the
        // framework.
        struct Between
        {
            QStringList &events;
            ~Between()
            {
                events << QStringLiteral("after GDI+ scope: %1, application %2")
                              .arg(gdiplusState(),
                                   Application ? QStringLiteral("alive") : QStringLiteral("gone"));
            }
        } between{events};
        GdiplusScope gdiplus;

        Application->Initialize();
        Application->SetMainFormOnTaskBar(true);
        Application->CreateForm<TForm1>(Form1);
        QVERIFY(Form1);

        // The window and everything it owns: Button1, ColorDialog1, the panel.
        const QList<QPointer<QWidget>> windows{WidgetOf(Form1), WidgetOf(Form1->Button1)};
        QCOMPARE(Form1->ComponentCount(), 3);
        TMyPanel *panel = FindOwned<TMyPanel>(Form1);
        QVERIFY(panel);
        // Made last, so the form destroys it first as it goes.
        auto *probe = new DestroyProbe(Form1);
        probe->destroyed = [&] {
            events << QStringLiteral("form destroyed: %1").arg(gdiplusState());
        };
        counter.watched = WidgetOf(panel);
        qApp->installEventFilter(&counter);

        // Closes the window as its close button would, once the panel has
        // painted, or after a while in any case.
        QTimer closer;
        int ticks = 0;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (counter.paints > 0 || ++ticks > 200)
                Form1->Close();
        });
        closer.start(10);
        Application->Run();
        events << QStringLiteral("run returned");
        qApp->removeEventFilter(&counter);

        for (const QPointer<QWidget> &window : windows)
            QVERIFY(window.isNull());
        QCOMPARE(Application->ComponentCount(), 0);
        QVERIFY(!Application->MainForm());
        QVERIFY(counter.paints > 0);
        QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
        QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused);
    }
    events << (Application ? QStringLiteral("application alive")
                           : QStringLiteral("application freed"));
    Form1 = nullptr;

    const QStringList expected{
        QStringLiteral("form destroyed: GDI+ up"),
        QStringLiteral("run returned"),
        QStringLiteral("after GDI+ scope: GDI+ down, application alive"),
        QStringLiteral("application freed"),
    };
    QCOMPARE(events, expected);
}

int main(int argc, char *argv[])
{
    // No application object of the test's own: the test brings up the
    // framework itself, as the entry does.
    tst_TakeDown test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_takedown.moc"
