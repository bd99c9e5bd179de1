#include "vcl/qt/sessionbus.h"

#include <QByteArrayList>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The value of an address's key with its %XX escapes undone; none where an
// escape is broken.
std::optional<QByteArray> Unescaped(const QByteArray &value)
{
    QByteArray out;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        bool ok = false;
        const int byte = i + 2 < value.size() ? value.mid(i + 1, 2).toInt(&ok, 16) : -1;
        if (!ok || byte < 0)
            return std::nullopt;
        out += char(byte);
        i += 2;
    }
    return out;
}

struct SocketAddress
{
    sockaddr_un address{};
    socklen_t length = 0;
};

// The socket a "unix:" entry names by its path or its abstract name; none
// for any other transport, a listening-only key (dir, tmpdir, runtime) or
// a name too long for a socket.
std::optional<SocketAddress> UnixSocketOf(const QByteArray &entry)
{
    if (!entry.startsWith("unix:"))
        return std::nullopt;
    std::optional<QByteArray> path, abstract;
    for (const QByteArray &pair : entry.mid(5).split(',')) {
        const qsizetype equals = pair.indexOf('=');
        if (equals <= 0)
            return std::nullopt;
        const QByteArray key = pair.left(equals);
        std::optional<QByteArray> value = Unescaped(pair.mid(equals + 1));
        if (!value || value->isEmpty() || value->contains('\0'))
            return std::nullopt;
        if (key == "path" && !path)
            path = std::move(value);
        else if (key == "abstract" && !abstract)
            abstract = std::move(value);
        else if (key != "guid")
            return std::nullopt;
    }
    SocketAddress socket;
    socket.address.sun_family = AF_UNIX;
    const QByteArray &name = path ? *path : abstract.value_or(QByteArray());
    // A path needs its terminating zero; an abstract name starts with one.
    if ((path.has_value() == abstract.has_value()) ||
        std::size_t(name.size()) + 1 > sizeof socket.address.sun_path)
        return std::nullopt;
    char *at = socket.address.sun_path + (abstract ? 1 : 0);
    std::memcpy(at, name.constData(), std::size_t(name.size()));
    socket.length = socklen_t(offsetof(sockaddr_un, sun_path) + (abstract ? 1 : 0) +
                              std::size_t(name.size()) + (abstract ? 0 : 1));
    return socket;
}

// Rounded up, so that a wait that ends for want of time ends past the
// deadline.
int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

// Waits until fd is ready for events; false at the deadline or on an error.
bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p = {fd, events, 0};
        const int ready = poll(&p, 1, MillisecondsLeft(deadline));
        if (ready > 0)
            return (p.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

bool SendAll(int fd, const QByteArray &data, Clock::time_point deadline)
{
    qsizetype sent = 0;
    while (sent < data.size()) {
        const ssize_t n =
            send(fd, data.constData() + sent, std::size_t(data.size() - sent), MSG_NOSIGNAL);
        if (n > 0)
            sent += n;
        else if (n >= 0 || (errno != EAGAIN && errno != EINTR) || !WaitFor(fd, POLLOUT, deadline))
            return false;
    }
    return true;
}

enum class Read
{
    Done,
    TimedOut,
    Failed,
};

// Reads until done(received) holds, the peer closes or the deadline passes.
template <typename Done>
Read ReadUntil(int fd, QByteArray *received, Clock::time_point deadline, Done done)
{
    while (!done(*received)) {
        // Neither answer is ever long; a peer that floods is no bus.
        if (received->size() > 4096)
            return Read::Failed;
        if (!WaitFor(fd, POLLIN, deadline))
            return MillisecondsLeft(deadline) == 0 ? Read::TimedOut : Read::Failed;
        char buffer[512];
        const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR))
            return Read::Failed;
        if (n > 0)
            received->append(buffer, n);
    }
    return Read::Done;
}

void Align(QByteArray *message, int to)
{
    while (message->size() % to != 0)
        *message += '\0';
}

void AppendField(QByteArray *message, char code, char type, const QByteArray &text)
{
    Align(message, 8);
    *message += code;
    *message += '\1';
    *message += type;
    *message += '\0';
    const auto length = quint32(text.size());
    message->append(reinterpret_cast<const char *>(&length), 4);
    *message += text;
    *message += '\0';
}

// The bus's Hello, the first call of every connection, in this machine's
// byte order.
QByteArray HelloCall()
{
    const bool little = QSysInfo::ByteOrder == QSysInfo::LittleEndian;
    QByteArray message;
    message += little ? 'l' : 'B';
    message += '\1'; // a method call
    message += '\0';
    message += '\1'; // version 1
    const quint32 bodyLength = 0, serial = 1;
    message.append(reinterpret_cast<const char *>(&bodyLength), 4);
    message.append(reinterpret_cast<const char *>(&serial), 4);
    message.append(4, '\0'); // the fields' length, filled in below
    AppendField(&message, 1, 'o', "/org/freedesktop/DBus");
    AppendField(&message, 6, 's', "org.freedesktop.DBus");
    AppendField(&message, 2, 's', "org.freedesktop.DBus");
    AppendField(&message, 3, 's', "Hello");
    const auto fieldsLength = quint32(message.size() - 16);
    std::memcpy(message.data() + 12, &fieldsLength, 4);
    Align(&message, 8);
    return message;
}

BusAnswer Talk(int fd, Clock::time_point deadline)
{
    const QByteArray uid = QByteArray::number(quint64(getuid()));
    if (!SendAll(fd, QByteArray(1, '\0') + "AUTH EXTERNAL " + uid.toHex() + "\r\n", deadline))
        return BusAnswer::Refused;
    QByteArray line;
    Read read =
        ReadUntil(fd, &line, deadline, [](const QByteArray &r) { return r.contains("\r\n"); });
    if (read == Read::TimedOut)
        return BusAnswer::Silent;
    if (read == Read::Failed || !line.startsWith("OK "))
        return BusAnswer::Refused;
    if (!SendAll(fd, "BEGIN\r\n" + HelloCall(), deadline))
        return BusAnswer::Refused;
    // The first message back: its fixed header says whether it is the
    // reply.
    QByteArray reply = line.mid(line.indexOf("\r\n") + 2);
    read = ReadUntil(fd, &reply, deadline, [](const QByteArray &r) { return r.size() >= 16; });
    if (read == Read::TimedOut)
        return BusAnswer::Silent;
    const bool isReply = read == Read::Done && (reply[0] == 'l' || reply[0] == 'B') &&
                         (reply[1] == '\2' || reply[1] == '\3') && reply[3] == '\1';
    return isReply ? BusAnswer::Answers : BusAnswer::Refused;
}

} // namespace

BusAnswer ProbeBus(const QByteArray &entry, std::optional<uid_t> owner, Clock::time_point deadline)
{
    const std::optional<SocketAddress> address = UnixSocketOf(entry);
    if (!address)
        return BusAnswer::Refused;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return BusAnswer::Refused;
    BusAnswer answer = BusAnswer::Refused;
    ucred peer = {};
    socklen_t peerLength = sizeof peer;
    if (connect(fd, reinterpret_cast<const sockaddr *>(&address->address), address->length) != 0) {
        // A listener whose queue is full takes no one: it does not answer.
        if (errno == EAGAIN)
            answer = BusAnswer::Silent;
    } else if (getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &peerLength) == 0 &&
               (!owner || peer.uid == *owner)) {
        answer = Talk(fd, deadline);
    }
    close(fd);
    return answer;
}

QByteArray UnixPathAddress(const QByteArray &path)
{
    return "unix:path=" + path.toPercentEncoding("/*", "~");
}
