// Colours as text: what a user types, pastes or drops into the dialog.

#include "printing.h"
#include "vcl/core/colortext.h"

#include <doctest/doctest.h>
#include <optional>
#include <string>

// Feeds ParseColorText one text per row. A row either names the three parts the text must give or,
// with nullopt, says that the text must be refused, so the limits of the accepted syntax are fixed
// from both sides.
TEST_CASE("a colour as typed, pasted or dropped")
{
    struct Row
    {
        const char *name;
        // An owning string, because some rows join literals with long runs of digits or blanks at
        // run time. A view into such a temporary would dangle once the table is built.
        std::u16string text;
        // Compared as parts, red first, so a mix-up of the byte order in TColor shows up as
        // swapped parts.
        std::optional<TRgb> expected; // none: the text is no colour
    };
    // Parts round to the nearest and clamp to 0..255: 78% of 255 is 198.9, so 199 or C7, while 300
    // gives FF and -5 gives 00. A hue wraps at a full turn, so -240 is 120 degrees. The 401-digit
    // hues exceed the range of a double, so they pass only if the hue is reduced without
    // overflowing: 10^400 is 280 degrees, AA00FF. In radians such a number is refused. "#FF8000"
    // is 7 units, so the two padded rows are 4096 units, accepted, and 4097, refused.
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
        {"hsl() in turns", u"hsl(0.5turn, 100%, 50%)", TRgb{0x00, 0xFF, 0xFF}},
        {"hsl() in grads", u"hsl(200grad, 100%, 50%)", TRgb{0x00, 0xFF, 0xFF}},
        {"hsl() in radians", u"hsl(3.14159265rad, 100%, 50%)", TRgb{0x00, 0xFF, 0xFF}},
        {"hsl() in negative radians", u"hsl(-1.5707963rad, 100%, 50%)", TRgb{0x80, 0x00, 0xFF}},
        {"hsl() in negative turns", u"hsl(-0.25turn, 100%, 50%)", TRgb{0x80, 0x00, 0xFF}},
        // 10^n is 280 degrees past whole turns for every n >= 3, 0 grads for n >= 4.
        {"hsl() with a hue of hundreds of digits",
         u"hsl(1" + std::u16string(400, u'0') + u", 100%, 50%)", TRgb{0xAA, 0x00, 0xFF}},
        {"hsl() with a negative hue of hundreds of digits",
         u"hsl(-1" + std::u16string(400, u'0') + u"deg, 100%, 50%)", TRgb{0xAA, 0xFF, 0x00}},
        {"hsl() with hundreds of digits in grads",
         u"hsl(1" + std::u16string(400, u'0') + u"grad, 100%, 50%)", TRgb{0xFF, 0x00, 0x00}},
        {"hsl() with hundreds of digits in turns",
         u"hsl(1" + std::u16string(400, u'0') + u".25turn, 100%, 50%)", TRgb{0x80, 0xFF, 0x00}},
        {"hsl() with a hue of hundreds of fraction digits",
         u"hsl(120." + std::u16string(400, u'4') + u", 100%, 50%)", TRgb{0x00, 0xFF, 0x02}},
        {"rgb() with hundreds of digits", u"rgb(1" + std::u16string(400, u'0') + u", 0, 0)",
         TRgb{0xFF, 0x00, 0x00}},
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
        {"hsl() hue in an unknown unit", u"hsl(50px, 85%, 42%)", std::nullopt},
        {"hsl() hue of too many radians", u"hsl(1" + std::u16string(400, u'0') + u"rad, 100%, 50%)",
         std::nullopt},
        {"hsl() saturation in degrees", u"hsl(50, 85deg, 42%)", std::nullopt},
        {"blanks up to the longest colour text", u"#FF8000" + std::u16string(4096 - 7, u' '),
         TRgb{0xFF, 0x80, 0x00}},
        {"longer than any colour text", u"#FF8000" + std::u16string(4096 - 6, u' '), std::nullopt},
        {"rgb() in degrees", u"rgb(200deg, 16, 32)", std::nullopt},
        {"rgb() in turns", u"rgb(200, 16turn, 32)", std::nullopt},
        {"rgb() in grads", u"rgb(200, 16, 32grad)", std::nullopt},
        {"rgb() in radians", u"rgb(200rad, 16rad, 32rad)", std::nullopt},
        {"rgb() in per cent and degrees", u"rgb(50%, 6%, 13deg)", std::nullopt},
        {"letters of another script", u"\u0623\u062D\u0645\u0631", std::nullopt},
        {"a lone surrogate", u"#C8102\xD835", std::nullopt},
    };
    for (const Row &row : rows) {
        // Names the row in a failure report, since the checks below are shared by the whole table.
        INFO(doctest::String(row.name));
        const std::optional<TColor> color = ParseColorText(row.text);
        // Must come before the comparison of parts and must be a REQUIRE: it stops the case on a
        // mismatch, so that *row.expected is never read from an empty optional. The rows after a
        // mismatch then do not run.
        REQUIRE(color.has_value() == row.expected.has_value());
        // By now both optionals are filled or both are empty. The empty pair is a refused text,
        // which has no parts left to compare.
        if (color)
            CHECK(UnpackRgb(*color) == *row.expected);
    }
}

