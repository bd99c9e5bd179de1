// The program's life as its entry runs it. The entry itself (app/main.cpp)
// is built into this test under another name and run whole; what it does is
// watched from the application object's start-up and clean-up hooks. GDI+
// is up before the first window is made; the paint frees its pen, then its
// brush, then its drawing surface; the main window, and the last window
// with it, goes while GDI+ is still up, after it has painted; GDI+ goes
// before the framework frees the application; the entry returns 0.

#include "findowned.h"
#include "form1.h"
#include "gdipobj.h"
#include "mypanel.h"
#include "vcl/qt/peer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

int OvaloraEntry(); // app/main.cpp's main, renamed for this test

namespace {

QStringList events;
int panelPaints = 0;

QString GdiplusState()
{
    return GdiplusDiagnostics::IsRunning() ? QStringLiteral("GDI+ up")
                                           : QStringLiteral("GDI+ down");
}

// Counts the paints that reach the panel; it outlives the window.
class PanelPaintCounter : public QObject
{
public:
    PanelPaintCounter(QWidget *panel, QObject *parent) : QObject(parent), FPanel(panel) {}

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && FPanel && receiver == FPanel)
            ++panelPaints;
        return false;
    }

private:
    QPointer<QWidget> FPanel;
};

// Notes when the first window is made and when the last one goes.
class WindowWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        // Every widget is made a window until it has a parent, so this sees
        // each window at least once.
        auto *widget = qobject_cast<QWidget *>(receiver);
        if (event->type() != QEvent::Create || !widget || !widget->isWindow())
            return false;
        if (FEverMade++ == 0)
            events << QStringLiteral("first window made: %1").arg(GdiplusState());
        ++FAlive;
        connect(widget, &QObject::destroyed, this, [this] {
            if (--FAlive == 0)
                events << QStringLiteral("last window destroyed: %1").arg(GdiplusState());
        });
        return false;
    }

private:
    int FEverMade = 0;
    int FAlive = 0;
};

QString KindName(GdiplusDiagnostics::TObjectKind kind)
{
    switch (kind) {
    case GdiplusDiagnostics::TObjectKind::Graphics:
        return QStringLiteral("graphics");
    case GdiplusDiagnostics::TObjectKind::Pen:
        return QStringLiteral("pen");
    case GdiplusDiagnostics::TObjectKind::Brush:
        return QStringLiteral("brush");
    }
    return QStringLiteral("unknown");
}

// The kinds of the objects the last paint freed, in the order it freed them.
QString LastPaintFreed()
{
    const auto kinds = GdiplusDiagnostics::RecentDeletions();
    QStringList names;
    for (std::size_t i = kinds.size() > 3 ? kinds.size() - 3 : 0; i < kinds.size(); ++i)
        names << KindName(kinds[i]);
    return QStringLiteral("last paint freed: %1").arg(names.join(QStringLiteral(", ")));
}

// Reports its own end: the form's components go when the form does.
class DestroyProbe : public TComponent
{
public:
    using TComponent::TComponent;
    ~DestroyProbe() override
    {
        if (FDestroyed)
            FDestroyed();
    }
    std::function<void()> FDestroyed;
};

// Runs inside the entry, while the application object is made.
void WatchTheRun()
{
    qAddPostRoutine([] { events << QStringLiteral("application freed: %1").arg(GdiplusState()); });
    // The application object outlives every window, and so does its filter.
    qApp->installEventFilter(new WindowWatcher(qApp));
    // First thing in the message loop: the window is there and shown.
    QTimer::singleShot(0, [] {
        if (!Form1) {
            events << QStringLiteral("no main window");
            QCoreApplication::quit();
            return;
        }
        events << QStringLiteral("loop running: %1").arg(GdiplusState());
        // Made last, so the window destroys it first as it goes.
        (new DestroyProbe(Form1))->FDestroyed = [] {
            events << QStringLiteral("main window destroyed: %1").arg(GdiplusState());
        };
        if (const TMyPanel *panel = FindOwned<TMyPanel>(Form1))
            qApp->installEventFilter(new PanelPaintCounter(WidgetOf(panel), qApp));
        // Closes the window as its close button would, once the panel has
        // painted, or after a while in any case.
        auto *closer = new QTimer(qApp);
        QObject::connect(closer, &QTimer::timeout, [closer, ticks = 0]() mutable {
            if (panelPaints > 0 || ++ticks > 200) {
                closer->stop();
                if (panelPaints > 0)
                    events << LastPaintFreed();
                Form1->Close();
            }
        });
        closer->start(10);
    });
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(WatchTheRun)

class tst_TakeDown : public QObject
{
    Q_OBJECT

private slots:
    void entryRunsAndTakesDownInOrder();
};

void tst_TakeDown::entryRunsAndTakesDownInOrder()
{
    const int refused = GdiplusDiagnostics::RefusedCallCount();
    QCOMPARE(OvaloraEntry(), 0);
    Form1 = nullptr;

    const QStringList expected{
        QStringLiteral("first window made: GDI+ up"),
        QStringLiteral("loop running: GDI+ up"),
        QStringLiteral("last paint freed: pen, brush, graphics"),
        QStringLiteral("main window destroyed: GDI+ up"),
        QStringLiteral("last window destroyed: GDI+ up"),
        QStringLiteral("application freed: GDI+ down"),
    };
    QCOMPARE(events, expected);
    QVERIFY(panelPaints > 0);
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused);
}

int main(int argc, char *argv[])
{
    // No application object of the test's own: the entry makes it.
    tst_TakeDown test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_takedown.moc"
