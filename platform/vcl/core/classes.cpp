#include "classes.h"

Exception::Exception(const QString &message) : std::runtime_error(message.toStdString())
{}

QString Exception::Message() const
{
    return QString::fromStdString(what());
}

TComponent::TComponent(TComponent *AOwner) : QObject(AOwner)
{}

TComponent::~TComponent()
{
    DestroyComponents();
}

TComponent *TComponent::Owner() const
{
    return qobject_cast<TComponent *>(parent());
}

QString TComponent::Name() const
{
    return FName;
}

void TComponent::SetName(const QString &name)
{
    FName = name;
    setObjectName(name);
}

QList<TComponent *> TComponent::Components() const
{
    QList<TComponent *> owned;
    for (QObject *child : children()) {
        if (auto *component = qobject_cast<TComponent *>(child))
            owned.append(component);
    }
    return owned;
}

TComponent *TComponent::FindComponent(const QString &name) const
{
    for (TComponent *component : Components()) {
        if (component->Name().compare(name, Qt::CaseInsensitive) == 0)
            return component;
    }
    return nullptr;
}

void TComponent::DestroyComponents()
{
    // Last created, first destroyed, as the owned components may refer to
    // those made before them.
    const QList<TComponent *> owned = Components();
    for (auto it = owned.crbegin(); it != owned.crend(); ++it)
        delete *it;
}
