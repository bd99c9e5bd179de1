#include "vcl/core/designloader.h"

#include "vcl/classes.h"
#include "vcl/controls.h"
#include "vcl/graphics.h"
#include "vcl/published.h"
#include "vcl/sysutils.h"

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

struct Ident
{
    String name;
};
using Set = std::vector<String>;
using Value = std::variant<int, Ident, String, Set>;

struct Property
{
    String name;
    Value value;
    int line;
};

struct Object
{
    String name;
    String className;
    int line;
    std::vector<Property> properties;
    std::vector<Object> children;
};

String number(long long n)
{
    return Utf8ToString(std::to_string(n));
}

[[noreturn]] void fail(int line, const String &what)
{
    throw EReadError(u"Error reading the stored design, line " + number(line) + u": " + what);
}

bool isSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c == 0xFEFF;
}

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Names are ASCII as the framework writes them; letters beyond ASCII are
// taken as they come.
bool isNameChar(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || isDigit(c) || c == u'_' ||
           c == u'.' || (c >= 0x80 && !isSpace(c));
}

// Reads the notation into a tree of objects.
class Parser
{
public:
    explicit Parser(std::u16string_view text) : text(text) {}

    Object parseRoot()
    {
        Object root = parseObject();
        skipSpace();
        if (pos < text.size())
            fail(line, u"text after the last 'end'");
        return root;
    }

private:
    Object parseObject()
    {
        expectWord(u"object");
        Object object;
        object.line = line;
        object.name = word();
        expect(u':');
        object.className = word();
        for (;;) {
            const String next = word();
            if (next == u"end")
                return object;
            if (next == u"object") {
                pos -= next.size();
                object.children.push_back(parseObject());
                continue;
            }
            const int at = line;
            expect(u'=');
            object.properties.push_back(Property{next, value(), at});
        }
    }

    Value value()
    {
        skipSpace();
        const char16_t c = peek();
        if (c == u'[') {
            ++pos;
            Set set;
            skipSpace();
            if (peek() == u']') {
                ++pos;
                return set;
            }
            for (;;) {
                set.push_back(word());
                skipSpace();
                if (peek() == u']') {
                    ++pos;
                    return set;
                }
                expect(u',');
            }
        }
        if (c == u'\'' || c == u'#')
            return string();
        if (c == u'-' || isDigit(c))
            return integer();
        return Ident{word()};
    }

    // Quoted pieces ('' stands for a quote) and #code characters, joined.
    String string()
    {
        String result;
        for (;;) {
            const char16_t c = peek();
            if (c == u'\'') {
                ++pos;
                for (;;) {
                    if (pos >= text.size() || text[pos] == u'\n')
                        fail(line, u"unterminated string");
                    if (text[pos] == u'\'') {
                        if (pos + 1 < text.size() && text[pos + 1] == u'\'') {
                            result += u'\'';
                            pos += 2;
                            continue;
                        }
                        ++pos;
                        break;
                    }
                    result += text[pos++];
                }
            } else if (c == u'#') {
                ++pos;
                const std::size_t start = pos;
                unsigned code = 0;
                while (pos < text.size() && isDigit(text[pos])) {
                    if (code <= 0xFFFF)
                        code = code * 10 + (text[pos] - u'0');
                    ++pos;
                }
                if (pos == start || code > 0xFFFF)
                    fail(line, u"bad character code");
                result += static_cast<char16_t>(code);
            } else {
                return result;
            }
        }
    }

    int integer()
    {
        const bool negative = peek() == u'-';
        if (negative)
            ++pos;
        const std::size_t start = pos;
        long long n = 0;
        while (pos < text.size() && isDigit(text[pos])) {
            if (n <= std::numeric_limits<int>::max())
                n = n * 10 + (text[pos] - u'0');
            ++pos;
        }
        if (negative)
            n = -n;
        if (pos == start || n > std::numeric_limits<int>::max() ||
            n < std::numeric_limits<int>::min())
            fail(line, u"bad number");
        return static_cast<int>(n);
    }

    // A name, dotted for the property of a property.
    String word()
    {
        skipSpace();
        const std::size_t start = pos;
        while (pos < text.size() && isNameChar(text[pos]))
            ++pos;
        if (pos == start)
            fail(line, u"a name was expected");
        return String(text.substr(start, pos - start));
    }

    void expectWord(std::u16string_view expected)
    {
        if (word() != expected)
            fail(line, u"'" + String(expected) + u"' was expected");
    }

    void expect(char16_t c)
    {
        skipSpace();
        if (peek() != c)
            fail(line, u"'" + String(1, c) + u"' was expected");
        ++pos;
    }

    char16_t peek() const { return pos < text.size() ? text[pos] : u'\0'; }

    void skipSpace()
    {
        while (pos < text.size() && isSpace(text[pos])) {
            if (text[pos] == u'\n')
                ++line;
            ++pos;
        }
    }

    std::u16string_view text;
    std::size_t pos = 0;
    int line = 1;
};

// Names a design may give a number.
bool integerConstant(const String &name, int &value)
{
    static constexpr TIdentMapEntry constants[] = {
        {clBlack, u"clBlack"},
        {clWhite, u"clWhite"},
        {clWindowText, u"clWindowText"},
        {clBtnFace, u"clBtnFace"},
        {clBtnShadow, u"clBtnShadow"},
        {clBtnHighlight, u"clBtnHighlight"},
        {DEFAULT_CHARSET, u"DEFAULT_CHARSET"},
        {SHIFTJIS_CHARSET, u"SHIFTJIS_CHARSET"},
    };
    for (const TIdentMapEntry &constant : constants) {
        if (SameText(name, constant.Name)) {
            value = constant.Value;
            return true;
        }
    }
    return false;
}

