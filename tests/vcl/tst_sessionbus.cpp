// A session bus is tried before its address reaches libdbus: only a Unix
// socket, of the given user where one is asked for, that completes the
// handshake and answers Hello before the deadline. Every other address is
// refused without being tried, and a listener that takes the connection but
// says nothing, or only half, is silent.

#include "vcl/qt/sessionbus.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// How a stand-in listener behaves towards the one connection it takes.
enum class StandIn
{
    Nothing,        // no listener at all
    Silent,         // listens, never takes the connection
    Garbage,        // answers the handshake with a line that is no D-Bus
    Rejects,        // rejects the handshake
    AuthThenSilent, // accepts the handshake, never answers Hello
    Closes,         // takes the connection and closes it
    Floods,         // answers with an endless line
    RealBus,        // dbus-daemon
};

// A listening Unix socket at a path, or an abstract one where the name
// starts with '@'.
int Listen(const QByteArray &name)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    socklen_t length = sizeof(sa_family_t);
    if (name.startsWith('@')) {
        std::memcpy(address.sun_path + 1, name.constData() + 1, std::size_t(name.size() - 1));
        length += socklen_t(name.size());
    } else {
        std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
        length += socklen_t(name.size() + 1);
    }
    if (fd < 0 || bind(fd, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
        listen(fd, 4) != 0) {
        if (fd >= 0)
            close(fd);
        return -1;
    }
    return fd;
}

// Takes one connection and plays its part until the probe hangs up.
void Serve(int listener, StandIn how)
{
    const int fd = accept(listener, nullptr, nullptr);
    if (fd < 0)
        return;
    char buffer[256];
    const auto send_ = [fd](const char *text) {
        return send(fd, text, strlen(text), MSG_NOSIGNAL);
    };
    if (how != StandIn::Closes && recv(fd, buffer, sizeof buffer, 0) > 0) {
        if (how == StandIn::Garbage)
            send_("HTTP/1.0 200 OK\r\n");
        else if (how == StandIn::Rejects)
            send_("REJECTED DBUS_COOKIE_SHA1\r\n");
        else if (how == StandIn::AuthThenSilent)
            send_("OK 0123456789abcdef0123456789abcdef\r\n");
        else if (how == StandIn::Floods)
            while (send_("OKOKOKOKOKOKOKOKOKOKOKOKOKOKOKOKOKOKOKOKOK") > 0) {
            }
        // Until the probe hangs up.
        while (recv(fd, buffer, sizeof buffer, 0) > 0) {
        }
    }
    close(fd);
}

} // namespace

Q_DECLARE_METATYPE(StandIn)

class tst_SessionBus : public QObject
{
    Q_OBJECT

private slots:
    void onlyAnAnsweringSocketOfTheUserIsABus_data();
    void onlyAnAnsweringSocketOfTheUserIsABus();
    void otherTransportsAreNeverTried_data();
    void otherTransportsAreNeverTried();
    void pathsAreEscaped();
};

void tst_SessionBus::onlyAnAnsweringSocketOfTheUserIsABus_data()
{
    QTest::addColumn<StandIn>("standIn");
    QTest::addColumn<bool>("abstract");
    QTest::addColumn<bool>("otherUser"); // the owner asked for is not the listener's
    QTest::addColumn<BusAnswer>("expected");

    QTest::newRow("a real bus") << StandIn::RealBus << false << false << BusAnswer::Answers;
    QTest::newRow("a real bus of another user")
        << StandIn::RealBus << false << true << BusAnswer::Refused;
    QTest::newRow("nothing there") << StandIn::Nothing << false << false << BusAnswer::Refused;
    QTest::newRow("takes no connection") << StandIn::Silent << false << false << BusAnswer::Silent;
    QTest::newRow("abstract, takes no connection")
        << StandIn::Silent << true << false << BusAnswer::Silent;
    QTest::newRow("another user's, takes no connection")
        << StandIn::Silent << true << true << BusAnswer::Refused;
    QTest::newRow("answers no D-Bus") << StandIn::Garbage << false << false << BusAnswer::Refused;
    QTest::newRow("rejects us") << StandIn::Rejects << true << false << BusAnswer::Refused;
    QTest::newRow("never answers Hello")
        << StandIn::AuthThenSilent << false << false << BusAnswer::Silent;
    QTest::newRow("hangs up") << StandIn::Closes << true << false << BusAnswer::Refused;
    QTest::newRow("floods") << StandIn::Floods << false << false << BusAnswer::Refused;
}

