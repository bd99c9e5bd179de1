// SIGTERM, SIGHUP and SIGINT close the main window as its close button
// would, also from inside a modal loop, and the message loop ends; a signal
// that was ignored at start stays ignored.

#include "application.h"
#include "form1.h"
#include "forms.h"
#include "gdipobj.h"
#include "vcl/qt/peer.h"
#include "vcl/qt/sessionend.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

enum class Open
{
    Nothing,
    ColorDialog,
    ErrorBox
};

// Counts the close requests that reach a window, and whether a modal
// window was still up at any of them.
class CloseCounter : public QObject
{
public:
    int closes = 0;
    bool modalStillOpen = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Close) {
            ++closes;
            const QWidget *modal = QApplication::activeModalWidget();
            modalStillOpen = modalStillOpen || (modal && modal->isVisible());
        }
        return false;
    }
};

sighandler_t Disposition(int signal)
{
    struct sigaction current = {};
    sigaction(signal, nullptr, &current);
    return current.sa_handler;
}

// Calls then() once a modal window is up, or gives up after a while.
void WhenModalOpens(std::function<void(bool opened)> then, int triesLeft = 400)
{
    QTimer::singleShot(5, qApp, [=] {
        if (QApplication::activeModalWidget())
            then(true);
        else if (triesLeft == 0)
            then(false);
        else
            WhenModalOpens(then, triesLeft - 1);
    });
}

// The program as its entry brings it up, counting the close requests that
// reach the main window. Should a signal go astray, the run ends after a
// while instead of hanging.
struct RunningProgram
{
    ApplicationScope framework{"tst_sessionend", u"org.ovalora.Test", u"Ovalora"};
    GdiplusScope gdiplus;
    CloseCounter counter;

    RunningProgram()
    {
        Application->CreateForm<TForm1>(Form1);
        WidgetOf(Form1)->installEventFilter(&counter);
        QTimer::singleShot(10000, WidgetOf(Form1), [] { Form1->Close(); });
    }
};

} // namespace

class tst_SessionEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void signalClosesMainWindow_data();
    void signalClosesMainWindow();
    void ignoredSignalStaysIgnored_data();
    void ignoredSignalStaysIgnored();
    void signalDuringStartUpEndsTheRun();
    void signalBeforeListeningEndsAtOnce_data();
    void signalBeforeListeningEndsAtOnce();
};

void tst_SessionEnd::init()
{
    // The test runner may have been started with some of them ignored.
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        std::signal(signal, SIG_DFL);
}

void tst_SessionEnd::signalClosesMainWindow_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<Open>("open");

    const struct
    {
        const char *name;
        int signal;
    } signals_[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    for (const auto &s : signals_) {
        QTest::addRow("%s, idle", s.name) << s.signal << Open::Nothing;
        QTest::addRow("%s, colour dialog open", s.name) << s.signal << Open::ColorDialog;
        QTest::addRow("%s, error box open", s.name) << s.signal << Open::ErrorBox;
    }
}

void tst_SessionEnd::signalClosesMainWindow()
{
    QFETCH(int, signal);
    QFETCH(Open, open);

    {
        RunningProgram program;
        QElapsedTimer sinceSignal;
        bool modalOpened = true;
        const auto raiseSignal = [&](bool opened) {
            modalOpened = opened;
            sinceSignal.start();
            raise(signal);
        };
        QTimer::singleShot(0, WidgetOf(Form1), [&] {
            switch (open) {
            case Open::Nothing:
                raiseSignal(true);
                break;
            case Open::ColorDialog:
                WhenModalOpens(raiseSignal);
                qobject_cast<QPushButton *>(WidgetOf(Form1->Button1))->click();
                break;
            case Open::ErrorBox:
                WhenModalOpens(raiseSignal);
                try {
                    throw std::runtime_error("Something failed");
                } catch (...) {
                    Application->HandleException(Form1);
                }
                break;
            }
        });
        Application->Run();

        QVERIFY2(modalOpened, "the modal window did not open");
        QVERIFY(sinceSignal.isValid());
        QCOMPARE_LT(sinceSignal.elapsed(), 1000);
        QCOMPARE(program.counter.closes, 1);
        QVERIFY(!program.counter.modalStillOpen);
    }
    // Back to what it was once the framework is gone.
    QVERIFY(Disposition(signal) == SIG_DFL);
}

void tst_SessionEnd::ignoredSignalStaysIgnored_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGHUP under nohup") << SIGHUP;
    QTest::newRow("SIGINT of a background job") << SIGINT;
}

void tst_SessionEnd::ignoredSignalStaysIgnored()
{
    QFETCH(int, signal);
    // Ignored before the program starts, as nohup or a background job has it.
    std::signal(signal, SIG_IGN);

    {
        RunningProgram program;
        bool visibleAfterSignal = false;
        QTimer::singleShot(0, WidgetOf(Form1), [&] { raise(signal); });
        QTimer::singleShot(300, WidgetOf(Form1), [&] {
            visibleAfterSignal = WidgetOf(Form1)->isVisible();
            // The others still end the session.
            raise(SIGTERM);
        });

        Application->Run();

        QVERIFY(visibleAfterSignal);
        QCOMPARE(program.counter.closes, 1);
    }
    QVERIFY(Disposition(signal) == SIG_IGN);
    QVERIFY(Disposition(SIGTERM) == SIG_DFL);
}

// A session that ends while the program is still starting: the window
// closes as soon as the loop runs, instead of the signal killing the process.
void tst_SessionEnd::signalDuringStartUpEndsTheRun()
{
    RunningProgram program;
    raise(SIGTERM);

    QElapsedTimer run;
    run.start();
    Application->Run();

    QCOMPARE_LT(run.elapsed(), 1000);
    QCOMPARE(program.counter.closes, 1);
}

void tst_SessionEnd::signalBeforeListeningEndsAtOnce_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// Before there is a loop to close a window, as while the application
// object is made and a library may wait: the program ends with exit code
// 0 at once, instead of being killed or the signal waiting for a loop.
void tst_SessionEnd::signalBeforeListeningEndsAtOnce()
{
    QFETCH(int, signal);
    const pid_t child = fork();
    if (child == 0) {
        const SessionEndWatcher watcher([]() -> QWidget * { return nullptr; });
        raise(signal);
        _exit(3);
    }
    QVERIFY(child > 0);
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY2(WIFEXITED(status), "the signal killed the process");
    QCOMPARE(WEXITSTATUS(status), 0);
}

QTEST_APPLESS_MAIN(tst_SessionEnd)
#include "tst_sessionend.moc"