bool identToInt(TIdentMap map, const String &name, int &value)
{
    for (const TIdentMapEntry &entry : map) {
        if (SameText(name, entry.Name)) {
            value = entry.Value;
            return true;
        }
    }
    return false;
}

template <typename... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Applies a design's objects and values to the components they describe.
class Writer
{
public:
    explicit Writer(TComponent *root) : root(root) {}

    void apply(const Object &design)
    {
        const String rootClass = root->ClassName();
        if (design.className != rootClass)
            fail(design.line,
                 u"the design is of class " + design.className + u", not " + rootClass);
        applyTo(design, root);
        for (TComponent *component : created)
            component->Loaded();
        root->Loaded();
    }

private:
    using Entry = TPublisher::Entry;

    void applyTo(const Object &design, TComponent *component)
    {
        component->SetName(design.name);
        const bool control = dynamic_cast<TControl *>(component) != nullptr;
        for (const Property &property : design.properties) {
            // A component without a window has a place only in the designer.
            if (!control && (property.name == u"Left" || property.name == u"Top"))
                continue;
            write(component, design.name, property);
        }
        for (const Object &child : design.children)
            applyTo(child, create(child, component));
    }

    TComponent *create(const Object &design, TComponent *container)
    {
        const TComponentFactory factory = FindClass(design.className);
        if (!factory)
            fail(design.line, u"class " + design.className + u" not found");
        TComponent *component = factory(root);
        created.push_back(component);
        if (auto *control = dynamic_cast<TControl *>(component)) {
            if (auto *parent = dynamic_cast<TWinControl *>(container))
                control->SetParent(parent);
        }
        const Entry field = TPublisher::Find(*root, design.name);
        if (const auto *set = std::get_if<TPublisher::FieldSetter>(&field);
            set && !(*set)(component))
            fail(design.line, u"field " + design.name + u" cannot hold a " + design.className);
        return component;
    }

    void write(TPersistent *target, const String &owner, const Property &property)
    {
        std::u16string_view path(property.name);
        String shown = owner;
        for (std::size_t dot = path.find(u'.'); dot != path.npos; dot = path.find(u'.')) {
            const std::u16string_view step = path.substr(0, dot);
            const Entry entry = TPublisher::Find(*target, step);
            if (std::holds_alternative<std::monostate>(entry))
                fail(property.line, shown + u" has no property " + String(step));
            const auto *object = std::get_if<TPersistent *>(&entry);
            if (!object)
                fail(property.line, shown + u"." + String(step) + u" has no properties");
            target = *object;
            shown += u"." + String(step);
            path.remove_prefix(dot + 1);
        }
        const Entry entry = TPublisher::Find(*target, path);
        if (std::holds_alternative<std::monostate>(entry))
            fail(property.line, shown + u" has no property " + String(path));
        assign(entry, owner, property);
    }

    void assign(const Entry &entry, const String &owner, const Property &property)
    {
        const int line = property.line;
        const Value &value = property.value;
        const auto invalid = [&]() -> void {
            fail(line, u"invalid value for " + owner + u"." + property.name);
        };
        const Ident *ident = std::get_if<Ident>(&value);
        std::visit(Overloaded{
                       [&](const std::function<void(int)> &set) {
                           if (const int *n = std::get_if<int>(&value))
                               return set(*n);
                           if (std::holds_alternative<Set>(value))
                               fail(line, property.name + u" is not a set");
                           int constant = 0;
                           if (!ident)
                               invalid();
                           if (!integerConstant(ident->name, constant))
                               fail(line, u"unknown name " + ident->name);
                           set(constant);
                       },
                       [&](const std::function<void(bool)> &set) {
                           if (!ident)
                               invalid();
                           if (SameText(ident->name, u"True"))
                               return set(true);
                           if (SameText(ident->name, u"False"))
                               return set(false);
                           fail(line, ident->name + u" is neither True nor False");
                       },
                       [&](const std::function<void(const String &)> &set) {
                           const String *text = std::get_if<String>(&value);
                           if (!text)
                               invalid();
                           set(*text);
                       },
                       [&](const TPublisher::EnumSetter &setter) {
                           int v = 0;
                           if (!ident)
                               invalid();
                           if (!identToInt(setter.Values, ident->name, v))
                               fail(line, ident->name + u" is not a value of " + property.name);
                           setter.Set(v);
                       },
                       [&](const TPublisher::SetSetter &setter) {
                           const Set *members = std::get_if<Set>(&value);
                           if (!members)
                               fail(line, u"a set was expected for " + property.name);
                           unsigned bits = 0;
                           for (const String &member : *members) {
                               int v = 0;
                               if (!identToInt(setter.Members, member, v))
                                   fail(line, u"bad value in set " + property.name);
                               bits |= static_cast<unsigned>(v);
                           }
                           setter.Set(bits);
                       },
                       [&](TNotifyEvent *event) {
                           if (!ident)
                               invalid();
                           *event = handler(ident->name, line);
                       },
                       [&](const auto &) { invalid(); },
                   },
                   entry);
    }

    // The method of that name that the root publishes.
    TNotifyEvent handler(const String &name, int line)
    {
        Entry entry = TPublisher::Find(*root, name);
        if (auto *method = std::get_if<TNotifyEvent>(&entry))
            return std::move(*method);
        fail(line, u"method " + name + u" not found");
    }

    TComponent *root;
    std::vector<TComponent *> created;
};

} // namespace

void ReadComponentText(std::u16string_view text, TComponent *root)
{
    Writer(root).apply(Parser(text).parseRoot());
}

void ReadComponentRes(const String &name, TComponent *root)
{
    String text;
    if (!LoadDesignResource(name, text))
        throw EResNotFound(u"Resource " + name + u" not found");
    ReadComponentText(text, root);
}
