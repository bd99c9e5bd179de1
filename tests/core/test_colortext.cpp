// Colours as text: what a user types or pastes into the dialog's hex field.

#include "printing.h"
#include "vcl/core/colortext.h"

#include <doctest/doctest.h>
#include <optional>

TEST_CASE("a hex colour as typed or pasted")
{
    struct Row
    {
        const char *name;
        std::u16string_view text;
        std::optional<TRgb> expected; // none: the text is no colour
    };
    const Row rows[] = {
        {"six digits", u"#FF8000", TRgb{0xFF, 0x80, 0x00}},
        {"red first", u"#123456", TRgb{0x12, 0x34, 0x56}},
        {"lower case", u"#abcdef", TRgb{0xAB, 0xCD, 0xEF}},
        {"six digits alone", u"336699", TRgb{0x33, 0x66, 0x99}},
        {"$ prefix", u"$0A0B0C", TRgb{0x0A, 0x0B, 0x0C}},
        {"0x prefix", u"0x112233", TRgb{0x11, 0x22, 0x33}},
        {"0X prefix", u"0X112233", TRgb{0x11, 0x22, 0x33}},
        {"three digits after #", u"#abc", TRgb{0xAA, 0xBB, 0xCC}},
        {"three digits after 0x", u"0xF00", TRgb{0xFF, 0x00, 0x00}},
        {"three digits alone", u"abc", std::nullopt},
        {"blanks round it", u" \t#FF8001 ", TRgb{0xFF, 0x80, 0x01}},
        {"a line end after it", u"#FF8002\r\n", TRgb{0xFF, 0x80, 0x02}},
        {"non-breaking spaces round it", u"\u00A0#FF8003\u00A0", TRgb{0xFF, 0x80, 0x03}},
        {"an ideographic space", u"\u3000#FF8004", TRgb{0xFF, 0x80, 0x04}},
        {"a blank inside", u"#FF 8000", std::nullopt},
        {"a blank after the prefix", u"# FF8000", std::nullopt},
        {"half a colour", u"#12", std::nullopt},
        {"four digits", u"#1234", std::nullopt},
        {"five digits", u"#12345", std::nullopt},
        {"seven digits", u"#1234567", std::nullopt},
        {"eight digits", u"#12345678", std::nullopt},
        {"not hex", u"#12345G", std::nullopt},
        {"a prefix alone", u"#", std::nullopt},
        {"two prefixes", u"##123456", std::nullopt},
        {"a sign", u"-123456", std::nullopt},
        {"fullwidth digits", u"#\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", std::nullopt},
        {"blanks alone", u"   ", std::nullopt},
        {"nothing", u"", std::nullopt},
    };
    for (const Row &row : rows) {
        INFO(doctest::String(row.name));
        const std::optional<TColor> color = ParseHexColor(row.text);
        REQUIRE(color.has_value() == row.expected.has_value());
        if (color)
            CHECK(UnpackRgb(*color) == *row.expected);
    }
}

TEST_CASE("hex digits with their count and prefix")
{
    struct Row
    {
        const char *name;
        std::u16string_view text;
        std::uint32_t value;
        std::size_t count;
        bool prefixed;
    };
    const Row rows[] = {
        {"one digit", u"F", 0xF, 1, false},
        {"eight digits", u"FFFFFFFF", 0xFFFFFFFF, 8, false},
        {"leading zeros count", u"#000001", 1, 6, true},
        {"0x", u" 0x1A ", 0x1A, 2, true},
        {"$", u"$ab", 0xAB, 2, true},
    };
    for (const Row &row : rows) {
        INFO(doctest::String(row.name));
        const auto hex = ReadHexDigits(row.text);
        REQUIRE(hex);
        CHECK(hex->value == row.value);
        CHECK(hex->count == row.count);
        CHECK(hex->prefixed == row.prefixed);
    }
    CHECK_FALSE(ReadHexDigits(u"123456789"));
    CHECK_FALSE(ReadHexDigits(u"0x"));
}

TEST_CASE("blanks round a text")
{
    CHECK(TrimBlanks(u"\u2028 a b \u2029\v") == u"a b");
    CHECK(TrimBlanks(u"\u200B#abc") == u"\u200B#abc"); // a zero-width space is no blank
    CHECK(TrimBlanks(u"") == u"");
}

TEST_CASE("a colour's hex form reads back as the colour")
{
    CHECK(HexColorText(PackRgb(TRgb{0x12, 0xAB, 0x0F})) == u"#12AB0F");
    CHECK(HexColorText(clBlack) == u"#000000");
    for (const TColor color : {clWhite, PackRgb(TRgb{1, 2, 3}), PackRgb(TRgb{0xFE, 0x80, 0})})
        CHECK(ParseHexColor(HexColorText(color)) == color);
}
