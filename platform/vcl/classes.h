#pragma once

// Objects, components and their owners, events and their dispatch.

#include "sysutils.h"
#include "vcltypes.h"

#include <functional>
#include <vector>

class TComponent;
class TPublisher;

// The root of the framework's classes.
class TObject
{
public:
    TObject() = default;
    virtual ~TObject();
    TObject(const TObject &) = delete;
    TObject &operator=(const TObject &) = delete;

    // The name of the object's most derived class, without namespaces.
    String ClassName() const;
};

// An object whose properties a stored design may set: Publish names them.
class TPersistent : public TObject
{
protected:
    // Names what a stored design may set on this object and bind to it.
    // An override names its base class's entries first.
    virtual void Publish(TPublisher &P);

private:
    friend class TPublisher;
};

// An event handler; the sender is the component that raised the event.
using TNotifyEvent = std::function<void(TObject *Sender)>;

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

enum TOperation
{
    opInsert,
    opRemove
};

class TComponent : public TPersistent
{
public:
    // The owner destroys the component when it is destroyed itself; a
    // component without an owner is destroyed by whoever made it.
    explicit TComponent(TComponent *AOwner);
    ~TComponent() override;

    TComponent *Owner() const { return FOwner; }

    const String &Name() const { return FName; }
    void SetName(const String &name);

    // The components this one owns, in the order they were created.
    const std::vector<TComponent *> &Components() const { return FComponents; }
    int ComponentCount() const { return static_cast<int>(FComponents.size()); }
    // By name, ignoring ASCII case; nullptr if none.
    TComponent *FindComponent(const String &name) const;
    void DestroyComponents();

    // Called once the whole design that created this component is loaded.
    virtual void Loaded() {}

protected:
    // An owned component has been added or is going: on opRemove it is
    // already mostly destroyed, so compare it, do not call it.
    virtual void Notification(TComponent *AComponent, TOperation Operation);

    void Publish(TPublisher &P) override;

private:
    TComponent *FOwner;
    String FName;
    std::vector<TComponent *> FComponents;
};

// Reports the exception being handled: installed by the application, which
// shows it to the user. Without one, the exception goes on unwinding.
using TExceptionHandler = std::function<void(TObject *Sender)>;
void SetExceptionHandler(TExceptionHandler handler);

// Hands the exception being handled to the installed handler, or rethrows
// it. Call only from inside a catch block.
void HandleException(TObject *Sender);

// Runs a handler; an exception that escapes it goes to HandleException, so
// it never unwinds through the window system's code.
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

// Makes a component class known to stored designs by its class name, which
// must be given as the design writes it.
using TComponentFactory = TComponent *(*)(TComponent *AOwner);
void RegisterClass(const String &className, TComponentFactory create);
template <typename T> void RegisterClass(const String &className)
{
    RegisterClass(className, [](TComponent *AOwner) -> TComponent * { return new T(AOwner); });
}
// The factory registered for a class name, or nullptr.
TComponentFactory FindClass(const String &className);
