#include "vcl/qt/startup.h"

#include "vcl/qt/sessionbus.h"
#include "vcl/qt/xcbreply.h"

#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// Nothing can be made under the null device, not even by root: mkdir there
// fails with ENOTDIR. As the temporary folder it still exists, as Qt wants
// it to; as the runtime folder a path under it is missing and cannot be
// made. Neither needs /proc.
constexpr char NullDevice[] = "/dev/null";
constexpr char Unmakeable[] = "/dev/null/runtime";

// A closed descriptor 0, 1 or 2 would be taken by the next one opened (the
// session-end socket, the X connection), and Qt's first warning would be
// written into it.
void OpenStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor: fd itself, since those below are open.
        const int opened = open("/dev/null", O_RDWR);
        if (opened > fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

// This machine's id, as D-Bus knows it.
QByteArray MachineId()
{
    for (const char *path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile file(QString::fromLatin1(path));
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray id = file.read(64).trimmed();
            if (id.size() == 32)
                return id;
        }
    }
    return {};
}

using XcbConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// Connects to the X display as Qt does. libxcb writes the server's reason
// for a refusal to stderr; it is caught in *refusal instead, so that the
// user reads it once, in our line. Null where DISPLAY is not set.
XcbConnection ConnectToX(QByteArray *refusal)
{
    XcbConnection connection(nullptr, &xcb_disconnect);
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return connection;
    int caught[2];
    const int saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    // A reason is at most 255 bytes, so the pipe never fills.
    const bool catching = saved >= 0 && pipe2(caught, O_CLOEXEC | O_NONBLOCK) == 0;
    if (catching) {
        dup2(caught[1], STDERR_FILENO);
        close(caught[1]);
    }
    connection.reset(xcb_connect(display.constData(), nullptr));
    if (catching) {
        dup2(saved, STDERR_FILENO);
        char reason[512];
        const ssize_t length = read(caught[0], reason, sizeof reason);
        if (length > 0)
            *refusal = QByteArray(reason, length).trimmed();
        close(caught[0]);
    }
    if (saved >= 0)
        close(saved);
    return connection;
}

// The address of the bus that dbus-launch autolaunched earlier for this
// user on this X display, found as dbus-launch itself finds it: the owner
// of a selection named after the user and the machine holds it in a
// property. Empty where there is none.
QByteArray AutolaunchedBus(xcb_connection_t *c)
{
    const QByteArray machine = MachineId();
    const passwd *user = getpwuid(getuid());
    if (!c || xcb_connection_has_error(c) || machine.isEmpty() || !user)
        return {};
    const QByteArray selection =
        "_DBUS_SESSION_BUS_SELECTION_" + QByteArray(user->pw_name) + '_' + machine;
    const QByteArray property = "_DBUS_SESSION_BUS_ADDRESS";
    // Atoms that do not exist yet mean no bus: they are not made.
    const xcb_intern_atom_cookie_t selectionCookie =
        xcb_intern_atom(c, 1, selection.size(), selection.constData());
    const xcb_intern_atom_cookie_t propertyCookie =
        xcb_intern_atom(c, 1, property.size(), property.constData());
    const XcbReply<xcb_intern_atom_reply_t> selectionAtom(
        xcb_intern_atom_reply(c, selectionCookie, nullptr));
    const XcbReply<xcb_intern_atom_reply_t> propertyAtom(
        xcb_intern_atom_reply(c, propertyCookie, nullptr));
    if (!selectionAtom || !propertyAtom || selectionAtom->atom == XCB_ATOM_NONE ||
        propertyAtom->atom == XCB_ATOM_NONE)
        return {};
    const XcbReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selectionAtom->atom), nullptr));
    if (!owner || owner->owner == XCB_WINDOW_NONE)
        return {};
    const XcbReply<xcb_get_property_reply_t> address(xcb_get_property_reply(
        c, xcb_get_property(c, 0, owner->owner, propertyAtom->atom, XCB_ATOM_STRING, 0, 1024),
        nullptr));
    if (!address || address->format != 8)
        return {};
    return QByteArray(static_cast<const char *>(xcb_get_property_value(address.get())),
                      xcb_get_property_value_length(address.get()));
}

// Qt takes any number for its scale factor, and a window's size and frame
// are then no numbers, or a screen's size in Qt's pixels is past what an
// int holds: a factor that is no positive finite number, or one far beyond
// any desktop's scale, counts as 1, as if it were not set.
void KeepScaleFactorSane()
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;
    bool number = false;
    const double factor = qgetenv("QT_SCALE_FACTOR").toDouble(&number);
    if (!number || !std::isfinite(factor) || factor < 0.01 || factor > 100)
        qunsetenv("QT_SCALE_FACTOR");
}

