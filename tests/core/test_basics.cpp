// The framework's strings and names.

#include "classes.h"
#include "printing.h"
#include "sysutils.h"

#include <doctest/doctest.h>
#include <string>

namespace probe {
// Lives in a namespace so that the ClassName case can show probe:: being left out of the name.
class TNamespaced : public TObject
{};
} // namespace probe

class TPlain : public TComponent
{
public:
    using TComponent::TComponent;
};

TEST_CASE("UTF-8 to String and back")
{
    struct Row
    {
        const char *name;
        std::string utf8;
        String text;
    };
    // The accented and Japanese narrow literals hold UTF-8 only while the compiler's execution
    // character set is UTF-8. The surrogate-pair row spells its bytes out instead: F0 9F 8E A8 is
    // U+1F3A8, two UTF-16 units in the String.
    const Row rows[] = {
        {"ASCII", "Form1", u"Form1"},
        {"two-byte", "Ursprünglich", u"Ursprünglich"},
        {"three-byte", "ＭＳ Ｐゴシック", u"ＭＳ Ｐゴシック"},
        {"beyond the BMP: a surrogate pair", "\xF0\x9F\x8E\xA8", u"\U0001F3A8"},
        {"empty", "", u""},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(Utf8ToString(row.utf8) == row.text);
        CHECK(StringToUtf8(row.text) == row.utf8);
    }
}

TEST_CASE("ill-formed UTF-8 becomes one U+FFFD per bad sequence")
{
    struct Row
    {
        const char *name;
        std::string utf8;
        String text;
    };
    // A bad sequence is replaced whole, not byte by byte: the four bytes F4 90 80 80 give a single
    // U+FFFD. The z after a \x escape ends it, where a letter from a to f would be read as a
    // further hex digit.
    const Row rows[] = {
        {"stray continuation byte", "a\x80z", u"a\uFFFDz"},
        {"invalid lead byte", "a\xFFz", u"a\uFFFDz"},
        {"cut short at the end", "a\xE3\x81", u"a\uFFFD"},
        {"cut short by ASCII", "\xE3\x81z", u"\uFFFDz"},
        {"overlong", "\xC0\xAF", u"\uFFFD"},
        {"an encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
        {"beyond Unicode", "\xF4\x90\x80\x80", u"\uFFFD"},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(Utf8ToString(row.utf8) == row.text);
    }
    // A lone surrogate in a String has no UTF-8 form either.
    CHECK(StringToUtf8(String{u'a', char16_t(0xD800), u'z'}) == "a\xEF\xBF\xBDz");
}

TEST_CASE("an Exception gives its message in UTF-8 as well")
{
    const Exception e(u"Die Farbe ist ungültig");
    CHECK(e.Message() == u"Die Farbe ist ungültig");
    // Wrapped in std::string so that the characters are compared and not two pointers.
    CHECK(std::string(e.what()) == "Die Farbe ist ungültig");
}

TEST_CASE("SameText ignores the case of ASCII letters only")
{
    CHECK(SameText(u"Button1Click", u"BUTTON1CLICK"));
    CHECK(SameText(u"", u""));
    CHECK_FALSE(SameText(u"Button1", u"Button2"));
    CHECK_FALSE(SameText(u"Button", u"Button1"));
    CHECK_FALSE(SameText(u"ü", u"Ü"));
    // Letters' neighbours in the code table are not letters.
    CHECK_FALSE(SameText(u"@", u"`"));
}

TEST_CASE("ClassName is the most derived class, without namespaces")
{
    TPlain plain(nullptr);
    // Asked through a base reference, so the name has to come from the object's dynamic type.
    const TComponent &asBase = plain;
    CHECK(asBase.ClassName() == u"TPlain");
    CHECK(probe::TNamespaced().ClassName() == u"TNamespaced");
}
