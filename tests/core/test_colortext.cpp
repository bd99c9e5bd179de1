// Colours as text: what a user types, pastes or drops into the dialog.

#include "printing.h"
#include "vcl/core/colortext.h"

#include <doctest/doctest.h>
#include <optional>

// The number of hex digits decides. Six will do with or without a prefix, three only after one,
// and each of the three is doubled, so #abc is AA BB CC while a bare abc is nothing. ReadHexDigits
// takes any count from one to eight, so ParseColorText has to turn down the other lengths itself.
TEST_CASE("a colour as typed, pasted or dropped")
{
    struct Row
    {
        const char *name;
        std::u16string_view text;
        // Given as channels and not as a TColor, whose low byte is red, so that red and blue
        // changing places would show.
        std::optional<TRgb> expected; // none: the text is no colour
    };
    // Fractions round to the nearest: 78% of 255 is 198.9, so 0xC7. Numbers past the ends are
    // clamped: 300 gives 0xFF and -5 gives 0. A hue is taken round the circle: -240 becomes 120,
    // pure green, and at 25% lightness its channel is 127.5, rounded up to 0x80. For hsl(355, 85%,
    // 42%) the channels lie 0.357 either side of 0.42: red is 0.777 or 0xC6, green 0.063 or 0x10,
    // and blue, 5/60 of the way up, 0.1225 or 0x1F. Digits count as characters: those outside the
    // basic plane take two code units each, yet four of them and AB make six.
    const Row rows[] = {
        {"six digits", u"#FF8000", TRgb{0xFF, 0x80, 0x00}},
        {"red first", u"#123456", TRgb{0x12, 0x34, 0x56}},
        {"lower case", u"#abcdef", TRgb{0xAB, 0xCD, 0xEF}},
        {"mixed case", u"#c8A0fF", TRgb{0xC8, 0xA0, 0xFF}},
        {"six digits alone", u"336699", TRgb{0x33, 0x66, 0x99}},
        {"$ prefix", u"$0A0B0C", TRgb{0x0A, 0x0B, 0x0C}},
        {"0x prefix", u"0x112233", TRgb{0x11, 0x22, 0x33}},
        {"0X prefix", u"0X112233", TRgb{0x11, 0x22, 0x33}},
        {"three digits after #", u"#abc", TRgb{0xAA, 0xBB, 0xCC}},
        {"three digits after 0x", u"0xF00", TRgb{0xFF, 0x00, 0x00}},
        {"blanks round it", u" \t#FF8001 ", TRgb{0xFF, 0x80, 0x01}},
        {"a line end after it", u"#FF8002\r\n", TRgb{0xFF, 0x80, 0x02}},
        {"non-breaking spaces round it", u"\u00A0#FF8003\u00A0", TRgb{0xFF, 0x80, 0x03}},
        {"an ideographic space", u"\u3000#FF8004", TRgb{0xFF, 0x80, 0x04}},
        {"rgb()", u"rgb(200, 16, 32)", TRgb{0xC8, 0x10, 0x20}},
        {"rgb() in per cent", u"rgb(78%, 6%, 13%)", TRgb{0xC7, 0x0F, 0x21}},
        {"rgb() with blanks for commas", u"rgb(200 16 32)", TRgb{0xC8, 0x10, 0x20}},
        {"rgb() in capitals, blanks inside", u"  RGB( 200 ,16 , 32 ) ", TRgb{0xC8, 0x10, 0x20}},
        {"rgb() past the ends", u"rgb(300, -5, 32.4)", TRgb{0xFF, 0x00, 0x20}},
        {"hsl()", u"hsl(355, 85%, 42%)", TRgb{0xC6, 0x10, 0x1F}},
        {"hsl() in degrees", u"hsl(120deg, 100%, 50%)", TRgb{0x00, 0xFF, 0x00}},
        {"hsl() with a hue past a turn", u"hsl(-240, 100%, 25%)", TRgb{0x00, 0x80, 0x00}},
        {"hsl() grey", u"hsl(0, 0%, 50%)", TRgb{0x80, 0x80, 0x80}},
        {"a CSS name", u"red", TRgb{0xFF, 0x00, 0x00}},
        {"CSS green, not X11's", u"green", TRgb{0x00, 0x80, 0x00}},
        {"the newest name", u"RebeccaPurple", TRgb{0x66, 0x33, 0x99}},
        {"the last name", u"yellowgreen", TRgb{0x9A, 0xCD, 0x32}},
        {"Arabic-Indic digits", u"#\u0662\u0662\u0662\u0662\u0662\u0662", TRgb{0x22, 0x22, 0x22}},
        {"Devanagari digits in rgb()", u"rgb(\u0968\u0966\u0966, 16, 32)", TRgb{0xC8, 0x10, 0x20}},
        {"full-width forms", u"\uFF03\uFF23\uFF18\uFF11\uFF10\uFF12\uFF10", TRgb{0xC8, 0x10, 0x20}},
        {"full-width digits", u"#\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16", TRgb{0x12, 0x34, 0x56}},
        {"digits outside the basic plane", u"#\U0001D7CE\U0001D7CF\U0001D7D0\U0001D7D1AB",
         TRgb{0x01, 0x23, 0xAB}},
        {"three digits alone", u"abc", std::nullopt},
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
        {"blanks alone", u"   ", std::nullopt},
        {"nothing", u"", std::nullopt},
        {"no opaque colour", u"transparent", std::nullopt},
        {"no such name", u"reddish", std::nullopt},
        {"a name with a blank", u"dark red", std::nullopt},
        {"rgb() with two parts", u"rgb(200, 16)", std::nullopt},
        {"rgb() with four parts", u"rgb(200, 16, 32, 1)", std::nullopt},
        {"rgba()", u"rgba(200, 16, 32, 1)", std::nullopt},
        {"per cent and numbers mixed", u"rgb(78%, 16, 32)", std::nullopt},
        {"an empty part", u"rgb(200,,32)", std::nullopt},
        {"no closing bracket", u"rgb(200, 16, 32", std::nullopt},
        {"text after it", u"rgb(200, 16, 32) x", std::nullopt},
        {"a part that is no number", u"rgb(200, 1x, 32)", std::nullopt},
        {"hsl() saturation without %", u"hsl(355, 85, 42%)", std::nullopt},
        {"hsl() hue in per cent", u"hsl(50%, 85%, 42%)", std::nullopt},
        {"letters of another script", u"\u0623\u062D\u0645\u0631", std::nullopt},
        {"a lone surrogate", u"#C8102\xD835", std::nullopt},
    };
    for (const Row &row : rows) {
        INFO(doctest::String(row.name));
        const std::optional<TColor> color = ParseColorText(row.text);
        // REQUIRE ends the test case at the first mismatch, so below this line color and expected
        // are either both set or both empty, and one test covers both dereferences.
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
        // Tells apart texts with the same value: #000001 and #1 both give 1, but with counts of 6
        // and 1.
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
        // Stops here if nothing was read, because the checks below dereference hex.
        REQUIRE(hex);
        CHECK(hex->value == row.value);
        CHECK(hex->count == row.count);
        CHECK(hex->prefixed == row.prefixed);
    }
    // Eight digits fill the 32 bits of value; a ninth makes the whole text fail, and nothing is
    // cut off.
    CHECK_FALSE(ReadHexDigits(u"123456789"));
    // The prefix is taken as a whole, so its 0 is not read as a digit when none follows.
    CHECK_FALSE(ReadHexDigits(u"0x"));
}

TEST_CASE("blanks round a text")
{
    // The line and paragraph separators and the vertical tab count as blanks too. Only the ends
    // are trimmed; the blank between a and b stays.
    CHECK(TrimBlanks(u"\u2028 a b \u2029\v") == u"a b");
    CHECK(TrimBlanks(u"\u200B#abc") == u"\u200B#abc"); // a zero-width space is no blank
    CHECK(TrimBlanks(u"") == u"");
}

TEST_CASE("a colour's hex form reads back as the colour")
{
    // As a number this colour is 0x0FAB12, with red in the low byte. The text has red first, so
    // the number's own hex digits would give the wrong order.
    CHECK(HexColorText(PackRgb(TRgb{0x12, 0xAB, 0x0F})) == u"#12AB0F");
    // The zeros in front must be written out: ParseColorText would refuse a short form such as #0.
    CHECK(HexColorText(clBlack) == u"#000000");
    // The channels 1, 2, 3 need a zero each, #010203, or the digits would no longer fall into
    // pairs.
    for (const TColor color : {clWhite, PackRgb(TRgb{1, 2, 3}), PackRgb(TRgb{0xFE, 0x80, 0})})
        CHECK(ParseColorText(HexColorText(color)) == color);
}
