/*
 * Picks a colour from the screen through the desktop portal over D-Bus. The constructor finds and
 * opens the session bus, then asks for the interface's version, and SetAvailable records whether
 * picking can be used. Pick starts a request and listens on its path; the colour comes later as a
 * Response signal, which ends in Picked or Cancelled. FHandle holds that path while a request is
 * pending and is empty otherwise, so one pick runs at a time.
 */
#include "colordialog/colorportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ScreenshotInterface = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
// PickColor came with the second version of the interface.
constexpr uint PickColorVersion = 2;

// A connection of our own under this name can be closed in the destructor without touching the
// session bus connection that Qt shares with the rest of the program.
QString ConnectionName()
{
    return QStringLiteral("ovalora-portal");
}

// How the portal knows the window its dialog belongs to. Qt 6.4 offers no
// exported handle of a Wayland surface, so there the portal has none.
QString ParentWindow(QWindow *window)
{
    // The id goes in hexadecimal: window 0x3a00007 gives "x11:3a00007".
    if (window && QGuiApplication::platformName() == QLatin1String("xcb"))
        return QStringLiteral("x11:%1").arg(window->winId(), 0, 16);
    return QString();
}

QDBusConnection Bus()
{
    return QDBusConnection(ConnectionName());
}

} // namespace

// A given address decides alone: if it is refused, runtimeDir is not tried. Only an empty one
// leads to the socket there. An empty result means there is no bus to use.
QString ColorPortal::SessionBusAddress(const QString &address, const QString &runtimeDir)
{
    if (!address.isEmpty()) {
        // "autolaunch:" starts a bus daemon where there is none; "disabled:"
        // says there is none.
        if (address.contains(QLatin1String("autolaunch:")) ||
            address.startsWith(QLatin1String("disabled:")))
            return QString();
        return address;
    }
    if (runtimeDir.isEmpty())
        return QString();
    // The socket of a bus started for the user's session, as libdbus finds it.
    const QString socket = runtimeDir + QStringLiteral("/bus");
    struct stat info;
    if (::stat(QFile::encodeName(socket).constData(), &info) != 0 || !S_ISSOCK(info.st_mode) ||
        info.st_uid != ::getuid())
        return QString();
    return QStringLiteral("unix:path=") + socket;
}

ColorPortal::ColorPortal()
{
    FReason = tr("Looking for the desktop portal");
    const QString address = SessionBusAddress(qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS"),
                                              qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (address.isEmpty()) {
        SetAvailable(false, tr("Picking a color needs the desktop portal, and there is no "
                               "session bus to reach it"));
        return;
    }
    if (!QDBusConnection::connectToBus(address, ConnectionName()).isConnected()) {
        SetAvailable(false, tr("Picking a color needs the desktop portal, and the session bus "
                               "cannot be reached"));
        return;
    }
    QDBusMessage ask = QDBusMessage::createMethodCall(
        PortalService, PortalPath, QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    ask << ScreenshotInterface << QStringLiteral("version");
    // Asked without waiting, so a slow portal does not hold up the constructor; until the reply
    // comes, the reason set at the start stands.
    auto *watcher = new QDBusPendingCallWatcher(Bus().asyncCall(ask), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // Version 1 is too old and 2 will do; an error, or a value that is no number and so reads
        // as 0, also leaves picking unavailable.
        const bool recent =
            !reply.isError() && reply.value().variant().toUInt() >= PickColorVersion;
        SetAvailable(recent, recent ? QString()
                                    : tr("Picking a color needs a desktop portal that offers "
                                         "it, and there is none"));
    });
}

ColorPortal::~ColorPortal()
{
    // Cancel sends over the connection, so it comes before the connection is dropped.
    Cancel();
    QDBusConnection::disconnectFromBus(ConnectionName());
}

void ColorPortal::SetAvailable(bool available, const QString &reason)
{
    FAvailable = available;
    FReason = reason;
    // Sent last, so that a slot finds the state and its reason already matching.
    emit AvailabilityChanged();
}

void ColorPortal::Pick(QWindow *parent)
{
    if (!FAvailable || !FHandle.isEmpty())
        return;
    // The request's path follows from our name and a token of ours; listened
    // to before asking, so that a quick answer is not missed.
    const QString token =
        QStringLiteral("ovalora%1").arg(QRandomGenerator::global()->generate(), 0, 16);
    // A bus name of ":1.42" becomes "1_42", the form a request path takes.
    QString sender = Bus().baseService().mid(1);
    sender.replace(u'.', u'_');
    Listen(PortalPath + QStringLiteral("/request/") + sender + u'/' + token);

    QDBusMessage call = QDBusMessage::createMethodCall(
        PortalService, PortalPath, ScreenshotInterface, QStringLiteral("PickColor"));
    call << ParentWindow(parent) << QVariantMap{{QStringLiteral("handle_token"), token}};
    auto *watcher = new QDBusPendingCallWatcher(Bus().asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        // This reply names only the request; the colour comes with Response. FHandle is empty here
        // if that came first or the pick was cancelled, and then nothing is listened to again.
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            Unlisten();
            emit Cancelled();
            return;
        }
        // A portal older than handle tokens names a path of its own.
        if (!FHandle.isEmpty() && reply.value().path() != FHandle)
            Listen(reply.value().path());
    });
}

void ColorPortal::Listen(const QString &handle)
{
    Unlisten();
    FHandle = handle;
    Bus().connect(PortalService, FHandle, RequestInterface, QStringLiteral("Response"), this,
                  SLOT(Response(uint, QVariantMap)));
}

void ColorPortal::Unlisten()
{
    if (FHandle.isEmpty())
        return;
    Bus().disconnect(PortalService, FHandle, RequestInterface, QStringLiteral("Response"), this,
                     SLOT(Response(uint, QVariantMap)));
    FHandle.clear();
}

// Emits no signal: after Unlisten the portal's answer no longer arrives here, so the caller must
// itself treat the pick as over.
void ColorPortal::Cancel()
{
    if (FHandle.isEmpty())
        return;
    Bus().call(QDBusMessage::createMethodCall(PortalService, FHandle, RequestInterface,
                                              QStringLiteral("Close")),
               QDBus::NoBlock);
    Unlisten();
}

void ColorPortal::Response(uint response, const QVariantMap &results)
{
    // Done first, so that a slot on Picked or Cancelled can start a new pick at once.
    Unlisten();
    // 0 is an answer; 1 the user cancelled, 2 the portal failed.
    const QVariant color = results.value(QStringLiteral("color"));
    if (response != 0 || !color.canConvert<QDBusArgument>()) {
        emit Cancelled();
        return;
    }
    const QDBusArgument argument = color.value<QDBusArgument>();
    double red = -1, green = -1, blue = -1;
    argument.beginStructure();
    argument >> red >> green >> blue;
    argument.endStructure();
    const auto channel = [](double unit) {
        // Rounded to the nearest step: 0.5 gives 127.5 and so 128, and anything above 1 gives 255.
        return int(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
    };
    if (red < 0 || green < 0 || blue < 0) {
        emit Cancelled();
        return;
    }
    emit Picked(QColor(channel(red), channel(green), channel(blue)));
}
