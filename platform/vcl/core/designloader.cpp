/*
 * Builds a form from its stored text in two stages. Parser turns the whole text into a tree of
 * Object and Property values, so a syntax error is thrown before the root is touched. Writer then
 * walks the tree from the top: it creates a component, gives it its parent and its field, writes
 * its properties through the entries that TPublisher::Find returns, and goes on to its children.
 * Tab orders and the Loaded calls wait until the whole tree has been applied. Line numbers are
 * kept in the tree so that errors in the second stage can name their place too.
 */
#include "vcl/core/designloader.h"

#include "vcl/classes.h"
#include "vcl/controls.h"
#include "vcl/core/backend.h"
#include "vcl/graphics.h"
#include "vcl/published.h"
#include "vcl/sysutils.h"

#include <limits>
#include <string>
#include <variant>
#include <vector>

namespace {

// A bare word such as clBlack or True. It has a type of its own because the variant must tell it
// from a quoted String with the same letters.
struct Ident
{
    String name;
};
using Set = std::vector<String>;
using Value = std::variant<int, Ident, String, Set>;

// One assignment as read. The name may be dotted, and the value keeps the form it had in the text,
// since its meaning depends on the property it is written to.
struct Property
{
    String name;
    Value value;
    int line;
};

// One object block. Properties and children keep the order of the text, which is the order in
// which they are applied.
struct Object
{
    String name;
    String className;
    int line;
    std::vector<Property> properties;
    std::vector<Object> children;
};

String NumberText(long long n)
{
    return Utf8ToString(std::to_string(n));
}

// Does not return, so callers need no return value or else branch after it.
[[noreturn]] void Fail(int line, const String &what)
{
    throw EReadError(u"Error reading the stored design, line " + NumberText(line) + u": " + what);
}

bool IsSpace(char16_t c)
{
    // 0xFEFF is the byte order mark; counting it as space lets a text begin with one.
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f' ||
           c == 0xFEFF;
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Names are ASCII as the framework writes them; letters beyond ASCII are
// taken as they come.
bool IsNameChar(char16_t c)
{
    // The dot belongs to a name, so Font.Style is read as one word and taken apart later by
    // Writer::Write. The last test keeps the byte order mark out of names.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || IsDigit(c) || c == u'_' ||
           c == u'.' || (c >= 0x80 && !IsSpace(c));
}

// Reads the notation into a tree of objects.
class Parser
{
public:
    // Holds a view only, so the text must outlive the parser.
    explicit Parser(std::u16string_view text) : FText(text) {}

    Object ParseRoot()
    {
        Object root = ParseObject(1);
        SkipSpace();
        // Only space may follow the root's end; a second object there is an error.
        if (FPos < FText.size())
            Fail(FLine, u"text after the last 'end'");
        return root;
    }

private:
    // Far deeper than any form nests its controls, and shallow enough for
    // the reader's and the writer's recursion on any thread's stack.
    static constexpr int MaxDepth = 64;

    // Reads one block from its word "object" to the matching "end", calling itself for nested
    // blocks.
    Object ParseObject(int depth)
    {
        ExpectWord(u"object");
        // The root is depth 1, so 64 levels pass and the 65th fails.
        if (depth > MaxDepth)
            Fail(FLine, u"objects nested deeper than " + NumberText(MaxDepth) + u" levels");
        Object object;
        // Taken before the name is read, as that may skip to a later line; errors then point at
        // the word "object".
        object.line = FLine;
        object.name = Word();
        Expect(u':');
        object.className = Word();
        for (;;) {
            // Either a keyword or a property name. Keywords are compared exactly, so "End" would
            // be read as a property name and fail for want of a '='.
            const String next = Word();
            if (next == u"end")
                return object;
            if (next == u"object") {
                // Puts the word back, because the nested call expects to read it itself. A word
                // holds no line break, so FLine stays right.
                FPos -= next.size();
                object.children.push_back(ParseObject(depth + 1));
                continue;
            }
            // The line of the name, even if the value starts on a later one.
            const int at = FLine;
            Expect(u'=');
            object.properties.push_back(Property{next, ParseValue(), at});
        }
    }

    Value ParseValue()
    {
        SkipSpace();
        // The first character settles the kind of value: '[' a set, a quote or '#' a string, '-'
        // or a digit a number, and the rest a name.
        const char16_t c = Peek();
        if (c == u'[') {
            ++FPos;
            Set set;
            SkipSpace();
            // The empty set needs its own test, since Word fails when there is no name to read.
            // For the same reason a comma just before the ']' is refused.
            if (Peek() == u']') {
                ++FPos;
                return set;
            }
            for (;;) {
                set.push_back(Word());
                SkipSpace();
                if (Peek() == u']') {
                    ++FPos;
                    return set;
                }
                Expect(u',');
            }
        }
        if (c == u'\'' || c == u'#')
            return ParseString();
        if (c == u'-' || IsDigit(c))
            return ParseInteger();
        return Ident{Word()};
    }

    // Quoted pieces ('' stands for a quote) and #code characters, joined.
    String ParseString()
    {
        // Pieces must touch: 'It''s'#33 gives It's! and a space after a piece ends the string.
        String result;
        for (;;) {
            const char16_t c = Peek();
            if (c == u'\'') {
                ++FPos;
                for (;;) {
                    // A string cannot run over a line break, so a forgotten quote is reported on
                    // its own line.
                    if (FPos >= FText.size() || FText[FPos] == u'\n')
                        Fail(FLine, u"unterminated string");
                    if (FText[FPos] == u'\'') {
                        // Looks one character ahead: two quotes together add one to the text, a
                        // single one closes the piece.
                        if (FPos + 1 < FText.size() && FText[FPos + 1] == u'\'') {
                            result += u'\'';
                            FPos += 2;
                            continue;
                        }
                        ++FPos;
                        break;
                    }
                    result += FText[FPos++];
                }
            } else if (c == u'#') {
                ++FPos;
                const std::size_t start = FPos;
                unsigned code = 0;
                while (FPos < FText.size() && IsDigit(FText[FPos])) {
                    // Stops adding digits once the code is too large, so it cannot overflow
                    // however many follow: #655360 stops at 65536 and is refused below.
                    if (code <= 0xFFFF)
                        code = code * 10 + (FText[FPos] - u'0');
                    ++FPos;
                }
                if (FPos == start || code > 0xFFFF)
                    Fail(FLine, u"bad character code");
                // The code is one UTF-16 unit; a character above 0xFFFF takes two codes, one for
                // each surrogate.
                result += static_cast<char16_t>(code);
            } else {
                return result;
            }
        }
    }

    int ParseInteger()
    {
        const bool negative = Peek() == u'-';
        if (negative)
            ++FPos;
        // Taken after the sign, so a '-' with no digit behind it is refused.
        const std::size_t start = FPos;
        long long n = 0;
        while (FPos < FText.size() && IsDigit(FText[FPos])) {
            if (n <= std::numeric_limits<int>::max())
                n = n * 10 + (FText[FPos] - u'0');
            ++FPos;
        }
        if (negative)
            n = -n;
        if (FPos == start || n > std::numeric_limits<int>::max() ||
            n < std::numeric_limits<int>::min())
            Fail(FLine, u"bad number");
        return static_cast<int>(n);
    }

    // A name, dotted for the property of a property.
    String Word()
    {
        // Space is skipped before the word but not after it. FPos therefore ends right behind the
        // word, which ParseObject relies on to step back, and FLine is still the word's line.
        SkipSpace();
        const std::size_t start = FPos;
        while (FPos < FText.size() && IsNameChar(FText[FPos]))
            ++FPos;
        if (FPos == start)
            Fail(FLine, u"a name was expected");
        return String(FText.substr(start, FPos - start));
    }

    void ExpectWord(std::u16string_view expected)
    {
        if (Word() != expected)
            Fail(FLine, u"'" + String(expected) + u"' was expected");
    }

    void Expect(char16_t c)
    {
        SkipSpace();
        if (Peek() != c)
            Fail(FLine, u"'" + String(1, c) + u"' was expected");
        ++FPos;
    }

    // Gives a null character at the end of the text. It matches nothing the parser looks for, so
    // callers get their usual error without a test of their own.
    char16_t Peek() const { return FPos < FText.size() ? FText[FPos] : u'\0'; }

    void SkipSpace()
    {
        while (FPos < FText.size() && IsSpace(FText[FPos])) {
            // The one place where lines are counted. That is enough, because names and strings
            // cannot contain a line break; a return and line feed together count once.
            if (FText[FPos] == u'\n')
                ++FLine;
            ++FPos;
        }
    }

    std::u16string_view FText;
    std::size_t FPos = 0;
    int FLine = 1;
};

// Names a design may give a number.
bool IntegerConstant(const String &name, int &value)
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
        // Case is ignored here, unlike in the keywords. Without a match, value is left as it was
        // and the caller reports the name.
        if (SameText(name, constant.Name)) {
            value = constant.Value;
            return true;
        }
    }
    return false;
}