// A runtime folder that Qt accepts as it is: ours alone, mode 0700.
bool UsableRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat info = {};
    return !folder.isEmpty() && lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

void RestoreVariable(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

std::optional<QByteArray> Variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

// What Qt tries, in its order: QT_QPA_PLATFORM's list, or Wayland in a
// Wayland session and then X11; each by its plugin's name.
QByteArrayList PlatformsToTry()
{
    QByteArrayList platforms;
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    if (!requested.isEmpty()) {
        for (const QByteArray &platform : requested.split(';'))
            platforms << platform.split(':').constFirst();
    } else {
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qgetenv("XDG_SESSION_TYPE") == "wayland")
            platforms << "wayland";
        platforms << "xcb";
    }
    return platforms;
}

// Text from the environment as it can stand in a line: between double
// quotes, with quotes, backslashes and anything but printable ASCII escaped.
// A hex digit right after a \x escape is escaped too, so that the escape
// cannot be read as taking it in.
QByteArray Quoted(const QByteArray &text)
{
    QByteArray result = "\"";
    bool afterHexEscape = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool hexDigit = std::isxdigit(byte) != 0;
        if (c == '"' || c == '\\') {
            result += '\\';
            result += c;
        } else if (c == '\n') {
            result += "\\n";
        } else if (c == '\t') {
            result += "\\t";
        } else if (byte < 0x20 || byte > 0x7e || (afterHexEscape && hexDigit)) {
            result += "\\x" + QByteArray::number(byte, 16).rightJustified(2, '0');
            afterHexEscape = true;
            continue;
        } else {
            result += c;
        }
        afterHexEscape = false;
    }
    return result + '"';
}

// Each platform Qt tries and what we learnt of it beforehand (empty, or
// ", which refused ...").
QByteArray TriedDisplays(const QByteArrayList &platforms, const QByteArrayList &notes)
{
    QByteArrayList tried;
    for (qsizetype i = 0; i < platforms.size(); ++i) {
        const QByteArray &name = platforms[i];
        QByteArray description;
        if (name == "xcb") {
            const QByteArray display = qgetenv("DISPLAY");
            description = display.isEmpty() ? QByteArray("an X display, but DISPLAY is not set")
                                            : "the X display " + Quoted(display);
        } else if (name.startsWith("wayland")) {
            QByteArray display = qgetenv("WAYLAND_DISPLAY");
            if (display.isEmpty())
                display = "wayland-0";
            description = "the Wayland display " + Quoted(display);
        } else {
            description = "the platform " + Quoted(name);
        }
        tried << description + notes.value(i);
    }
    return tried.join(", then ");
}

