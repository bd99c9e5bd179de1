// Colours as users type, paste or drop them.

#include "printing.h"
#include "vcl/core/colortext.h"

#include <doctest/doctest.h>

namespace {

constexpr std::uint32_t None = 0xFFFFFFFF;

} // namespace

TEST_CASE("reading a colour from text")
{
    struct Row
    {
        const char *name;
        std::u16string_view text;
        std::uint32_t expected; // None: the text is no colour
    };
    const Row rows[] = {
        {"#rrggbb", u"#C81020", 0xC81020},
        {"lower case", u"#c81020", 0xC81020},
        {"mixed case", u"#c8A0fF", 0xC8A0FF},
        {"six digits without #", u"336699", 0x336699},
        {"$ prefix", u"$0A0B0C", 0x0A0B0C},
        {"0x prefix", u"0X112233", 0x112233},
        {"#rgb", u"#abc", 0xAABBCC},
        {"blanks and a line end round it", u" \t#FF8001\r\n", 0xFF8001},
        {"rgb()", u"rgb(200, 16, 32)", 0xC81020},
        {"rgb() in per cent", u"rgb(78%, 6%, 13%)", 0xC70F21},
        {"rgb() with blanks for commas", u"rgb(200 16 32)", 0xC81020},
        {"rgb() in capitals, blanks inside", u"  RGB( 200 ,16 , 32 ) ", 0xC81020},
        {"rgb() past the ends", u"rgb(300, -5, 32.4)", 0xFF0020},
        {"hsl()", u"hsl(355, 85%, 42%)", 0xC6101F},
        {"hsl() in degrees", u"hsl(120deg, 100%, 50%)", 0x00FF00},
        {"hsl() with a hue past a turn", u"hsl(-240, 100%, 25%)", 0x008000},
        {"hsl() grey", u"hsl(0, 0%, 50%)", 0x808080},
        {"a CSS name", u"red", 0xFF0000},
        {"CSS green, not X11's", u"green", 0x008000},
        {"the newest name", u"RebeccaPurple", 0x663399},
        {"the last name", u"yellowgreen", 0x9ACD32},
        {"Arabic-Indic digits", u"#\u0662\u0662\u0662\u0662\u0662\u0662", 0x222222},
        {"Devanagari digits in rgb()", u"rgb(\u0968\u0966\u0966, 16, 32)", 0xC81020},
        {"full-width forms", u"\uFF03\uFF23\uFF18\uFF11\uFF10\uFF12\uFF10", 0xC81020},
        {"ideographic blanks round it", u"\u3000#C81020\u3000", 0xC81020},
        {"digits outside the basic plane", u"#\U0001D7CE\U0001D7CF\U0001D7D0\U0001D7D1AB",
         0x0123AB},

        {"nothing", u"", None},
        {"blanks alone", u"   ", None},
        {"half a colour", u"#12", None},
        {"four digits", u"#1234", None},
        {"seven digits", u"#C810200", None},
        {"three digits without prefix", u"abc", None},
        {"not hex", u"#12345G", None},
        {"a prefix alone", u"#", None},
        {"blank inside the digits", u"#12 3456", None},
        {"no opaque colour", u"transparent", None},
        {"no such name", u"reddish", None},
        {"a name with a blank", u"dark red", None},
        {"rgb() with two parts", u"rgb(200, 16)", None},
        {"rgb() with four parts", u"rgb(200, 16, 32, 1)", None},
        {"rgba()", u"rgba(200, 16, 32, 1)", None},
        {"per cent and numbers mixed", u"rgb(78%, 16, 32)", None},
        {"an empty part", u"rgb(200,,32)", None},
        {"no closing bracket", u"rgb(200, 16, 32", None},
        {"text after it", u"rgb(200, 16, 32) x", None},
        {"a part that is no number", u"rgb(200, 1x, 32)", None},
        {"hsl() saturation without %", u"hsl(355, 85, 42%)", None},
        {"hsl() hue in per cent", u"hsl(50%, 85%, 42%)", None},
        {"letters of another script", u"\u0623\u062D\u0645\u0631", None},
        {"a lone surrogate", u"#C8102\xD835", None},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        const auto parsed = ParseColorText(row.text);
        CHECK(parsed.value_or(None) == row.expected);
    }
}

TEST_CASE("writing a colour as text gives #RRGGBB, which reads back")
{
    for (const std::uint32_t rgb : {0x000000u, 0x0A0B0Cu, 0xC81020u, 0xFFFFFFu}) {
        CAPTURE(rgb);
        CHECK(ColorText(rgb).size() == 7);
        CHECK(ParseColorText(ColorText(rgb)) == rgb);
    }
    CHECK(ColorText(0xABCDEF) == u"#ABCDEF");
}