// Looks a name up in the table that came with the property, ignoring case. It returns false rather
// than failing, so that enumerations and sets can word their own errors.
bool IdentToInt(TIdentMap map, const String &name, int &value)
{
    for (const TIdentMapEntry &entry : map) {
        if (SameText(name, entry.Name)) {
            value = entry.Value;
            return true;
        }
    }
    return false;
}

// Joins several lambdas into one object with all their call operators, so std::visit picks the one
// that fits the type the variant holds.
template <typename... Ts> struct Overloaded : Ts...
{
    using Ts::operator()...;
};
// Lets the lambda types, which cannot be written out, be deduced from the arguments.
template <typename... Ts> Overloaded(Ts...) -> Overloaded<Ts...>;

// Applies a design's objects and values to the components they describe.
class Writer
{
public:
    // Serves one design: the lists of created and deferred components are not emptied after Apply.
    explicit Writer(TComponent *root) : FRoot(root) {}

    void Apply(const Object &design)
    {
        const String rootClass = FRoot->ClassName();
        // Compared before anything is changed, and with exact case.
        if (design.className != rootClass)
            Fail(design.line,
                 u"the design is of class " + design.className + u", not " + rootClass);
        // Each parent puts its controls' tab order on screen once, at the
        // end, instead of at every control added.
        Defer(FRoot);
        ApplyTo(design, FRoot);
        for (TWinControl *parent : FDeferred)
            parent->EndTabOrderUpdate();
        // Loaded runs once all properties and events are in place, in order of creation, so a
        // container comes before what is nested in it; the root is last.
        for (TComponent *component : FCreated)
            component->Loaded();
        FRoot->Loaded();
    }

private:
    using Entry = TPublisher::Entry;