void tst_SessionBus::onlyAnAnsweringSocketOfTheUserIsABus()
{
    QFETCH(StandIn, standIn);
    QFETCH(bool, abstract);
    QFETCH(bool, otherUser);
    QFETCH(BusAnswer, expected);

    const QTemporaryDir work;
    QVERIFY(work.isValid());
    const QByteArray path = QFile::encodeName(work.path()) + "/bus";
    const QByteArray name = abstract ? "@ovalora-test-" + QByteArray::number(getpid()) : path;
    const QByteArray entry =
        abstract ? "unix:abstract=" + name.mid(1) + ",guid=00ff" : UnixPathAddress(path);
    QProcess daemon;
    int listener = -1;
    std::thread server;
    if (standIn == StandIn::RealBus) {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1"),
                      QStringLiteral("--address=") + QString::fromUtf8(entry)});
        QVERIFY2(daemon.waitForStarted(), "dbus-daemon (dbus-bin) is missing");
        // It prints its address once it listens.
        QByteArray printed;
        while (!printed.contains('\n') && daemon.waitForReadyRead(20000))
            printed += daemon.readAllStandardOutput();
        QVERIFY2(printed.startsWith("unix:"), printed.constData());
    } else if (standIn != StandIn::Nothing) {
        listener = Listen(name);
        QVERIFY(listener >= 0);
        if (standIn != StandIn::Silent)
            server = std::thread(Serve, listener, standIn);
    }
    // Long enough for a loaded machine's real bus; a silent one takes it all.
    const auto bound = std::chrono::milliseconds(expected == BusAnswer::Silent ? 300 : 20000);
    const BusAnswer answer = ProbeBus(entry, otherUser ? getuid() + 1 : getuid(),
                                      std::chrono::steady_clock::now() + bound);
    if (server.joinable())
        server.join();
    if (listener >= 0)
        close(listener);
    daemon.terminate();
    daemon.waitForFinished();
    QCOMPARE(answer, expected);
}

void tst_SessionBus::otherTransportsAreNeverTried_data()
{
    QTest::addColumn<QByteArray>("entry"); // {marker}: a file a command would make

    QTest::newRow("unixexec:") << QByteArray("unixexec:path=/bin/sh,argv0=sh,argv1=-c,"
                                             "argv2=touch%20{marker}");
    QTest::newRow("tcp:") << QByteArray("tcp:host=127.0.0.1,port={port}");
    QTest::newRow("nonce-tcp:") << QByteArray(
        "nonce-tcp:host=127.0.0.1,port={port},noncefile={marker}");
    QTest::newRow("autolaunch:") << QByteArray("autolaunch:");
    QTest::newRow("launchd:") << QByteArray("launchd:env=DBUS_LAUNCHD_SESSION_BUS_SOCKET");
    QTest::newRow("a folder to listen in") << QByteArray("unix:tmpdir={work}");
    QTest::newRow("the runtime folder to listen in") << QByteArray("unix:runtime=yes");
    QTest::newRow("a path and an abstract name")
        << QByteArray("unix:path={work}/bus,abstract=ovalora");
    QTest::newRow("a broken escape") << QByteArray("unix:path={work}/bus%2");
    QTest::newRow("an escaped zero") << QByteArray("unix:path={work}/bus%00x");
    QTest::newRow("a path too long") << "unix:path=/" + QByteArray(200, 'a');
    QTest::newRow("no value") << QByteArray("unix:path=");
    QTest::newRow("unknown key") << QByteArray("unix:path={work}/bus,exec=/bin/sh");
}

void tst_SessionBus::otherTransportsAreNeverTried()
{
    QFETCH(QByteArray, entry);

    const QTemporaryDir work;
    QVERIFY(work.isValid());
    // A listener that would answer any connection: on TCP for the tcp rows,
    // at the folder's bus for the rest.
    const int tcp = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_in local = {};
    local.sin_family = AF_INET;
    local.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof local;
    QVERIFY(tcp >= 0 && bind(tcp, reinterpret_cast<sockaddr *>(&local), length) == 0 &&
            listen(tcp, 4) == 0 &&
            getsockname(tcp, reinterpret_cast<sockaddr *>(&local), &length) == 0);
    const QByteArray folder = QFile::encodeName(work.path());
    const int unix_ = Listen(folder + "/bus");
    QVERIFY(unix_ >= 0);
    entry.replace("{marker}", folder + "/marker")
        .replace("{work}", folder)
        .replace("{port}", QByteArray::number(ntohs(local.sin_port)));

    QCOMPARE(
        ProbeBus(entry, std::nullopt, std::chrono::steady_clock::now() + std::chrono::seconds(5)),
        BusAnswer::Refused);
    pollfd listeners[] = {{tcp, POLLIN, 0}, {unix_, POLLIN, 0}};
    QVERIFY2(poll(listeners, 2, 0) == 0, "a listener was tried");
    QVERIFY(!QFile::exists(work.filePath(QStringLiteral("marker"))));
    close(tcp);
    close(unix_);
}

void tst_SessionBus::pathsAreEscaped()
{
    QCOMPARE(UnixPathAddress("/run/user/1000/bus"), QByteArray("unix:path=/run/user/1000/bus"));
    QCOMPARE(UnixPathAddress("/a b;c,d=e%~"), QByteArray("unix:path=/a%20b%3Bc%2Cd%3De%25%7E"));
}

QTEST_APPLESS_MAIN(tst_SessionBus)
#include "tst_sessionbus.moc"