// Besides the value, ReadHexDigits reports how many digits it read and whether a prefix stood
// before them. The value alone could not tell "#000001" from "1", nor "#abc", which is a colour,
// from "abc", which is not.
TEST_CASE("hex digits with their count and prefix")
{
    struct Row
    {
        const char *name;
        // A view is enough here, as the rows are plain literals that last as long as the program.
        std::u16string_view text;
        std::uint32_t value;
        // Digits without the prefix and the blanks: " 0x1A " counts 2.
        std::size_t count;
        bool prefixed;
    };
    // Eight digits are the most that fit the 32-bit value, and FFFFFFFF fills it to the last bit.
    // One digit is enough for this function, though "#12" is no colour to ParseColorText.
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
        // Guards the dereferences below, since a refused text gives an empty result.
        REQUIRE(hex);
        CHECK(hex->value == row.value);
        CHECK(hex->count == row.count);
        CHECK(hex->prefixed == row.prefixed);
    }
    // Nine digits are refused rather than cut down to 32 bits, even though a shorter number with
    // the same leading digits would be accepted.
    CHECK_FALSE(ReadHexDigits(u"123456789"));
    // A prefix needs at least one digit after it; the text is not read as zero.
    CHECK_FALSE(ReadHexDigits(u"0x"));
}

TEST_CASE("blanks round a text")
{
    // The line separator U+2028, the paragraph separator U+2029 and the vertical tab count as
    // blanks at the ends, while the blank between a and b stays.
    CHECK(TrimBlanks(u"\u2028 a b \u2029\v") == u"a b");
    CHECK(TrimBlanks(u"\u200B#abc") == u"\u200B#abc"); // a zero-width space is no blank
    // The empty text has no end to trim and must come back empty.
    CHECK(TrimBlanks(u"") == u"");
}

// The text form has to be one that ParseColorText accepts, so this case ties the two functions
// together. A change to either format alone breaks it.
TEST_CASE("a colour's hex form reads back as the colour")
{
    // Upper case, red first and two digits for each part: 0x0F is written 0F, with its zero.
    CHECK(HexColorText(PackRgb(TRgb{0x12, 0xAB, 0x0F})) == u"#12AB0F");
    CHECK(HexColorText(clBlack) == u"#000000");
    // The colour 1, 2, 3 must be written #010203; without the padding it would be #123, which
    // reads back as 11 22 33. A text that was refused would give an empty optional, which is
    // unequal to any colour, so the check covers that failure too.
    for (const TColor color : {clWhite, PackRgb(TRgb{1, 2, 3}), PackRgb(TRgb{0xFE, 0x80, 0})})
        CHECK(ParseColorText(HexColorText(color)) == color);
}