// The screen that display names ("host:0.1" names screen 1) where it is
// not one the server has, or, without a connection, not a number that
// can be a screen; none where it is fine. libxcb reads "-1" or a number
// past INT_MAX as some screen, and Qt does not survive that.
std::optional<QByteArray> ScreenOutOfRange(const QByteArray &display, xcb_connection_t *c)
{
    const qsizetype last = std::max(display.lastIndexOf(':'), display.lastIndexOf('/'));
    const qsizetype dot = display.indexOf('.', last + 1);
    if (dot < 0)
        return std::nullopt;
    const QByteArray screen = display.mid(dot + 1);
    const bool number =
        !screen.isEmpty() && screen.size() <= 9 &&
        std::all_of(screen.begin(), screen.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    if (!number)
        return screen;
    if (c && screen.toInt() >= xcb_setup_roots_length(xcb_get_setup(c)))
        return screen;
    return std::nullopt;
}

// What Qt's attempts will meet, where that can be told without Qt: a note
// for each platform that surely fails, in order (empty where its
// description says enough), up to the first that may work. An X
// connection made on the way is kept in *x.
QByteArrayList CheckDisplays(const QByteArrayList &platforms, XcbConnection *x)
{
    QByteArrayList notes;
    for (const QByteArray &name : platforms) {
        if (name == "xcb") {
            if (qEnvironmentVariableIsEmpty("DISPLAY")) {
                notes << QByteArray();
                continue;
            }
            const std::optional<QByteArray> screen = ScreenOutOfRange(qgetenv("DISPLAY"), nullptr);
            if (screen) {
                notes << ", which has no screen " + Quoted(*screen);
                continue;
            }
            QByteArray refusal;
            XcbConnection connection = ConnectToX(&refusal);
            if (!xcb_connection_has_error(connection.get())) {
                if (const auto missing = ScreenOutOfRange(qgetenv("DISPLAY"), connection.get())) {
                    notes << ", which has no screen " + Quoted(*missing);
                    continue;
                }
                *x = std::move(connection);
                break;
            }
            // Without a reason, Qt may still find what we did not.
            if (refusal.isEmpty())
                break;
            notes << ", which refused the connection: " + Quoted(refusal);
        } else if (name.startsWith("wayland")) {
            // The Wayland library finds its compositor in the runtime
            // folder, unless it is told a full path or a descriptor.
            if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") ||
                qgetenv("WAYLAND_DISPLAY").startsWith('/') ||
                qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
                break;
            notes << ", but XDG_RUNTIME_DIR is not set";
        } else {
            break;
        }
    }
    return notes;
}

// How long the session bus may take to answer, all tries together: an
// address that is not tried by then is not taken.
constexpr std::chrono::seconds BusBound{2};

// The entries of a bus address list that libdbus would try, in its order, up
// to the first Unix socket that answers in time (of owner, where one is
// given); libdbus stops at the first that connects, so later ones are not
// asked. An entry of another transport is kept where othersAllowed, and
// never tried; a Unix socket that takes the connection and stays silent is
// noted in silent.
QByteArrayList AnsweringEntries(const QByteArrayList &entries, std::optional<uid_t> owner,
                                bool othersAllowed, std::chrono::steady_clock::time_point deadline,
                                QByteArrayList &silent)
{
    QByteArrayList chosen;
    for (const QByteArray &entry : entries) {
        if (!entry.startsWith("unix:")) {
            if (othersAllowed)
                chosen << entry;
            continue;
        }
        if (std::chrono::steady_clock::now() >= deadline)
            continue;
        const BusAnswer answer = ProbeBus(entry, owner, deadline);
        if (answer == BusAnswer::Answers) {
            chosen << entry;
            break;
        }
        if (answer == BusAnswer::Silent)
            silent << entry;
    }
    return chosen;
}

// The bus the program joins, as DBUS_SESSION_BUS_ADDRESS tells libdbus:
// one that exists and answers in time. The program never starts one
// (libdbus would autolaunch one where none is named), and it never hands
// libdbus an address that could hang its start: with no bus, its
// accessibility has no reader to talk to anyway.
void ChooseSessionBus(const char *programName, XcbConnection *x)
{
    const auto deadline = std::chrono::steady_clock::now() + BusBound;
    const QByteArray named = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus = {};
    QByteArrayList chosen, silent;
    if (!named.isEmpty()) {
        // Other transports are the user's own choice (autolaunch: among
        // them); a Unix socket has to answer.
        const QByteArrayList entries = named.split(';');
        chosen = AnsweringEntries(entries, std::nullopt, true, deadline, silent);
        if (chosen == entries)
            return;
    } else if (!runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 &&
               S_ISSOCK(bus.st_mode) && bus.st_uid == getuid()) {
        // Where libdbus looks when no bus is named.
        const QByteArray entry = UnixPathAddress(runtime + "/bus");
        if (!AnsweringEntries({entry}, getuid(), false, deadline, silent).isEmpty())
            return;
    } else {
        // What an autolaunched bus published on the X display. Any client
        // of the display can publish an address there, so only a socket
        // of this user's own is taken, never a command or another host.
        QByteArray refusal;
        if (!*x)
            *x = ConnectToX(&refusal);
        chosen = AnsweringEntries(AutolaunchedBus(x->get()).split(';'), getuid(), false, deadline,
                                  silent);
    }
    if (chosen.isEmpty()) {
        for (const QByteArray &entry : silent) {
            std::fprintf(stderr, "%s: the session bus %s does not answer; going on without it\n",
                         programName, Quoted(entry).constData());
        }
        std::fflush(stderr);
        chosen << "disabled:";
    }
    qputenv("DBUS_SESSION_BUS_ADDRESS", chosen.join(';'));
}

struct HeldMessage
{
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// Qt's messages while it starts: passed on once it has, dropped when it
// finds no display, so that the user reads one line instead of Qt's advice
// to reinstall the program.
struct Hold
{
    std::mutex mutex;
    std::vector<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
    bool holding = false;
    const char *programName = "";
    bool hideRuntimeNotes = false;
    QByteArrayList platforms;
    QByteArrayList notes; // one per platform, learnt before Qt started
};

Hold &TheHold()
{
    static Hold instance;
    return instance;
}

// Through whatever handler is installed now.
void PassOn(const HeldMessage &message)
{
    const auto chars = [](const QByteArray &s) { return s.isNull() ? nullptr : s.constData(); };
    const QMessageLogContext context(chars(message.file), message.line, chars(message.function),
                                     chars(message.category));
    qt_message_output(message.type, context, message.text);
}

// Gives the messages to the handler that was there before.
void Release(Hold &h)
{
    qInstallMessageHandler(h.previous);
    h.holding = false;
    for (const HeldMessage &message : h.messages)
        PassOn(message);
    h.messages.clear();
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Hold &h = TheHold();
    const std::lock_guard lock(h.mutex);
    // A message of another thread that came while the hold ended.
    if (!h.holding) {
        h.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg && text.contains(u"no Qt platform plugin could be initialized")) {
        std::fprintf(stderr, "%s: no display could be opened (tried %s)\n", h.programName,
                     TriedDisplays(h.platforms, h.notes).constData());
        std::fflush(stderr);
        _exit(1);
    }
    // Qt's notes about the stand-in runtime folder would name a folder the
    // user never chose.
    if (h.hideRuntimeNotes && text.startsWith(u"QStandardPaths: "))
        return;
    HeldMessage message{type,
                        QByteArray(context.file),
                        QByteArray(context.function),
                        QByteArray(context.category),
                        context.line,
                        text};
    h.messages.push_back(std::move(message));
    if (type == QtFatalMsg)
        Release(h); // and Qt ends the program
}

// Descriptors the program needs: 13 are open while the colour dialog is
// shown, and a font or plugin being loaded takes one or two more. Below
// that, GLib aborts or Qt finds no display.
constexpr rlim_t NeededDescriptors = 20;

// Raises the soft limit on descriptors to the hard one, as desktop programs
// do; false where even that is too low. *limit is the limit then.
bool EnoughDescriptors(rlim_t *limit)
{
    rlimit limits = {};
    if (getrlimit(RLIMIT_NOFILE, &limits) != 0)
        return true;
    if (limits.rlim_cur < limits.rlim_max) {
        const rlimit raised = {limits.rlim_max, limits.rlim_max};
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0)
            limits = raised;
    }
    *limit = limits.rlim_cur;
    return limits.rlim_cur == RLIM_INFINITY || limits.rlim_cur >= NeededDescriptors;
}

[[noreturn]] void Fail(const char *programName, const QByteArray &why)
{
    std::fprintf(stderr, "%s: %s\n", programName, why.constData());
    std::fflush(stderr);
    _exit(1);
}

} // namespace