    void ApplyTo(const Object &design, TComponent *component)
    {
        // Properties go before children, so that a child's anchors are first measured against the
        // size its parent was given in the design.
        component->SetName(design.name);
        const bool control = dynamic_cast<TControl *>(component) != nullptr;
        for (const Property &property : design.properties) {
            // A component without a window has a place only in the designer.
            if (!control && (property.name == u"Left" || property.name == u"Top"))
                continue;
            Write(component, design.name, property);
        }
        for (const Object &child : design.children)
            ApplyTo(child, Create(child, component));
    }

    TComponent *Create(const Object &design, TComponent *container)
    {
        // Makes a component and ties it in before its properties are written. The container
        // decides the parent, but the owner is the root at any depth.
        const TComponentFactory factory = FindClass(design.className);
        if (!factory)
            Fail(design.line, u"class " + design.className + u" not found");
        TComponent *component = factory(FRoot);
        FCreated.push_back(component);
        // Must come before the component gets children, as each one added would otherwise sort the
        // tab order again.
        Defer(component);
        // A parent is set only when a control is nested in a window control; other components are
        // just owned.
        if (auto *control = dynamic_cast<TControl *>(component)) {
            if (auto *parent = dynamic_cast<TWinControl *>(container))
                control->SetParent(parent);
        }
        // A name the root does not publish as a field is no error. A field that refuses the
        // component is, because its type does not fit.
        const Entry field = TPublisher::Find(*FRoot, design.name);
        if (const auto *set = std::get_if<TPublisher::FieldSetter>(&field);
            set && !(*set)(component))
            Fail(design.line, u"field " + design.name + u" cannot hold a " + design.className);
        return component;
    }

    // Follows a dotted name to the object that has the last part. For Font.Style on Label1, the
    // first step finds Font, makes it the target and leaves the path "Style"; the error text then
    // reads "Label1.Font has no property Style" if that is missing.
    void Write(TPersistent *target, const String &owner, const Property &property)
    {
        std::u16string_view path(property.name);
        String shown = owner;
        for (std::size_t dot = path.find(u'.'); dot != path.npos; dot = path.find(u'.')) {
            const std::u16string_view step = path.substr(0, dot);
            const Entry entry = TPublisher::Find(*target, step);
            // Two different errors: the name is unknown, or it is known but is not an object with
            // properties of its own.
            if (std::holds_alternative<std::monostate>(entry))
                Fail(property.line, shown + u" has no property " + String(step));
            const auto *object = std::get_if<TPersistent *>(&entry);
            if (!object)
                Fail(property.line, shown + u"." + String(step) + u" has no properties");
            target = *object;
            shown.append(u".").append(step);
            path.remove_prefix(dot + 1);
        }
        const Entry entry = TPublisher::Find(*target, path);
        if (std::holds_alternative<std::monostate>(entry))
            Fail(property.line, shown + u" has no property " + String(path));
        Assign(entry, owner, property);
    }

