#pragma once

// What a stored design may set on an object and bind to it, by name: the
// counterpart of a published section. A class names its entries in its
// Publish override, after those of its base class:
//
//   void Publish(TPublisher &P) override
//   {
//       TForm::Publish(P);
//       P.Field(u"Button1", Button1);
//       P.Method(u"Button1Click", this, &TForm1::Button1Click);
//   }
//
// The design reader asks for one name at a time; names compare ignoring
// ASCII case.

#include "classes.h"
#include "vcltypes.h"

#include <functional>
#include <string_view>
#include <variant>
#include <vector>

class TPublisher
{
public:
    // Properties, each with the setter that a design's value goes to.
    void Integer(std::u16string_view name, std::function<void(int)> set);
    void Boolean(std::u16string_view name, std::function<void(bool)> set);
    void Text(std::u16string_view name, std::function<void(const String &)> set);
    void Enumeration(std::u16string_view name, TIdentMap values, std::function<void(int)> set);
    void Set(std::u16string_view name, TIdentMap members, std::function<void(unsigned)> set);
    // An object whose own properties the design sets as Name.Property.
    void Object(std::u16string_view name, TPersistent &object);
    // An event that the design binds to a method of the form.
    void Event(std::u16string_view name, TNotifyEvent &event);

    // A field of the form that receives the component of that name.
    template <typename T> void Field(std::u16string_view name, T *&field)
    {
        if (FFieldNames)
            FFieldNames->emplace_back(name);
        if (Matches(name))
            FFound = FieldSetter([&field](TComponent *component) {
                auto *typed = dynamic_cast<T *>(component);
                if (typed)
                    field = typed;
                return typed != nullptr;
            });
    }

    // A method of the form that an event may name as its handler.
    template <typename C>
    void Method(std::u16string_view name, C *self, void (C::*handler)(TObject *))
    {
        if (Matches(name))
            FFound = TNotifyEvent([self, handler](TObject *Sender) { (self->*handler)(Sender); });
    }

    // Used by the design reader.
    using FieldSetter = std::function<bool(TComponent *)>;
    struct EnumSetter
    {
        TIdentMap Values;
        std::function<void(int)> Set;
    };
    struct SetSetter
    {
        TIdentMap Members;
        std::function<void(unsigned)> Set;
    };
    using Entry = std::variant<std::monostate, std::function<void(int)>, std::function<void(bool)>,
                               std::function<void(const String &)>, EnumSetter, SetSetter,
                               TPersistent *, TNotifyEvent *, FieldSetter, TNotifyEvent>;

    // The entry of that name that object publishes; empty if none.
    static Entry Find(TPersistent &object, std::u16string_view name);
    // The names of the fields that object publishes, in the order it names
    // them, so a design can be held against them.
    static std::vector<String> FieldNames(TPersistent &object);

private:
    explicit TPublisher(std::u16string_view name) : FName(name) {}
    bool Matches(std::u16string_view name) const;

    std::u16string_view FName;
    Entry FFound;
    std::vector<String> *FFieldNames = nullptr;
};
