// What the start-up guard promises beyond what the end-to-end tests see:
// while it lives, Qt's runtime-folder lookup makes no folder; when it ends,
// the environment it changed for Qt's start is the user's again, and the
// messages held meanwhile come out, in order.

#include "vcl/qt/startup.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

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
    std::optional<QByteArray> FSaved[3];
    QtMessageHandler FPreviousHandler = nullptr;
};

void tst_StartupGuard::init()
{
    FSaved[0] = variable("XDG_RUNTIME_DIR");
    FSaved[1] = variable("TMPDIR");
    FSaved[2] = variable("DBUS_SESSION_BUS_ADDRESS");
    // The bus is the end-to-end tests' business: with one named, the guard
    // leaves it alone.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    captured.clear();
    FPreviousHandler = qInstallMessageHandler(capture);
}

void tst_StartupGuard::cleanup()
{
    qInstallMessageHandler(FPreviousHandler);
    setVariable("XDG_RUNTIME_DIR", FSaved[0]);
    setVariable("TMPDIR", FSaved[1]);
    setVariable("DBUS_SESSION_BUS_ADDRESS", FSaved[2]);
}

void tst_StartupGuard::runtimeFolderIsNotMade_data()
{
    QTest::addColumn<QString>("runtime"); // under the work folder; empty: unset
    QTest::addColumn<bool>("temporarySet");
    QTest::addColumn<bool>("usable");

    QTest::newRow("unset") << QString() << true << false;
    QTest::newRow("unset, TMPDIR unset") << QString() << false << false;
    QTest::newRow("missing") << "missing" << true << false;
    QTest::newRow("not ours alone") << "shared" << true << false;
    QTest::newRow("usable") << "private" << true << true;
}

void tst_StartupGuard::runtimeFolderIsNotMade()
{
    QFETCH(QString, runtime);
    QFETCH(bool, temporarySet);
    QFETCH(bool, usable);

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

    QString location;
    {
        const StartupGuard guard("tst_startup");
        // As Qt's portal check asks while the application object is made.
        location = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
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