    // The kind of entry decides which kinds of value are accepted, so the same word can be a
    // colour, a truth value, an enumeration value or a method name.
    void Assign(const Entry &entry, const String &owner, const Property &property)
    {
        const int line = property.line;
        const Value &value = property.value;
        // It throws whenever it is called, so the code behind a call may use ident or text without
        // testing for null again.
        const auto invalid = [&]() -> void {
            Fail(line, u"invalid value for " + owner + u"." + property.name);
        };
        const Ident *ident = std::get_if<Ident>(&value);
        // The last lambda takes the kinds of entry that no value can be written to, such as a
        // whole object like Font or a method.
        std::visit(Overloaded{
                       [&](const std::function<void(int)> &set) {
                           // A number is taken as it is; a name must be one of IntegerConstant's.
                           if (const int *n = std::get_if<int>(&value))
                               return set(*n);
                           if (std::holds_alternative<Set>(value))
                               Fail(line, property.name + u" is not a set");
                           int constant = 0;
                           if (!ident)
                               invalid();
                           if (!IntegerConstant(ident->name, constant))
                               Fail(line, u"unknown name " + ident->name);
                           set(constant);
                       },
                       [&](const std::function<void(bool)> &set) {
                           if (!ident)
                               invalid();
                           if (SameText(ident->name, u"True"))
                               return set(true);
                           if (SameText(ident->name, u"False"))
                               return set(false);
                           Fail(line, ident->name + u" is neither True nor False");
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
                           if (!IdentToInt(setter.Values, ident->name, v))
                               Fail(line, ident->name + u" is not a value of " + property.name);
                           setter.Set(v);
                       },
                       [&](const TPublisher::SetSetter &setter) {
                           const Set *members = std::get_if<Set>(&value);
                           if (!members)
                               Fail(line, u"a set was expected for " + property.name);
                           // The table's values are combined as they stand, so members of value 1
                           // and 4 give 5. A member named twice changes nothing, and an empty set
                           // writes 0.
                           unsigned bits = 0;
                           for (const String &member : *members) {
                               int v = 0;
                               if (!IdentToInt(setter.Members, member, v))
                                   Fail(line, u"bad value in set " + property.name);
                               bits |= static_cast<unsigned>(v);
                           }
                           setter.Set(bits);
                       },
                       [&](TNotifyEvent *event) {
                           if (!ident)
                               invalid();
                           *event = Handler(ident->name, line);
                       },
                       [&](const auto &) { invalid(); },
                   },
                   entry);
    }

    // The method of that name that the root publishes.
    TNotifyEvent Handler(const String &name, int line)
    {
        // Not const, so the method can be moved out of it instead of copied.
        Entry entry = TPublisher::Find(*FRoot, name);
        if (auto *method = std::get_if<TNotifyEvent>(&entry))
            return std::move(*method);
        Fail(line, u"method " + name + u" not found");
    }

    // Holds back the tab order of a window control and notes it for the end of Apply; other
    // components are passed over.
    void Defer(TComponent *component)
    {
        if (auto *parent = dynamic_cast<TWinControl *>(component)) {
            parent->BeginTabOrderUpdate();
            FDeferred.push_back(parent);
        }
    }

    // The root and the components listed below are not owned by the writer; the created ones
    // belong to the root.
    TComponent *FRoot;
    std::vector<TComponent *> FCreated;
    std::vector<TWinControl *> FDeferred;
};

} // namespace

void ReadComponentText(std::u16string_view text, TComponent *root)
{
    // ParseRoot finishes before Apply begins, and the tree lives until Apply returns.
    Writer(root).Apply(Parser(text).ParseRoot());
}

void ReadComponentRes(const String &name, TComponent *root)
{
    String text;
    if (!LoadDesignResource(name, text))
        throw EResNotFound(u"Resource " + name + u" not found");
    ReadComponentText(text, root);
}
