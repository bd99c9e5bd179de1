#pragma once

// The desktop portal's colour picker (org.freedesktop.portal.Screenshot,
// PickColor), reached over the user's session bus. Where there is no bus,
// none is started: the address comes from the environment or the runtime
// folder's "bus" socket, and an address that would launch one is not used.
// (The program's start sets "disabled:" where it finds no bus.)

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QWindow;

class ColorPortal : public QObject
{
    Q_OBJECT

public:
    // Connects and asks the portal, without waiting, whether it can pick;
    // AvailabilityChanged follows the answer.
    ColorPortal();
    ~ColorPortal() override;

    bool Available() const { return FAvailable; }
    // Why picking is not available, for the user.
    QString Reason() const { return FReason; }

    // Asks the portal for a colour; picked or cancelled follows. The
    // portal's own dialog is shown for parent.
    void Pick(QWindow *parent);
    // Closes a request that has not been answered; nothing follows.
    void Cancel();

    // The bus address to use from these variables' values, empty for none.
    static QString SessionBusAddress(const QString &address, const QString &runtimeDir);

signals:
    void AvailabilityChanged();
    void Picked(const QColor &color);
    void Cancelled();

private slots:
    void Response(uint response, const QVariantMap &results);

private:
    void SetAvailable(bool available, const QString &reason);
    void Listen(const QString &handle);
    void Unlisten();

    bool FAvailable = false;
    QString FReason;
    QString FHandle;
};