StartupGuard::StartupGuard(const char *programName)
{
    rlim_t limit = 0;
    if (!EnoughDescriptors(&limit)) {
        Fail(programName, "cannot run with at most " + QByteArray::number(quint64(limit)) +
                              " open files (ulimit -n); it needs " +
                              QByteArray::number(quint64(NeededDescriptors)));
    }
    OpenStandardDescriptors();
    // A warning written to a pipe whose reader has gone must not end the
    // program.
    std::signal(SIGPIPE, SIG_IGN);

    const QByteArrayList platforms = PlatformsToTry();
    XcbConnection x(nullptr, &xcb_disconnect);
    const QByteArrayList notes = CheckDisplays(platforms, &x);
    if (notes.size() == platforms.size()) {
        Fail(programName,
             "no display could be opened (tried " + TriedDisplays(platforms, notes) + ')');
    }
    ChooseSessionBus(programName, &x);
    x.reset();
    KeepScaleFactorSane();
    KeepRuntimeFolderUnmade();

    Hold &h = TheHold();
    const std::lock_guard lock(h.mutex);
    h.programName = programName;
    h.hideRuntimeNotes = FFoldersReplaced;
    h.platforms = platforms;
    h.notes = notes;
    h.previous = qInstallMessageHandler(HoldMessage);
    h.holding = true;
}

StartupGuard::~StartupGuard()
{
    if (FFoldersReplaced) {
        RestoreVariable("XDG_RUNTIME_DIR", FRuntimeFolder);
        RestoreVariable("TMPDIR", FTemporaryFolder);
    }
    Hold &h = TheHold();
    const std::lock_guard lock(h.mutex);
    Release(h);
}

// While the application object is made, Qt looks for flatpak-info in the
// runtime folder. It makes a missing folder to look in it, and where the
// folder is unset or not ours alone, it makes /tmp/runtime-$USER instead.
// Where there is no usable folder the answer is no anyway: for that moment
// the temporary folder, and a runtime folder that does not exist, name
// places where nothing can be made. A runtime folder that exists is kept,
// since Wayland finds its compositor there.
void StartupGuard::KeepRuntimeFolderUnmade()
{
    struct stat info = {};
    if (UsableRuntimeFolder() || stat(NullDevice, &info) != 0 || !S_ISCHR(info.st_mode))
        return;
    FRuntimeFolder = Variable("XDG_RUNTIME_DIR");
    FTemporaryFolder = Variable("TMPDIR");
    if (FRuntimeFolder && !FRuntimeFolder->isEmpty() &&
        lstat(FRuntimeFolder->constData(), &info) != 0)
        qputenv("XDG_RUNTIME_DIR", Unmakeable);
    qputenv("TMPDIR", NullDevice);
    FFoldersReplaced = true;
}
