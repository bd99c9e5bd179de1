/*
 * Looks up an object's published members by name without keeping a table. Find makes a publisher
 * for one name and has the object's Publish declare its members to it; the declaration whose name
 * matches leaves its setter or pointer in FFound. Without a match FFound stays as it started.
 */
#include "vcl/published.h"

#include <utility>

void TPublisher::Integer(std::u16string_view name, std::function<void(int)> set)
{
    if (Matches(name))
        FFound = std::move(set);
}

void TPublisher::Boolean(std::u16string_view name, std::function<void(bool)> set)
{
    if (Matches(name))
        FFound = std::move(set);
}

void TPublisher::Text(std::u16string_view name, std::function<void(const String &)> set)
{
    if (Matches(name))
        FFound = std::move(set);
}

void TPublisher::Enumeration(std::u16string_view name, TIdentMap values,
                             std::function<void(int)> set)
{
    if (Matches(name))
        FFound = EnumSetter{values, std::move(set)};
}

void TPublisher::Set(std::u16string_view name, TIdentMap members, std::function<void(unsigned)> set)
{
    if (Matches(name))
        FFound = SetSetter{members, std::move(set)};
}

void TPublisher::Object(std::u16string_view name, TPersistent &object)
{
    // Borrowed, so the entry is good only while the object lives.
    if (Matches(name))
        FFound = &object;
}

void TPublisher::Event(std::u16string_view name, TNotifyEvent &event)
{
    if (Matches(name))
        FFound = &event;
}

TPublisher::Entry TPublisher::Find(TPersistent &object, std::u16string_view name)
{
    TPublisher publisher(name);
    // A later match replaces an earlier one, so a class that publishes after its base can redefine
    // a name.
    object.Publish(publisher);
    return std::move(publisher.FFound);
}

std::vector<String> TPublisher::FieldNames(TPersistent &object)
{
    std::vector<String> names;
    TPublisher publisher(u"");
    // Publish fills the list through this pointer.
    publisher.FFieldNames = &names;
    object.Publish(publisher);
    return names;
}

bool TPublisher::Matches(std::u16string_view name) const
{
    return SameText(name, FName);
}
