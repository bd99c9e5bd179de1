// Picking through the desktop portal, against a portal of the tests' own
// that gives each row's answer: only three finite doubles from 0 to 1 are a
// colour; every other answer leaves the colour as it was and the dialog
// open. A request that is never answered (no answer, or one from another
// object or sender) is ended by Escape, which closes the request and leaves
// the dialog open. After each, a second pick asks the portal again.
//
// The dialog asks the portal only under Wayland: the test starts a headless
// weston and a session bus of its own before the application object.

#include "colordialog/colorchoicedialog.h"
#include "dialogdriver.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const QColor Initial(0x12, 0x34, 0x56);

// The requests the portal saw, as (method, path or token).
QList<QJsonObject> Calls(const QString &log)
{
    QFile file(log);
    QList<QJsonObject> calls;
    if (!file.open(QIODevice::ReadOnly))
        return calls;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            calls << QJsonDocument::fromJson(line).object();
    }
    return calls;
}

QStringList Methods(const QString &log)
{
    QStringList methods;
    for (const QJsonObject &call : Calls(log))
        methods << call.value(QStringLiteral("method")).toString();
    return methods;
}

} // namespace

class tst_PortalPick : public QObject
{
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
};

void tst_PortalPick::answers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QColor>("expected"); // invalid: stays as it was
    QTest::addColumn<bool>("answered");   // false: Escape ends the wait

    const auto colour = [](const char *name, const char *answer, QColor expected) {
        QTest::newRow(name) << QString::fromLatin1(answer) << expected << true;
    };
    const auto kept = [](const char *name, const char *answer) {
        QTest::newRow(name) << QString::fromLatin1(answer) << QColor() << true;
    };
    colour("a colour", "0.2,0.4,0.6", QColor(0x33, 0x66, 0x99));
    colour("black", "0,0,0", QColor(0, 0, 0));
    colour("white", "1,1,1", QColor(255, 255, 255));
    colour("nearest steps", "0.5,0.001,0.998", QColor(128, 0, 254));
    kept("cancelled", "cancel");
    kept("NaN", "nan,0.5,0.5");
    kept("+inf", "0.5,inf,0.5");
    kept("-inf", "0.5,0.5,-inf");
    kept("past 1", "255,128,2");
    kept("just past 1", "1.0001,0,0");
    kept("below 0", "0.5,-0.01,0.5");
    kept("(d)", "variant:(0.5,)");
    kept("(dd)", "variant:(0.5, 0.5)");
    kept("empty ad", "variant:@ad []");
    kept("ad", "variant:[0.1, 0.2, 0.3]");
    kept("((ddd))", "variant:((0.1, 0.2, 0.3),)");
    kept("a{sd}", "variant:{'r': 0.5, 'g': 0.5, 'b': 0.5}");
    kept("(vvv)", "variant:(<0.1>, <0.2>, <0.3>)");
    kept("(iii)", "variant:(1, 0, 0)");
    kept("(uuu)", "variant:(uint32 1, uint32 0, uint32 0)");
    kept("(yyy)", "variant:(byte 1, byte 0, byte 0)");
    kept("(sss)", "variant:('1', '0', '0')");
    kept("(dddd)", "variant:(0.1, 0.2, 0.3, 0.4)");
    kept("d", "variant:0.5");
    QTest::newRow("never answered") << QStringLiteral("never") << QColor() << false;
    QTest::newRow("answered on another object")
        << QStringLiteral("wrong path") << QColor() << false;
    QTest::newRow("answered by another sender")
        << QStringLiteral("other sender") << QColor() << false;
}

