#pragma once

// Components: objects with an owner that destroys them, a name, and events
// that a stored design binds to handlers by name.

#include <QObject>
#include <QString>
#include <functional>
#include <stdexcept>

using TObject = QObject;

// An event handler; the sender is the component that raised the event.
using TNotifyEvent = std::function<void(TObject *Sender)>;

// The framework's own errors, with the message the user sees.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString &message);
    QString Message() const;
};

// A stored design that cannot be read or applied.
class EReadError : public Exception
{
public:
    using Exception::Exception;
};

// A resource that the program was built without.
class EResNotFound : public Exception
{
public:
    using Exception::Exception;
};

class TComponent : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)

public:
    // The owner destroys the component when it is destroyed itself; a
    // component without an owner is destroyed by whoever made it.
    Q_INVOKABLE explicit TComponent(TComponent *AOwner);
    ~TComponent() override;

    TComponent *Owner() const;

    QString Name() const;
    void SetName(const QString &name);

    // The components this one owns, in the order they were created.
    QList<TComponent *> Components() const;
    TComponent *FindComponent(const QString &name) const;
    void DestroyComponents();

    // Called once the whole design that created this component is loaded.
    virtual void Loaded() {}

private:
    QString FName;
};

// Where a handler left an exception: shown to the user, and the loop goes on.
// Call only from inside a catch block.
void HandleException(TObject *Sender);

// Runs a handler; an exception that escapes it is handed to HandleException,
// so it never unwinds through the window system's code.
template <typename Handler> void Dispatch(TObject *Sender, Handler &&handler)
{
    try {
        handler();
    } catch (...) {
        HandleException(Sender);
    }
}

// Runs an event's handler, if one is bound.
inline void DoEvent(const TNotifyEvent &event, TObject *Sender)
{
    if (event)
        Dispatch(Sender, [&] { event(Sender); });
}