// Relies on the digits zero to nine of a row being ten consecutive code points, so the code point
// of the zero is enough to describe a row. Letters for A to F play no part here.
TEST_CASE("the digits of every script that has decimal digits")
{
    struct Row
    {
        const char *script;
        // A char32_t, as many of these zeros lie above U+FFFF and do not fit one UTF-16 unit.
        char32_t zero;
    };
    // The zeros do not have to lie on a multiple of 16. The mathematical rows follow each other
    // ten apart: bold runs from 1D7CE to 1D7D7, and the double-struck zero is 1D7D8. A range that
    // is one too long or a value taken from the low four bits would therefore give wrong digits
    // here. To support a further script, add its zero to this table.
    const Row rows[] = {
        {"ASCII", 0x30},
        {"Arabic-Indic", 0x660},
        {"Extended Arabic-Indic (Persian, Urdu)", 0x6F0},
        {"NKo", 0x7C0},
        {"Devanagari", 0x966},
        {"Bengali", 0x9E6},
        {"Gurmukhi", 0xA66},
        {"Gujarati", 0xAE6},
        {"Oriya", 0xB66},
        {"Tamil", 0xBE6},
        {"Telugu", 0xC66},
        {"Kannada", 0xCE6},
        {"Malayalam", 0xD66},
        {"Sinhala Lith", 0xDE6},
        {"Thai", 0xE50},
        {"Lao", 0xED0},
        {"Tibetan", 0xF20},
        {"Myanmar", 0x1040},
        {"Myanmar Shan", 0x1090},
        {"Khmer", 0x17E0},
        {"Mongolian", 0x1810},
        {"Limbu", 0x1946},
        {"New Tai Lue", 0x19D0},
        {"Tai Tham Hora", 0x1A80},
        {"Tai Tham Tham", 0x1A90},
        {"Balinese", 0x1B50},
        {"Sundanese", 0x1BB0},
        {"Lepcha", 0x1C40},
        {"Ol Chiki", 0x1C50},
        {"Vai", 0xA620},
        {"Saurashtra", 0xA8D0},
        {"Kayah Li", 0xA900},
        {"Javanese", 0xA9D0},
        {"Myanmar Tai Laing", 0xA9F0},
        {"Cham", 0xAA50},
        {"Meetei Mayek", 0xABF0},
        {"full-width", 0xFF10},
        {"Osmanya", 0x104A0},
        {"Hanifi Rohingya", 0x10D30},
        {"Brahmi", 0x11066},
        {"Sora Sompeng", 0x110F0},
        {"Chakma", 0x11136},
        {"Sharada", 0x111D0},
        {"Khudawadi", 0x112F0},
        {"Newa", 0x11450},
        {"Tirhuta", 0x114D0},
        {"Modi", 0x11650},
        {"Takri", 0x116C0},
        {"Ahom", 0x11730},
        {"Warang Citi", 0x118E0},
        {"Dives Akuru", 0x11950},
        {"Bhaiksuki", 0x11C50},
        {"Masaram Gondi", 0x11D50},
        {"Gunjala Gondi", 0x11DA0},
        {"Kawi", 0x11F50},
        {"Mro", 0x16A60},
        {"Tangsa", 0x16AC0},
        {"Pahawh Hmong", 0x16B50},
        {"mathematical bold", 0x1D7CE},
        {"mathematical double-struck", 0x1D7D8},
        {"mathematical sans-serif", 0x1D7E2},
        {"mathematical sans-serif bold", 0x1D7EC},
        {"mathematical monospace", 0x1D7F6},
        {"Nyiakeng Puachue Hmong", 0x1E140},
        {"Wancho", 0x1E2F0},
        {"Nag Mundari", 0x1E4F0},
        {"Adlam", 0x1E950},
        {"segmented", 0x1FBF0},
    };
    // Builds "#" and the six digits from first to first + 5 in the script that starts at zero. For
    // first = 4 these are 4 to 9, so first must not exceed 4, or the text runs past the script's
    // nine.
    const auto digits = [](char32_t zero, int first) {
        std::u16string text = u"#";
        for (int d = first; d < first + 6; ++d) {
            const char32_t c = zero + char32_t(d);
            // Code points below 0x10000 are one UTF-16 unit. The others must be split into a
            // surrogate pair, or the cast to char16_t would cut off their top bits.
            if (c < 0x10000) {
                text += char16_t(c);
            } else {
                // The offset above 0x10000 has 20 bits, and the upper ten go into the lead
                // surrogate. For U+1D7CE the offset is D7CE, which shifted by 10 is 35, so the
                // unit is D835.
                text += char16_t(0xD800 + ((c - 0x10000) >> 10));
                // The lower ten bits go into the trail surrogate: D7CE & 3FF is 3CE, so the unit
                // is DFCE. The lead unit has to be appended first.
                text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
        }
        return text;
    };
    for (const Row &row : rows) {
        INFO(doctest::String(row.script));
        // Digits 0 to 5 pair up into the parts 01, 23 and 45.
        CHECK(ParseColorText(digits(row.zero, 0)) == PackRgb(TRgb{0x01, 0x23, 0x45}));
        // Digits 4 to 9 give 45, 67 and 89. A colour has room for six digits, so it takes this
        // second text to reach the nine; the overlap at 4 and 5 does no harm.
        CHECK(ParseColorText(digits(row.zero, 4)) == PackRgb(TRgb{0x45, 0x67, 0x89}));
    }
}

// Compares the names known to ParseColorText with a second table kept here, so a mistyped value in
// one of them is found by the other. Both have to change when a name is added.
TEST_CASE("every CSS colour name")
{
    struct Row
    {
        // Lower case throughout; reading a name in mixed case is covered by the RebeccaPurple row
        // further up.
        std::u16string_view name;
        TRgb rgb;
    };
    // Several names share a colour: aqua and cyan, fuchsia and magenta, and the spellings with
    // gray and grey. A lookup from colour to name would therefore not be unique. Note that
    // darkgray, A9A9A9, is lighter than gray, 808080; the values follow CSS and not the sense of
    // the words.
    const Row rows[] = {
        {u"aliceblue", {0xF0, 0xF8, 0xFF}},
        {u"antiquewhite", {0xFA, 0xEB, 0xD7}},
        {u"aqua", {0x00, 0xFF, 0xFF}},
        {u"aquamarine", {0x7F, 0xFF, 0xD4}},
        {u"azure", {0xF0, 0xFF, 0xFF}},
        {u"beige", {0xF5, 0xF5, 0xDC}},
        {u"bisque", {0xFF, 0xE4, 0xC4}},
        {u"black", {0x00, 0x00, 0x00}},
        {u"blanchedalmond", {0xFF, 0xEB, 0xCD}},
        {u"blue", {0x00, 0x00, 0xFF}},
        {u"blueviolet", {0x8A, 0x2B, 0xE2}},
        {u"brown", {0xA5, 0x2A, 0x2A}},
        {u"burlywood", {0xDE, 0xB8, 0x87}},
        {u"cadetblue", {0x5F, 0x9E, 0xA0}},
        {u"chartreuse", {0x7F, 0xFF, 0x00}},
        {u"chocolate", {0xD2, 0x69, 0x1E}},
        {u"coral", {0xFF, 0x7F, 0x50}},
        {u"cornflowerblue", {0x64, 0x95, 0xED}},
        {u"cornsilk", {0xFF, 0xF8, 0xDC}},
        {u"crimson", {0xDC, 0x14, 0x3C}},
        {u"cyan", {0x00, 0xFF, 0xFF}},
        {u"darkblue", {0x00, 0x00, 0x8B}},
        {u"darkcyan", {0x00, 0x8B, 0x8B}},
        {u"darkgoldenrod", {0xB8, 0x86, 0x0B}},
        {u"darkgray", {0xA9, 0xA9, 0xA9}},
        {u"darkgreen", {0x00, 0x64, 0x00}},
        {u"darkgrey", {0xA9, 0xA9, 0xA9}},
        {u"darkkhaki", {0xBD, 0xB7, 0x6B}},
        {u"darkmagenta", {0x8B, 0x00, 0x8B}},
        {u"darkolivegreen", {0x55, 0x6B, 0x2F}},
        {u"darkorange", {0xFF, 0x8C, 0x00}},
        {u"darkorchid", {0x99, 0x32, 0xCC}},
        {u"darkred", {0x8B, 0x00, 0x00}},
        {u"darksalmon", {0xE9, 0x96, 0x7A}},
        {u"darkseagreen", {0x8F, 0xBC, 0x8F}},
        {u"darkslateblue", {0x48, 0x3D, 0x8B}},
        {u"darkslategray", {0x2F, 0x4F, 0x4F}},
        {u"darkslategrey", {0x2F, 0x4F, 0x4F}},
        {u"darkturquoise", {0x00, 0xCE, 0xD1}},
        {u"darkviolet", {0x94, 0x00, 0xD3}},
        {u"deeppink", {0xFF, 0x14, 0x93}},
        {u"deepskyblue", {0x00, 0xBF, 0xFF}},
        {u"dimgray", {0x69, 0x69, 0x69}},
        {u"dimgrey", {0x69, 0x69, 0x69}},
        {u"dodgerblue", {0x1E, 0x90, 0xFF}},
        {u"firebrick", {0xB2, 0x22, 0x22}},
        {u"floralwhite", {0xFF, 0xFA, 0xF0}},
        {u"forestgreen", {0x22, 0x8B, 0x22}},
        {u"fuchsia", {0xFF, 0x00, 0xFF}},
        {u"gainsboro", {0xDC, 0xDC, 0xDC}},
        {u"ghostwhite", {0xF8, 0xF8, 0xFF}},
        {u"gold", {0xFF, 0xD7, 0x00}},
        {u"goldenrod", {0xDA, 0xA5, 0x20}},
        {u"gray", {0x80, 0x80, 0x80}},
        {u"green", {0x00, 0x80, 0x00}},
        {u"greenyellow", {0xAD, 0xFF, 0x2F}},
        {u"grey", {0x80, 0x80, 0x80}},
        {u"honeydew", {0xF0, 0xFF, 0xF0}},
        {u"hotpink", {0xFF, 0x69, 0xB4}},
        {u"indianred", {0xCD, 0x5C, 0x5C}},
        {u"indigo", {0x4B, 0x00, 0x82}},
        {u"ivory", {0xFF, 0xFF, 0xF0}},
        {u"khaki", {0xF0, 0xE6, 0x8C}},
        {u"lavender", {0xE6, 0xE6, 0xFA}},
        {u"lavenderblush", {0xFF, 0xF0, 0xF5}},
        {u"lawngreen", {0x7C, 0xFC, 0x00}},
        {u"lemonchiffon", {0xFF, 0xFA, 0xCD}},
        {u"lightblue", {0xAD, 0xD8, 0xE6}},
        {u"lightcoral", {0xF0, 0x80, 0x80}},
        {u"lightcyan", {0xE0, 0xFF, 0xFF}},
        {u"lightgoldenrodyellow", {0xFA, 0xFA, 0xD2}},
        {u"lightgray", {0xD3, 0xD3, 0xD3}},
        {u"lightgreen", {0x90, 0xEE, 0x90}},
        {u"lightgrey", {0xD3, 0xD3, 0xD3}},
        {u"lightpink", {0xFF, 0xB6, 0xC1}},
        {u"lightsalmon", {0xFF, 0xA0, 0x7A}},
        {u"lightseagreen", {0x20, 0xB2, 0xAA}},
        {u"lightskyblue", {0x87, 0xCE, 0xFA}},
        {u"lightslategray", {0x77, 0x88, 0x99}},
        {u"lightslategrey", {0x77, 0x88, 0x99}},
        {u"lightsteelblue", {0xB0, 0xC4, 0xDE}},
        {u"lightyellow", {0xFF, 0xFF, 0xE0}},
        {u"lime", {0x00, 0xFF, 0x00}},
        {u"limegreen", {0x32, 0xCD, 0x32}},
        {u"linen", {0xFA, 0xF0, 0xE6}},
        {u"magenta", {0xFF, 0x00, 0xFF}},
        {u"maroon", {0x80, 0x00, 0x00}},
        {u"mediumaquamarine", {0x66, 0xCD, 0xAA}},
        {u"mediumblue", {0x00, 0x00, 0xCD}},
        {u"mediumorchid", {0xBA, 0x55, 0xD3}},
        {u"mediumpurple", {0x93, 0x70, 0xDB}},
        {u"mediumseagreen", {0x3C, 0xB3, 0x71}},
        {u"mediumslateblue", {0x7B, 0x68, 0xEE}},
        {u"mediumspringgreen", {0x00, 0xFA, 0x9A}},
        {u"mediumturquoise", {0x48, 0xD1, 0xCC}},
        {u"mediumvioletred", {0xC7, 0x15, 0x85}},
        {u"midnightblue", {0x19, 0x19, 0x70}},
        {u"mintcream", {0xF5, 0xFF, 0xFA}},
        {u"mistyrose", {0xFF, 0xE4, 0xE1}},
        {u"moccasin", {0xFF, 0xE4, 0xB5}},
        {u"navajowhite", {0xFF, 0xDE, 0xAD}},
        {u"navy", {0x00, 0x00, 0x80}},
        {u"oldlace", {0xFD, 0xF5, 0xE6}},
        {u"olive", {0x80, 0x80, 0x00}},
        {u"olivedrab", {0x6B, 0x8E, 0x23}},
        {u"orange", {0xFF, 0xA5, 0x00}},
        {u"orangered", {0xFF, 0x45, 0x00}},
        {u"orchid", {0xDA, 0x70, 0xD6}},
        {u"palegoldenrod", {0xEE, 0xE8, 0xAA}},
        {u"palegreen", {0x98, 0xFB, 0x98}},
        {u"paleturquoise", {0xAF, 0xEE, 0xEE}},
        {u"palevioletred", {0xDB, 0x70, 0x93}},
        {u"papayawhip", {0xFF, 0xEF, 0xD5}},
        {u"peachpuff", {0xFF, 0xDA, 0xB9}},
        {u"peru", {0xCD, 0x85, 0x3F}},
        {u"pink", {0xFF, 0xC0, 0xCB}},
        {u"plum", {0xDD, 0xA0, 0xDD}},
        {u"powderblue", {0xB0, 0xE0, 0xE6}},
        {u"purple", {0x80, 0x00, 0x80}},
        {u"rebeccapurple", {0x66, 0x33, 0x99}},
        {u"red", {0xFF, 0x00, 0x00}},
        {u"rosybrown", {0xBC, 0x8F, 0x8F}},
        {u"royalblue", {0x41, 0x69, 0xE1}},
        {u"saddlebrown", {0x8B, 0x45, 0x13}},
        {u"salmon", {0xFA, 0x80, 0x72}},
        {u"sandybrown", {0xF4, 0xA4, 0x60}},
        {u"seagreen", {0x2E, 0x8B, 0x57}},
        {u"seashell", {0xFF, 0xF5, 0xEE}},
        {u"sienna", {0xA0, 0x52, 0x2D}},
        {u"silver", {0xC0, 0xC0, 0xC0}},
        {u"skyblue", {0x87, 0xCE, 0xEB}},
        {u"slateblue", {0x6A, 0x5A, 0xCD}},
        {u"slategray", {0x70, 0x80, 0x90}},
        {u"slategrey", {0x70, 0x80, 0x90}},
        {u"snow", {0xFF, 0xFA, 0xFA}},
        {u"springgreen", {0x00, 0xFF, 0x7F}},
        {u"steelblue", {0x46, 0x82, 0xB4}},
        {u"tan", {0xD2, 0xB4, 0x8C}},
        {u"teal", {0x00, 0x80, 0x80}},
        {u"thistle", {0xD8, 0xBF, 0xD8}},
        {u"tomato", {0xFF, 0x63, 0x47}},
        {u"turquoise", {0x40, 0xE0, 0xD0}},
        {u"violet", {0xEE, 0x82, 0xEE}},
        {u"wheat", {0xF5, 0xDE, 0xB3}},
        {u"white", {0xFF, 0xFF, 0xFF}},
        {u"whitesmoke", {0xF5, 0xF5, 0xF5}},
        {u"yellow", {0xFF, 0xFF, 0x00}},
        {u"yellowgreen", {0x9A, 0xCD, 0x32}},
    };
    // CSS Color Level 4 has 148 names. This counts the rows of the table above, so a row lost in
    // an edit is noticed, where the loop would just check one name fewer.
    CHECK(std::size(rows) == 148);
    for (const Row &row : rows) {
        // INFO takes narrow text, and the names are UTF-16. Copying unit by unit into a char loses
        // nothing as long as the names are plain ASCII.
        INFO(doctest::String(std::string(row.name.begin(), row.name.end()).c_str()));
        const std::optional<TColor> color = ParseColorText(row.name);
        // A missing name stops the case here, before the empty optional is dereferenced.
        REQUIRE(color);
        CHECK(UnpackRgb(*color) == row.rgb);
    }
}
