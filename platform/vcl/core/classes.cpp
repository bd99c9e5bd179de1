/*
 * Keeps the ownership tree of components, the handler for exceptions and the list of factories by
 * class name. A component made with an owner joins that owner's list and notifies it; on
 * destruction it first destroys what it owns, then leaves the list and notifies the owner again.
 * The handler and the factories are shared by the whole process.
 */
#include "vcl/classes.h"

#include "vcl/core/typename.h"
#include "vcl/published.h"

#include <algorithm>
#include <typeinfo>
#include <utility>

namespace {

TExceptionHandler &InstalledHandler()
{
    static TExceptionHandler handler;
    return handler;
}

struct RegisteredClass
{
    String name;
    TComponentFactory create;
};

std::vector<RegisteredClass> &RegisteredClasses()
{
    // Built on first use, so a registration made during static initialisation finds the list
    // ready.
    static std::vector<RegisteredClass> classes;
    return classes;
}

} // namespace

TObject::~TObject() = default;

String TObject::ClassName() const
{
    String name = TypeName(typeid(*this));
    // Cuts the scope off the dynamic type's name: "app::TMainForm" gives "TMainForm".
    const std::size_t scope = name.rfind(u"::");
    if (scope != String::npos)
        name.erase(0, scope + 2);
    return name;
}

void TPersistent::Publish(TPublisher & /*P*/)
{}

TComponent::TComponent(TComponent *AOwner) : FOwner(AOwner)
{
    if (FOwner) {
        FOwner->FComponents.push_back(this);
        // Sent from the base constructor, so the owner gets a component whose derived parts do not
        // exist yet.
        FOwner->Notification(this, opInsert);
    }
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner) {
        // Mostly the last: components are destroyed last first.
        std::vector<TComponent *> &siblings = FOwner->FComponents;
        // A reverse iterator's base() lies one element further on, hence the std::next before
        // erasing.
        if (const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
            found != siblings.rend())
            siblings.erase(std::next(found).base());
        // The derived destructors have already run, so the owner can compare the pointer but no
        // longer use it as its derived type.
        FOwner->Notification(this, opRemove);
    }
}

void TComponent::SetName(const String &name)
{
    FName = name;
}

TComponent *TComponent::FindComponent(const String &name) const
{
    // Searches direct children only; of two equal names the first created wins.
    const auto found = std::find_if(FComponents.cbegin(), FComponents.cend(),
                                    [&](const TComponent *c) { return SameText(c->FName, name); });
    return found == FComponents.cend() ? nullptr : *found;
}

void TComponent::DestroyComponents()
{
    // Last created, first destroyed, as the owned components may refer to
    // those made before them. Each one leaves the list as it goes.
    while (!FComponents.empty())
        delete FComponents.back();
}

void TComponent::Notification(TComponent * /*AComponent*/, TOperation /*Operation*/)
{}

void TComponent::Publish(TPublisher &P)
{
    TPersistent::Publish(P);
}

void SetExceptionHandler(TExceptionHandler handler)
{
    InstalledHandler() = std::move(handler);
}

void HandleException(TObject *Sender)
{
    const TExceptionHandler &handler = InstalledHandler();
    // Rethrowing needs an exception in flight, so call this only from within a catch block.
    if (!handler)
        throw;
    handler(Sender);
}

void RegisterClass(const String &className, TComponentFactory create)
{
    std::vector<RegisteredClass> &classes = RegisteredClasses();
    const auto known = std::find_if(classes.begin(), classes.end(), [&](const RegisteredClass &c) {
        return SameText(c.name, className);
    });
    // Registering a name again replaces its factory, so no name is listed twice.
    if (known != classes.end())
        known->create = create;
    else
        classes.push_back(RegisteredClass{className, create});
}

TComponentFactory FindClass(const String &className)
{
    const std::vector<RegisteredClass> &classes = RegisteredClasses();
    const auto known =
        std::find_if(classes.cbegin(), classes.cend(),
                     [&](const RegisteredClass &c) { return SameText(c.name, className); });
    return known == classes.cend() ? nullptr : known->create;
}
