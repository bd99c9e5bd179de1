// What the start-up guard promises beyond what the end-to-end tests see:
// while it lives, Qt's runtime-folder lookup makes no folder, also where
// /proc is not mounted; when it ends, the environment it changed for Qt's
// start is the user's again, and the messages held meanwhile come out, in
// order.

#include "vcl/qt/startup.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QStringList captured;

void capture(QtMsgType, const QMessageLogContext &, const QString &text)
{
    captured << text;
}

std::optional<QByteArray> variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void setVariable(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

// Everything below folder, as paths relative to it.
QStringList contents(const QString &folder)
{
    QStringList found;
    QDir dir(folder);
    for (const QFileInfo &entry :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        found << entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            for (const QString &inner : contents(entry.filePath()))
                found << entry.fileName() + u'/' + inner;
        }
    }
    found.sort();
    return found;
}

// Runs lookup in a child process that has a mount namespace of its own
// with /proc unmounted; returns what it found, or an error text. The child
// does nothing else, so that the unmount is all that differs.
QString withoutProc(const std::function<QString()> &lookup, QString *error)
{
    int channel[2];
    if (pipe(channel) != 0) {
        *error = QStringLiteral("pipe failed");
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        QByteArray answer;
        if (unshare(CLONE_NEWNS) != 0)
            answer = "!unshare(CLONE_NEWNS) failed: " + QByteArray(strerror(errno));
        // Private first, so that the unmount stays in this namespace; /proc
        // rather than /, which is no mount point in a chroot.
        else if (mount(nullptr, "/proc", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            answer = "!making /proc private failed: " + QByteArray(strerror(errno));
        else if (umount2("/proc", MNT_DETACH) != 0)
            answer = "!unmounting /proc failed: " + QByteArray(strerror(errno));
        else if (access("/proc/self", F_OK) == 0)
            answer = "!/proc is still there";
        else
            answer = '=' + lookup().toUtf8();
        const ssize_t written = write(channel[1], answer.constData(), size_t(answer.size()));
        _exit(written == answer.size() ? 0 : 1);
    }
    close(channel[1]);
    QByteArray answer;
    char buffer[512];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        answer.append(buffer, n);
    close(channel[0]);
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || answer.isEmpty()) {
        *error = QStringLiteral("the child without /proc did not answer");
        return {};
    }
    if (answer.startsWith('!')) {
        *error = QString::fromUtf8(answer.mid(1));
        return {};
    }
    return QString::fromUtf8(answer.mid(1));
}

} // namespace

class tst_StartupGuard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void runtimeFolderIsNotMade_data();
    void runtimeFolderIsNotMade();
    void messagesComeOutWhenItEnds();

private:
    std::optional<QByteArray> FSaved[4];
    QtMessageHandler FPreviousHandler = nullptr;
};

void tst_StartupGuard::init()
{
    FSaved[0] = variable("XDG_RUNTIME_DIR");
    FSaved[1] = variable("TMPDIR");
    FSaved[2] = variable("DBUS_SESSION_BUS_ADDRESS");
    FSaved[3] = variable("QT_QPA_PLATFORM");
    // The bus and the display are the end-to-end tests' business: with a
    // bus named and a platform the guard cannot judge, it leaves both alone.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("QT_QPA_PLATFORM", "offscreen");
    captured.clear();
    FPreviousHandler = qInstallMessageHandler(capture);
}

void tst_StartupGuard::cleanup()
{
    qInstallMessageHandler(FPreviousHandler);
    setVariable("XDG_RUNTIME_DIR", FSaved[0]);
    setVariable("TMPDIR", FSaved[1]);
    setVariable("DBUS_SESSION_BUS_ADDRESS", FSaved[2]);
    setVariable("QT_QPA_PLATFORM", FSaved[3]);
}

void tst_StartupGuard::runtimeFolderIsNotMade_data()
{
    QTest::addColumn<QString>("runtime"); // under the work folder; empty: unset
    QTest::addColumn<bool>("temporarySet");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("procMounted");

    QTest::newRow("unset") << QString() << true << false << true;
    QTest::newRow("unset, TMPDIR unset") << QString() << false << false << true;
    QTest::newRow("missing") << "missing" << true << false << true;
    QTest::newRow("not ours alone") << "shared" << true << false << true;
    QTest::newRow("usable") << "private" << true << true << true;
    QTest::newRow("unset, no /proc") << QString() << true << false << false;
    QTest::newRow("missing, no /proc") << "missing" << true << false << false;
    QTest::newRow("usable, no /proc") << "private" << true << true << false;
}

void tst_StartupGuard::runtimeFolderIsNotMade()
{
    QFETCH(QString, runtime);
    QFETCH(bool, temporarySet);
    QFETCH(bool, usable);
    QFETCH(bool, procMounted);

    const QTemporaryDir workDir;
    QVERIFY(workDir.isValid());
    const QString work = workDir.path();
    QVERIFY(QDir(work).mkdir(QStringLiteral("tmp")));
    QVERIFY(QDir(work).mkdir(QStringLiteral("shared")));
    QVERIFY(QFile::setPermissions(work + QLatin1String("/shared"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther));
    QVERIFY(QDir(work).mkdir(QStringLiteral("private")));
    QVERIFY(QFile::setPermissions(work + QLatin1String("/private"),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QStringList before = contents(work);
    if (runtime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(work + u'/' + runtime));
    if (temporarySet)
        qputenv("TMPDIR", QFile::encodeName(work + QLatin1String("/tmp")));
    else
        qunsetenv("TMPDIR");
    const std::optional<QByteArray> runtimeBefore = variable("XDG_RUNTIME_DIR");
    const std::optional<QByteArray> temporaryBefore = variable("TMPDIR");

    const auto lookup = [] {
        const StartupGuard guard("tst_startup");
        // As Qt's portal check asks while the application object is made.
        return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    };
    QString location;
    if (procMounted) {
        location = lookup();
    } else {
        QString error;
        location = withoutProc(lookup, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    QCOMPARE(location, usable ? work + u'/' + runtime : QString());
    QCOMPARE(contents(work), before);
    QCOMPARE(variable("XDG_RUNTIME_DIR"), runtimeBefore);
    QCOMPARE(variable("TMPDIR"), temporaryBefore);
    QCOMPARE(captured, QStringList());
}

void tst_StartupGuard::messagesComeOutWhenItEnds()
{
    {
        const StartupGuard guard("tst_startup");
        qWarning("first");
        qInfo("second");
        QCOMPARE(captured, QStringList());
    }
    QCOMPARE(captured, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
    qWarning("after");
    QCOMPARE(captured.size(), 3);
}

QTEST_APPLESS_MAIN(tst_StartupGuard)
#include "tst_startup.moc"
