#include "vcl/classes.h"

#include "vcl/published.h"

#include <algorithm>
#include <typeinfo>
#include <utility>
#if defined(__GNUC__)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace {

TExceptionHandler &exceptionHandler()
{
    static TExceptionHandler handler;
    return handler;
}

struct RegisteredClass
{
    String name;
    TComponentFactory create;
};

std::vector<RegisteredClass> &registeredClasses()
{
    static std::vector<RegisteredClass> classes;
    return classes;
}

} // namespace

TObject::~TObject() = default;

String TObject::ClassName() const
{
    const char *mangled = typeid(*this).name();
    std::string name = mangled;
#if defined(__GNUC__)
    int status = 0;
    char *demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    if (status == 0 && demangled)
        name = demangled;
    std::free(demangled);
#endif
    const std::size_t scope = name.rfind("::");
    if (scope != std::string::npos)
        name.erase(0, scope + 2);
    return Utf8ToString(name);
}

void TPersistent::Publish(TPublisher & /*P*/)
{}

TComponent::TComponent(TComponent *AOwner) : FOwner(AOwner)
{
    if (FOwner) {
        FOwner->FComponents.push_back(this);
        FOwner->Notification(this, opInsert);
    }
}

TComponent::~TComponent()
{
    DestroyComponents();
    if (FOwner) {
        std::erase(FOwner->FComponents, this);
        FOwner->Notification(this, opRemove);
    }
}

void TComponent::SetName(const String &name)
{
    FName = name;
}

TComponent *TComponent::FindComponent(const String &name) const
{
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
    exceptionHandler() = std::move(handler);
}

void HandleException(TObject *Sender)
{
    const TExceptionHandler &handler = exceptionHandler();
    if (!handler)
        throw;
    handler(Sender);
}

void RegisterClass(const String &className, TComponentFactory create)
{
    std::vector<RegisteredClass> &classes = registeredClasses();
    const auto known = std::find_if(classes.begin(), classes.end(), [&](const RegisteredClass &c) {
        return SameText(c.name, className);
    });
    if (known != classes.end())
        known->create = create;
    else
        classes.push_back(RegisteredClass{className, create});
}

TComponentFactory FindClass(const String &className)
{
    const std::vector<RegisteredClass> &classes = registeredClasses();
    const auto known =
        std::find_if(classes.cbegin(), classes.cend(),
                     [&](const RegisteredClass &c) { return SameText(c.name, className); });
    return known == classes.cend() ? nullptr : known->create;
}
