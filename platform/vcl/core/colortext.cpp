/*
 * Turns text into colours and colours into hex text. Parsing first folds the text to lower-case
 * ASCII, trims it, and then offers it to the readers for hex digits, rgb(), hsl() and CSS names in
 * turn; the first that returns a colour wins. The readers rely on that folding: they compare with
 * lower-case words and plain blanks only. Reading hex digits and trimming also work on text that
 * has not been folded. No state is kept between calls.
 */
#include "vcl/core/colortext.h"

#include "vcl/core/colorlayouts.h"
#include "vcl/core/hslcolor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <string>

namespace {

bool IsBlank(char16_t c)
{
    // The separators and the control characters that act as blanks.
    return c == u' ' || (c >= u'\t' && c <= u'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

int HexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    // Doubles as the test for "not a hex digit" in ReadHexDigits.
    return -1;
}

// Eight digits of four bits fill the 32-bit value; a ninth would push the first one out.
constexpr std::size_t MaxDigits = 8;

} // namespace

// The result is a view into the caller's text, so it lasts only as long as that text does. Text
// made of blanks alone gives an empty view.
std::u16string_view TrimBlanks(std::u16string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<HexDigits> ReadHexDigits(std::u16string_view text)
{
    std::u16string_view digits = TrimBlanks(text);
    bool prefixed = true;
    // One prefix at most is removed, and nothing is trimmed after it, so "#$12" and "# 12" are
    // both refused further down.
    if (!digits.empty() && (digits.front() == u'#' || digits.front() == u'$'))
        digits.remove_prefix(1);
    else if (digits.size() >= 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X'))
        digits.remove_prefix(2);
    else
        prefixed = false;
    // Also refuses a prefix with nothing after it, such as "0x".
    if (digits.empty() || digits.size() > MaxDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char16_t c) { return HexDigit(c) >= 0; }))
        return std::nullopt;
    std::uint32_t value = 0;
    // Each digit moves the earlier ones up by four bits: "1F" gives 1, then 1 * 16 + 15 = 31.
    for (char16_t c : digits)
        value = value << 4 | static_cast<std::uint32_t>(HexDigit(c));
    // The count keeps what the value loses: "000" and "000000" are both 0, but only the count
    // tells FromHex which form it has.
    return HexDigits{value, digits.size(), prefixed};
}

namespace {

struct NamedColor
{
    std::string_view name;
    std::uint32_t rgb;
};

// Sorted by name, for a binary search.
constexpr NamedColor CssColors[] = {
    {"aliceblue", 0xF0F8FF},
    {"antiquewhite", 0xFAEBD7},
    {"aqua", 0x00FFFF},
    {"aquamarine", 0x7FFFD4},
    {"azure", 0xF0FFFF},
    {"beige", 0xF5F5DC},
    {"bisque", 0xFFE4C4},
    {"black", 0x000000},
    {"blanchedalmond", 0xFFEBCD},
    {"blue", 0x0000FF},
    {"blueviolet", 0x8A2BE2},
    {"brown", 0xA52A2A},
    {"burlywood", 0xDEB887},
    {"cadetblue", 0x5F9EA0},
    {"chartreuse", 0x7FFF00},
    {"chocolate", 0xD2691E},
    {"coral", 0xFF7F50},
    {"cornflowerblue", 0x6495ED},
    {"cornsilk", 0xFFF8DC},
    {"crimson", 0xDC143C},
    {"cyan", 0x00FFFF},
    {"darkblue", 0x00008B},
    {"darkcyan", 0x008B8B},
    {"darkgoldenrod", 0xB8860B},
    {"darkgray", 0xA9A9A9},
    {"darkgreen", 0x006400},
    {"darkgrey", 0xA9A9A9},
    {"darkkhaki", 0xBDB76B},
    {"darkmagenta", 0x8B008B},
    {"darkolivegreen", 0x556B2F},
    {"darkorange", 0xFF8C00},
    {"darkorchid", 0x9932CC},
    {"darkred", 0x8B0000},
    {"darksalmon", 0xE9967A},
    {"darkseagreen", 0x8FBC8F},
    {"darkslateblue", 0x483D8B},
    {"darkslategray", 0x2F4F4F},
    {"darkslategrey", 0x2F4F4F},
    {"darkturquoise", 0x00CED1},
    {"darkviolet", 0x9400D3},
    {"deeppink", 0xFF1493},
    {"deepskyblue", 0x00BFFF},
    {"dimgray", 0x696969},
    {"dimgrey", 0x696969},
    {"dodgerblue", 0x1E90FF},
    {"firebrick", 0xB22222},
    {"floralwhite", 0xFFFAF0},
    {"forestgreen", 0x228B22},
    {"fuchsia", 0xFF00FF},
    {"gainsboro", 0xDCDCDC},
    {"ghostwhite", 0xF8F8FF},
    {"gold", 0xFFD700},
    {"goldenrod", 0xDAA520},
    {"gray", 0x808080},
    {"green", 0x008000},
    {"greenyellow", 0xADFF2F},
    {"grey", 0x808080},
    {"honeydew", 0xF0FFF0},
    {"hotpink", 0xFF69B4},
    {"indianred", 0xCD5C5C},
    {"indigo", 0x4B0082},
    {"ivory", 0xFFFFF0},
    {"khaki", 0xF0E68C},
    {"lavender", 0xE6E6FA},
    {"lavenderblush", 0xFFF0F5},
    {"lawngreen", 0x7CFC00},
    {"lemonchiffon", 0xFFFACD},
    {"lightblue", 0xADD8E6},
    {"lightcoral", 0xF08080},
    {"lightcyan", 0xE0FFFF},
    {"lightgoldenrodyellow", 0xFAFAD2},
    {"lightgray", 0xD3D3D3},
    {"lightgreen", 0x90EE90},
    {"lightgrey", 0xD3D3D3},
    {"lightpink", 0xFFB6C1},
    {"lightsalmon", 0xFFA07A},
    {"lightseagreen", 0x20B2AA},
    {"lightskyblue", 0x87CEFA},
    {"lightslategray", 0x778899},
    {"lightslategrey", 0x778899},
    {"lightsteelblue", 0xB0C4DE},
    {"lightyellow", 0xFFFFE0},
    {"lime", 0x00FF00},
    {"limegreen", 0x32CD32},
    {"linen", 0xFAF0E6},
    {"magenta", 0xFF00FF},
    {"maroon", 0x800000},
    {"mediumaquamarine", 0x66CDAA},
    {"mediumblue", 0x0000CD},
    {"mediumorchid", 0xBA55D3},
    {"mediumpurple", 0x9370DB},
    {"mediumseagreen", 0x3CB371},
    {"mediumslateblue", 0x7B68EE},
    {"mediumspringgreen", 0x00FA9A},
    {"mediumturquoise", 0x48D1CC},
    {"mediumvioletred", 0xC71585},
    {"midnightblue", 0x191970},
    {"mintcream", 0xF5FFFA},
    {"mistyrose", 0xFFE4E1},
    {"moccasin", 0xFFE4B5},
    {"navajowhite", 0xFFDEAD},
    {"navy", 0x000080},
    {"oldlace", 0xFDF5E6},
    {"olive", 0x808000},
    {"olivedrab", 0x6B8E23},
    {"orange", 0xFFA500},
    {"orangered", 0xFF4500},
    {"orchid", 0xDA70D6},
    {"palegoldenrod", 0xEEE8AA},
    {"palegreen", 0x98FB98},
    {"paleturquoise", 0xAFEEEE},
    {"palevioletred", 0xDB7093},
    {"papayawhip", 0xFFEFD5},
    {"peachpuff", 0xFFDAB9},
    {"peru", 0xCD853F},
    {"pink", 0xFFC0CB},
    {"plum", 0xDDA0DD},
    {"powderblue", 0xB0E0E6},
    {"purple", 0x800080},
    {"rebeccapurple", 0x663399},
    {"red", 0xFF0000},
    {"rosybrown", 0xBC8F8F},
    {"royalblue", 0x4169E1},
    {"saddlebrown", 0x8B4513},
    {"salmon", 0xFA8072},
    {"sandybrown", 0xF4A460},
    {"seagreen", 0x2E8B57},
    {"seashell", 0xFFF5EE},
    {"sienna", 0xA0522D},
    {"silver", 0xC0C0C0},
    {"skyblue", 0x87CEEB},
    {"slateblue", 0x6A5ACD},
    {"slategray", 0x708090},
    {"slategrey", 0x708090},
    {"snow", 0xFFFAFA},
    {"springgreen", 0x00FF7F},
    {"steelblue", 0x4682B4},
    {"tan", 0xD2B48C},
    {"teal", 0x008080},
    {"thistle", 0xD8BFD8},
    {"tomato", 0xFF6347},
    {"turquoise", 0x40E0D0},
    {"violet", 0xEE82EE},
    {"wheat", 0xF5DEB3},
    {"white", 0xFFFFFF},
    {"whitesmoke", 0xF5F5F5},
    {"yellow", 0xFFFF00},
    {"yellowgreen", 0x9ACD32},
};

// The zero of every run of ten decimal digits in Unicode (category Nd).
constexpr char32_t DigitZeros[] = {
    0x0030,  0x0660,  0x06F0,  0x07C0,  0x0966,  0x09E6,  0x0A66,  0x0AE6,  0x0B66,  0x0BE6,
    0x0C66,  0x0CE6,  0x0D66,  0x0DE6,  0x0E50,  0x0ED0,  0x0F20,  0x1040,  0x1090,  0x17E0,
    0x1810,  0x1946,  0x19D0,  0x1A80,  0x1A90,  0x1B50,  0x1BB0,  0x1C40,  0x1C50,  0xA620,
    0xA8D0,  0xA900,  0xA9D0,  0xA9F0,  0xAA50,  0xABF0,  0xFF10,  0x104A0, 0x10D30, 0x11066,
    0x110F0, 0x11136, 0x111D0, 0x112F0, 0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0,
    0x11950, 0x11C50, 0x11D50, 0x11DA0, 0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2,
    0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0, 0x1E950, 0x1FBF0};

// The digit's value in any script, or -1.
int DigitValue(char32_t c)
{
    // Finds the first zero above c, so the entry before it starts the only run that can hold c;
    // this needs the table in ascending order. U+0665 stops at 0x06F0, steps back to 0x0660 and
    // gives 5. The letter "A" (0x41) steps back to 0x30, lies 17 above it and gives -1.
    const auto after = std::upper_bound(std::begin(DigitZeros), std::end(DigitZeros), c);
    if (after == std::begin(DigitZeros))
        return -1;
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? int(c - zero) : -1;
}

// The text as ASCII in lower case, with digits of any script and full-width
// forms as their ASCII counterparts; none where a character has no such
// counterpart.
std::optional<std::u16string> Folded(std::u16string_view text)
{
    std::u16string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // Some digits lie above U+FFFF and arrive as surrogate pairs: 0xD835 0xDFD8 joins to
        // U+1D7D8, a zero. A surrogate without its partner stays as it is, matches no case below
        // and makes the whole text unreadable.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        // Done before the other tests, so that a full-width capital A becomes "A" here and "a"
        // below, and a full-width "#" works as a prefix.
        if (c >= 0xFF01 && c <= 0xFF5E) // full-width forms of ASCII
            c -= 0xFEE0;
        // The range check comes before the cast, which would otherwise cut U+10020 down to a plain
        // space.
        if (c < 0x10000 && IsBlank(char16_t(c))) {
            out += u' ';
        } else if (c < 0x80) {
            out += char16_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (const int digit = DigitValue(c); digit >= 0) {
            out += char16_t(u'0' + digit);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::optional<TColor> FromHex(std::u16string_view s)
{
    const std::optional<HexDigits> hex = ReadHexDigits(s);
    if (!hex)
        return std::nullopt;
    const std::uint32_t v = hex->value;
    // Six digits need no prefix. Lengths other than six and three are refused rather than padded
    // or cut.
    if (hex->count == 6)
        return ColorFromRrggbb(v);
    // Multiplying a four-bit digit by 17 writes it twice: 0xA * 17 = 170 = 0xAA.
    if (hex->count == 3 && hex->prefixed)
        return PackRgb(TRgb{std::uint8_t((v >> 8 & 0xF) * 17), std::uint8_t((v >> 4 & 0xF) * 17),
                            std::uint8_t((v & 0xF) * 17)});
    return std::nullopt;
}

struct Number
{
    double value;
    // A view into the text being parsed, which must outlive the number.
    std::u16string_view unit; // empty, "%" or "deg"
};

// A CSS number: an optional sign, digits with an optional fraction, a unit.
std::optional<Number> ParseNumber(std::u16string_view s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-'))
        negative = s[i++] == u'-';
    double value = 0;
    // Set by a digit on either side of the point, so "5." and ".5" are numbers while ".", "+" and
    // "%" alone are not.
    bool any = false;
    for (; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i, any = true)
        value = value * 10 + (s[i] - u'0');
    if (i < s.size() && s[i] == u'.') {
        // The weight of the next decimal place: in "12.5" the 5 adds 5 * 0.1 to 12.
        double scale = 0.1;
        for (++i; i < s.size() && s[i] >= u'0' && s[i] <= u'9'; ++i, any = true, scale /= 10)
            value += (s[i] - u'0') * scale;
    }
    // Whatever follows the digits has to be a unit in full, with no blank before it: "50%" passes,
    // "50 %" and "50x" do not.
    const std::u16string_view unit = s.substr(i);
    if (!any || (!unit.empty() && unit != u"%" && unit != u"deg"))
        return std::nullopt;
    return Number{negative ? -value : value, unit};
}

// The three parts inside "name(...)", split at commas, or at blanks where
// there is no comma.
std::optional<std::array<Number, 3>> Arguments(std::u16string_view s, std::u16string_view name)
{
    if (!s.starts_with(name))
        return std::nullopt;
    // A blank may stand before the bracket, as in "rgb (1, 2, 3)". With "rgba(" the "a" is left in
    // front of the bracket, so it is refused.
    s = TrimBlanks(s.substr(name.size()));
    if (!s.starts_with(u'(') || !s.ends_with(u')'))
        return std::nullopt;
    // Text that passed both tests has at least two characters, so the subtraction cannot wrap.
    s = s.substr(1, s.size() - 2);
    // One comma anywhere makes commas the separator for the whole list. "1, 2 3" then has "2 3" as
    // its second part, which is no number.
    const char16_t separator = s.find(u',') != std::u16string_view::npos ? u',' : u' ';
    std::array<Number, 3> parts{};
    std::size_t count = 0;
    while (true) {
        // Trimming on each pass makes a run of blanks count as one separator. Between commas
        // nothing is skipped: "1,,3" and "1,2,3," leave an empty part, which ParseNumber refuses.
        s = TrimBlanks(s);
        // Where no separator is left, find returns npos and the minimum turns it into the end of
        // the text.
        const std::size_t end = std::min(s.find(separator), s.size());
        const std::optional<Number> number = ParseNumber(TrimBlanks(s.substr(0, end)));
        // The count is tested before the part is stored, so a fourth number is refused instead of
        // written past the array.
        if (!number || count == parts.size())
            return std::nullopt;
        parts[count++] = *number;
        if (end == s.size())
            break;
        s = s.substr(end + 1);
    }
    if (count != parts.size())
        return std::nullopt;
    return parts;
}

std::uint8_t Channel(double fraction)
{
    // Clamping first keeps the result within 0 to 255, so the cast loses nothing. Rounding gives
    // the nearest step: 78% is 198.9 and becomes 199.
    return std::uint8_t(std::lround(std::clamp(fraction, 0.0, 1.0) * 255));
}

std::optional<TColor> FromRgb(std::u16string_view s)
{
    const auto parts = Arguments(s, u"rgb");
    if (!parts)
        return std::nullopt;
    // All three in per cent or none.
    const bool percent = (*parts)[0].unit == u"%";
    std::uint8_t channels[3] = {};
    for (std::size_t i = 0; i < parts->size(); ++i) {
        const Number &n = (*parts)[i];
        // The first part decides for all three, so "rgb(10%, 20, 30)" is refused; an angle is
        // refused in any place.
        if ((n.unit == u"%") != percent || n.unit == u"deg")
            return std::nullopt;
        channels[i] = Channel(percent ? n.value / 100 : n.value / 255);
    }
    return PackRgb(TRgb{channels[0], channels[1], channels[2]});
}

std::optional<TColor> FromHsl(std::u16string_view s)
{
    const auto parts = Arguments(s, u"hsl");
    if (!parts)
        return std::nullopt;
    const auto [hue, sat, lum] = *parts;
    // The hue is a bare number or has "deg"; the other two must have their per cent sign.
    if (hue.unit == u"%" || sat.unit != u"%" || lum.unit != u"%")
        return std::nullopt;
    // fmod keeps the sign of its operand, so the 360 added makes a negative hue positive and the
    // second fmod brings the sum below 360 again: -30 becomes 330, and 725 becomes 5, 365 and then
    // 5.
    const double degrees = std::fmod(std::fmod(hue.value, 360.0) + 360.0, 360.0);
    return PackRgb(HslToRgb(Hsl{degrees, std::clamp(sat.value / 100, 0.0, 1.0),
                                std::clamp(lum.value / 100, 0.0, 1.0)}));
}

std::optional<TColor> FromName(std::u16string_view s)
{
    // Copying into a char string keeps a character's value only if it is ASCII.
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char16_t c) { return c < 0x80; }))
        return std::nullopt;
    const std::string name(s.begin(), s.end());
    const auto found =
        std::lower_bound(std::begin(CssColors), std::end(CssColors), std::string_view(name),
                         [](const NamedColor &c, std::string_view n) { return c.name < n; });
    // lower_bound returns the first name not below the one sought, which need not be equal: "blu"
    // lands on "blue".
    if (found == std::end(CssColors) || found->name != name)
        return std::nullopt;
    return ColorFromRrggbb(found->rgb);
}

} // namespace

std::optional<TColor> ParseColorText(std::u16string_view text)
{
    // Must stay alive until the readers are done, as the views they work on point into it.
    const std::optional<std::u16string> folded = Folded(text);
    if (!folded)
        return std::nullopt;
    const std::u16string_view s = TrimBlanks(*folded);
    // Hex comes before names, so a bare word of six hex letters is read as digits: "facade" is red
    // 0xFA, green 0xCA, blue 0xDE.
    for (auto parse : {FromHex, FromRgb, FromHsl, FromName}) {
        if (const std::optional<TColor> color = parse(s))
            return color;
    }
    return std::nullopt;
}

String HexColorText(TColor color)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    const TRgb rgb = UnpackRgb(color);
    String text(1, u'#');
    // Red is written first although TColor holds it in its lowest bits: red 0xC8, green 0x10 and
    // blue 0x20 give "#C81020", which ParseColorText reads back as the same colour.
    for (const std::uint8_t part : {rgb.Red, rgb.Green, rgb.Blue}) {
        text += Digits[part >> 4];
        text += Digits[part & 0xF];
    }
    return text;
}