void tst_PortalPick::answers()
{
    QFETCH(QString, answer);
    QFETCH(QColor, expected);
    QFETCH(bool, answered);

    const QTemporaryDir work;
    QVERIFY(work.isValid());
    const QString log = work.filePath(QStringLiteral("portal.log"));
    QProcess portal;
    portal.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    portal.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // The system's Python, for which python3-gi is.
    portal.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(OVALORA_PORTAL_SERVICE), log, answer});
    QVERIFY(portal.waitForStarted());
    QVERIFY2(portal.waitForReadyRead(20000) && portal.readLine().trimmed() == "ready",
             "the test portal did not start");
    const auto stopPortal = qScopeGuard([&] {
        portal.terminate();
        portal.waitForFinished();
    });

    ColorChoiceDialog dialog(nullptr, Initial, UnsetSlots(), false, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QPushButton *pick = Button(&dialog, QStringLiteral("Pick Screen Color"));
    QVERIFY(pick);
    QTRY_VERIFY2_WITH_TIMEOUT(pick->isEnabled(), qPrintable(pick->toolTip()), 20000);

    for (int round = 1; round <= 2; ++round) {
        pick->click();
        // Each pick asks the portal again.
        QTRY_COMPARE_WITH_TIMEOUT(Methods(log).count(QStringLiteral("PickColor")), round, 20000);
        if (answered) {
            QTRY_VERIFY_WITH_TIMEOUT(pick->isEnabled(), 20000);
        } else {
            QVERIFY(!pick->isEnabled());
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog,
                            Qt::Key_Escape);
            QVERIFY(pick->isEnabled());
            // The request the portal made for it is closed.
            QTRY_VERIFY_WITH_TIMEOUT(Methods(log).count(QStringLiteral("Close")) == round, 20000);
            const QString closed = Calls(log).constLast().value(QStringLiteral("path")).toString();
            QVERIFY2(closed.contains(u"/request/"), qPrintable(closed));
        }
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.Color(), expected.isValid() ? expected : Initial);
    }
}

namespace {

// Starts a program in the background; its process id.
pid_t Spawn(const std::vector<const char *> &argv, int output = -1)
{
    const pid_t child = fork();
    if (child == 0) {
        // Ends with the test, even where the test is killed.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        dup2(output >= 0 ? output : quiet, STDOUT_FILENO);
        execvp(argv[0], const_cast<char *const *>(argv.data()));
        _exit(127);
    }
    return child;
}

} // namespace

int main(int argc, char **argv)
{
    // A compositor and a session bus of the test's own, named before Qt
    // starts.
    char folder[] = "/tmp/tst_portalpick-XXXXXX";
    if (!mkdtemp(folder))
        return 2;
    const std::string runtime = std::string(folder);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    const pid_t weston = Spawn({"weston", "--backend=headless-backend.so", "--socket=wayland-test",
                                "--width=1280", "--height=1024", "--idle-time=0", nullptr});
    int address[2];
    if (weston < 0 || pipe(address) != 0)
        return 2;
    const pid_t bus =
        Spawn({"dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr}, address[1]);
    close(address[1]);
    char printed[512] = {};
    const ssize_t length = read(address[0], printed, sizeof printed - 1);
    const std::string socket = runtime + "/wayland-test";
    struct stat info = {};
    for (int tries = 0; tries < 2000 && stat(socket.c_str(), &info) != 0; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    int status = 1;
    if (length > 0 && stat(socket.c_str(), &info) == 0) {
        setenv("DBUS_SESSION_BUS_ADDRESS", QByteArray(printed, length).trimmed().constData(), 1);
        setenv("WAYLAND_DISPLAY", socket.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "wayland", 1);
        QApplication app(argc, argv);
        tst_PortalPick test;
        status = QTest::qExec(&test, argc, argv);
    } else {
        std::fprintf(stderr, "weston or dbus-daemon did not start\n");
    }
    for (const pid_t child : {bus, weston}) {
        if (child > 0) {
            kill(child, SIGTERM);
            waitpid(child, nullptr, 0);
        }
    }
    QDir(QString::fromLocal8Bit(folder)).removeRecursively();
    return status;
}

#include "tst_portalpick.moc"
