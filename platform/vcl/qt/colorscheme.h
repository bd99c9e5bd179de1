#pragma once

// The desktop's light or dark preference, as the settings portal gives it
// (org.freedesktop.appearance color-scheme: read once with ReadOne, then
// followed through SettingChanged while the program runs). A dark
// preference gives the application a dark palette, so the windows' scheme
// colours and the colour dialog follow it; any other gives back the palette
// the application had. Nothing waits for the portal: its answers arrive in
// the event loop, and one that does not come changes nothing.

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <optional>

class QDBusMessage;
class QVariant;

class ColorSchemeFollower : public QObject
{
    Q_OBJECT

public:
    // The portal's values.
    enum class Scheme
    {
        NoPreference = 0,
        Dark = 1,
        Light = 2
    };

    // Asks the portal on bus, where it is connected; an unconnected bus
    // leaves the palette alone for good.
    explicit ColorSchemeFollower(const QDBusConnection &bus);
    ~ColorSchemeFollower() override;

    // The preference a value from the portal says: none for a value of
    // another type than uint32 or one it does not define.
    static std::optional<Scheme> SchemeOf(const QVariant &value);
    // The same for a changed setting, which must be the colour scheme.
    static std::optional<Scheme> SchemeOfSetting(const QString &nameSpace, const QString &key,
                                                 const QVariant &value);

    // The palette of a dark preference: light text on dark grey.
    static QPalette DarkPalette();

signals:
    // A message from the portal was handled, whether it was taken or not.
    void Handled();

private slots:
    void SettingChanged(const QDBusMessage &message);

private:
    void Follow(std::optional<Scheme> scheme);

    QDBusConnection FBus;
    // The palette before a dark preference replaced it.
    std::optional<QPalette> FOwnPalette;
};
