/*
 * Turns the settings portal's colour-scheme value into the application's palette. Two paths feed
 * it: the reply to one asynchronous ReadOne call, and the SettingChanged signals that come later.
 * Both reduce their message to an optional Scheme, empty when the value is unusable, and pass it
 * to Follow, which alone sets the palette here. The two paths share FOwnPalette, filled when the
 * dark palette goes in and emptied when the saved one comes back.
 */
#include "vcl/qt/colorscheme.h"

#include <QApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QMetaType>
#include <QVariant>

namespace {

const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString SettingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString SchemeKey = QStringLiteral("color-scheme");
// A portal that does not answer within this is not waited for any longer.
constexpr int ReplyTimeoutMs = 5000;

} // namespace

ColorSchemeFollower::ColorSchemeFollower(const QDBusConnection &bus) : FBus(bus)
{
    if (!FBus.isConnected())
        return;
    // Listened to before asking, so that a change between the two is kept.
    FBus.connect(PortalService, PortalPath, SettingsInterface, QStringLiteral("SettingChanged"),
                 this, SLOT(SettingChanged(QDBusMessage)));
    QDBusMessage ask = QDBusMessage::createMethodCall(PortalService, PortalPath, SettingsInterface,
                                                      QStringLiteral("ReadOne"));
    ask << AppearanceNamespace << SchemeKey;
    // Parented to the follower, so a reply that comes after its destruction finds no watcher to
    // run the lambda.
    auto *watcher = new QDBusPendingCallWatcher(FBus.asyncCall(ask, ReplyTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        // Deleted later rather than at once, since the watcher is still emitting finished.
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        // A portal without the setting, or none at all, answers with an
        // error. The answer is one variant and nothing else.
        if (!reply.isError() && reply.reply().signature() == QLatin1String("v"))
            Follow(SchemeOf(reply.value().variant()));
        emit Handled();
    });
}

ColorSchemeFollower::~ColorSchemeFollower()
{
    if (FBus.isConnected())
        FBus.disconnect(PortalService, PortalPath, SettingsInterface,
                        QStringLiteral("SettingChanged"), this, SLOT(SettingChanged(QDBusMessage)));
}

std::optional<ColorSchemeFollower::Scheme> ColorSchemeFollower::SchemeOf(const QVariant &value)
{
    // The type is checked before converting because toUInt would also accept an int 1 or the
    // string "1" and report Dark.
    if (value.metaType().id() != QMetaType::UInt)
        return std::nullopt;
    const uint scheme = value.toUInt();
    // Relies on Light being the highest enumerator and on the values having no gaps: 2 passes, 3
    // gives nullopt.
    if (scheme > uint(Scheme::Light))
        return std::nullopt;
    return Scheme(scheme);
}

std::optional<ColorSchemeFollower::Scheme>
ColorSchemeFollower::SchemeOfSetting(const QString &nameSpace, const QString &key,
                                     const QVariant &value)
{
    if (nameSpace != AppearanceNamespace || key != SchemeKey)
        return std::nullopt;
    return SchemeOf(value);
}

void ColorSchemeFollower::SettingChanged(const QDBusMessage &message)
{
    // Two names and a variant; a signal of another shape says nothing.
    const QVariantList arguments = message.arguments();
    if (message.signature() == QLatin1String("ssv"))
        Follow(SchemeOfSetting(arguments.at(0).toString(), arguments.at(1).toString(),
                               arguments.at(2).value<QDBusVariant>().variant()));
    emit Handled();
}

void ColorSchemeFollower::Follow(std::optional<Scheme> scheme)
{
    // An empty scheme keeps the current palette, unlike NoPreference, which restores the saved one
    // just as Light does.
    if (!scheme)
        return;
    if (*scheme == Scheme::Dark) {
        const QPalette own = QApplication::palette();
        // A palette of the user's theme that is dark already stays.
        if (FOwnPalette || own.color(QPalette::Window).lightnessF() < 0.5)
            return;
        // Saved only on the first Dark; a repeated one returned above, or it would store the dark
        // palette as the application's own. A theme that was dark already leaves this empty, so a
        // later Light changes nothing.
        FOwnPalette = own;
        QApplication::setPalette(DarkPalette());
    } else if (FOwnPalette) {
        QApplication::setPalette(*FOwnPalette);
        // Emptied so that the next Dark saves the palette in force at that time.
        FOwnPalette.reset();
    }
}

QPalette ColorSchemeFollower::DarkPalette()
{
    const QColor window(0x32, 0x32, 0x32);
    const QColor button(0x3C, 0x3C, 0x3C);
    const QColor text(0xEE, 0xEE, 0xEE);
    const QColor disabledText(0x8A, 0x8A, 0x8A);
    // Light, midlight, mid, dark and shadow follow from the button's colour.
    QPalette palette(button, window);
    for (QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
        // All covers the disabled group too, so the dimmer disabled colour has to be set after it.
        palette.setColor(QPalette::All, role, text);
        palette.setColor(QPalette::Disabled, role, disabledText);
    }
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Base, QColor(0x3D, 0x3D, 0x3D));
    palette.setColor(QPalette::AlternateBase, QColor(0x45, 0x45, 0x45));
    palette.setColor(QPalette::ToolTipBase, QColor(0x24, 0x24, 0x24));
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(0x2A, 0x6F, 0xC9));
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Link, QColor(0x6C, 0xB4, 0xFF));
    palette.setColor(QPalette::LinkVisited, QColor(0xB4, 0x9C, 0xFF));
    palette.setColor(QPalette::PlaceholderText, QColor(0xA8, 0xA8, 0xA8));
    // The calls without a group above wrote every group, so these disabled colours must follow
    // them. Disabled input fields take the window's own grey.
    palette.setColor(QPalette::Disabled, QPalette::Base, window);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(0x50, 0x50, 0x50));
    return palette;
}
