#include "vcl/qt/startup.h"

#include "vcl/qt/xcbreply.h"

#include <QByteArrayList>
#include <QFile>
#include <QString>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

// A folder in which nothing can be made, not even by root: mkdir in it
// fails with ENOENT.
constexpr char Unmakeable[] = "/proc/self/fd";

// A closed descriptor 0, 1 or 2 would be taken by the next one opened (the
// session-end socket, the X connection), and Qt's first warning would be
// written into it.
void openStandardDescriptors()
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

// Where this is false, libdbus would autolaunch a bus for the first
// connection to it (Qt's accessibility bridge makes one): a dbus-daemon
// that outlives the program, and files in the home folder.
bool sessionBusNamed()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus = {};
    return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &bus) == 0 &&
           S_ISSOCK(bus.st_mode) && bus.st_uid == getuid();
}

// This machine's id, as D-Bus knows it.
QByteArray machineId()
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

// The address of the bus that dbus-launch autolaunched earlier for this
// user on this X display, found as dbus-launch itself finds it: the owner
// of a selection named after the user and the machine holds it in a
// property. Empty where there is none.
QByteArray autolaunchedBus()
{
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray machine = machineId();
    const passwd *user = getpwuid(getuid());
    if (display.isEmpty() || machine.isEmpty() || !user)
        return {};
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection(
        xcb_connect(display.constData(), nullptr), &xcb_disconnect);
    if (xcb_connection_has_error(connection.get()))
        return {};
    xcb_connection_t *c = connection.get();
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

// A runtime folder that Qt accepts as it is: ours alone, mode 0700.
bool usableRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat info = {};
    return !folder.isEmpty() && lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & 0777) == 0700;
}

void restoreVariable(const char *name, const std::optional<QByteArray> &value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

std::optional<QByteArray> variable(const char *name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

// What Qt tried, in its order: QT_QPA_PLATFORM's list, or Wayland in a
// Wayland session and then X11.
QByteArray triedDisplays()
{
    QByteArrayList platforms;
    const QByteArray requested = qgetenv("QT_QPA_PLATFORM");
    if (!requested.isEmpty()) {
        platforms = requested.split(';');
    } else {
        if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
            qgetenv("XDG_SESSION_TYPE") == "wayland")
            platforms << "wayland";
        platforms << "xcb";
    }
    QByteArrayList tried;
    for (const QByteArray &platform : platforms) {
        const QByteArray name = platform.split(':').constFirst();
        if (name == "xcb") {
            const QByteArray display = qgetenv("DISPLAY");
            tried << (display.isEmpty() ? QByteArray("an X display, but DISPLAY is not set")
                                        : "the X display \"" + display + '"');
        } else if (name.startsWith("wayland")) {
            QByteArray display = qgetenv("WAYLAND_DISPLAY");
            if (display.isEmpty())
                display = "wayland-0";
            tried << "the Wayland display \"" + display + '"';
        } else {
            tried << "the platform \"" + name + '"';
        }
    }
    return tried.join(", then ");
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
};

Hold &hold()
{
    static Hold instance;
    return instance;
}

// Through whatever handler is installed now.
void passOn(const HeldMessage &message)
{
    const auto chars = [](const QByteArray &s) { return s.isNull() ? nullptr : s.constData(); };
    const QMessageLogContext context(chars(message.file), message.line, chars(message.function),
                                     chars(message.category));
    qt_message_output(message.type, context, message.text);
}

// Gives the messages to the handler that was there before.
void release(Hold &h)
{
    qInstallMessageHandler(h.previous);
    h.holding = false;
    for (const HeldMessage &message : h.messages)
        passOn(message);
    h.messages.clear();
}

void holdMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    Hold &h = hold();
    const std::lock_guard lock(h.mutex);
    // A message of another thread that came while the hold ended.
    if (!h.holding) {
        h.previous(type, context, text);
        return;
    }
    if (type == QtFatalMsg && text.contains(u"no Qt platform plugin could be initialized")) {
        std::fprintf(stderr, "%s: no display could be opened (tried %s)\n", h.programName,
                     triedDisplays().constData());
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
        release(h); // and Qt ends the program
}

} // namespace

StartupGuard::StartupGuard(const char *programName)
{
    openStandardDescriptors();
    // A warning written to a pipe whose reader has gone must not end the
    // program.
    std::signal(SIGPIPE, SIG_IGN);
    // The program joins a bus that exists, but never starts one: with none,
    // its accessibility has no reader to talk to anyway.
    if (!sessionBusNamed()) {
        const QByteArray bus = autolaunchedBus();
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.isEmpty() ? QByteArray("disabled:") : bus);
    }
    KeepRuntimeFolderUnmade();

    Hold &h = hold();
    const std::lock_guard lock(h.mutex);
    h.programName = programName;
    h.hideRuntimeNotes = FFoldersReplaced;
    h.previous = qInstallMessageHandler(holdMessage);
    h.holding = true;
}

StartupGuard::~StartupGuard()
{
    if (FFoldersReplaced) {
        restoreVariable("XDG_RUNTIME_DIR", FRuntimeFolder);
        restoreVariable("TMPDIR", FTemporaryFolder);
    }
    Hold &h = hold();
    const std::lock_guard lock(h.mutex);
    release(h);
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
    if (usableRuntimeFolder() || stat(Unmakeable, &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    FRuntimeFolder = variable("XDG_RUNTIME_DIR");
    FTemporaryFolder = variable("TMPDIR");
    if (FRuntimeFolder && !FRuntimeFolder->isEmpty() &&
        lstat(FRuntimeFolder->constData(), &info) != 0)
        qputenv("XDG_RUNTIME_DIR", Unmakeable);
    qputenv("TMPDIR", Unmakeable);
    FFoldersReplaced = true;
}
