#include "vcl/core/colortext.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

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

bool IsBlank(char32_t c)
{
    return c == 0x20 || (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x1F) || c == 0x85 ||
           c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// The digit's value in any script, or -1.
int DigitValue(char32_t c)
{
    const auto after = std::upper_bound(std::begin(DigitZeros), std::end(DigitZeros), c);
    if (after == std::begin(DigitZeros))
        return -1;
    const char32_t zero = *(after - 1);
    return c - zero < 10 ? int(c - zero) : -1;
}

// The text in ASCII, lower case, blanks as spaces, or nothing where a
// character has no ASCII counterpart.
std::optional<std::string> Folded(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] < 0xE000) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if (c >= 0xFF01 && c <= 0xFF5E) // full-width forms of ASCII
            c -= 0xFEE0;
        if (IsBlank(c)) {
            out += ' ';
        } else if (c < 0x80) {
            out += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        } else if (const int digit = DigitValue(c); digit >= 0) {
            out += char('0' + digit);
        } else {
            return std::nullopt;
        }
    }
    return out;
}

std::string_view Trimmed(std::string_view s)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::optional<std::uint32_t> FromHex(std::string_view s)
{
    std::size_t prefix = 0;
    if (s.starts_with('#') || s.starts_with('$'))
        prefix = 1;
    else if (s.starts_with("0x"))
        prefix = 2;
    const std::string_view digits = s.substr(prefix);
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return HexValue(c) >= 0; }))
        return std::nullopt;
    std::uint32_t value = 0;
    for (char c : digits)
        value = value << 4 | std::uint32_t(HexValue(c));
    if (digits.size() == 6)
        return value;
    if (digits.size() == 3 && prefix > 0)
        return (value >> 8 & 0xF) * 0x110000 + (value >> 4 & 0xF) * 0x1100 + (value & 0xF) * 0x11;
    return std::nullopt;
}

struct Number
{
    double value;
    std::string_view unit; // "", "%" or "deg"
};

// A CSS number: an optional sign, digits with an optional fraction, then a unit.
std::optional<Number> ParseNumber(std::string_view s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    double value = 0;
    bool any = false;
    for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, any = true)
        value = value * 10 + (s[i] - '0');
    if (i < s.size() && s[i] == '.') {
        double scale = 0.1;
        for (++i; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i, any = true, scale /= 10)
            value += (s[i] - '0') * scale;
    }
    const std::string_view unit = s.substr(i);
    if (!any || (unit != "" && unit != "%" && unit != "deg"))
        return std::nullopt;
    return Number{negative ? -value : value, unit};
}

// The three parts inside "name(...)", split at commas, or at blanks where
// there is no comma.
std::optional<std::array<Number, 3>> Arguments(std::string_view s, std::string_view name)
{
    if (!s.starts_with(name) || !s.ends_with(')'))
        return std::nullopt;
    s = Trimmed(s.substr(name.size()));
    if (!s.starts_with('(') || !s.ends_with(')'))
        return std::nullopt;
    s = s.substr(1, s.size() - 2);
    const char separator = s.find(',') != std::string_view::npos ? ',' : ' ';
    std::array<Number, 3> parts{};
    std::size_t count = 0;
    while (true) {
        s = Trimmed(s);
        const std::size_t end = std::min(s.find(separator), s.size());
        const auto number = ParseNumber(Trimmed(s.substr(0, end)));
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

std::uint32_t Channel(double unit)
{
    return std::uint32_t(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

std::optional<std::uint32_t> FromRgb(std::string_view s)
{
    const auto parts = Arguments(s, "rgb");
    if (!parts)
        return std::nullopt;
    // All three in percent or none.
    const bool percent = (*parts)[0].unit == "%";
    std::uint32_t rgb = 0;
    for (const Number &n : *parts) {
        if ((n.unit == "%") != percent || n.unit == "deg")
            return std::nullopt;
        rgb = rgb << 8 | Channel(percent ? n.value / 100 : n.value / 255);
    }
    return rgb;
}

std::optional<std::uint32_t> FromHsl(std::string_view s)
{
    const auto parts = Arguments(s, "hsl");
    if (!parts)
        return std::nullopt;
    const auto [hue, sat, lum] = *parts;
    if (hue.unit == "%" || sat.unit != "%" || lum.unit != "%")
        return std::nullopt;
    const double h = std::fmod(std::fmod(hue.value, 360.0) + 360.0, 360.0) / 60.0;
    const double l = std::clamp(lum.value / 100, 0.0, 1.0);
    const double chroma = (1 - std::abs(2 * l - 1)) * std::clamp(sat.value / 100, 0.0, 1.0);
    const double x = chroma * (1 - std::abs(std::fmod(h, 2.0) - 1));
    const double m = l - chroma / 2;
    const double table[6][3] = {{chroma, x, 0}, {x, chroma, 0}, {0, chroma, x},
                                {0, x, chroma}, {x, 0, chroma}, {chroma, 0, x}};
    const double *rgb = table[std::min(int(h), 5)];
    return Channel(rgb[0] + m) << 16 | Channel(rgb[1] + m) << 8 | Channel(rgb[2] + m);
}

std::optional<std::uint32_t> FromName(std::string_view s)
{
    const auto found =
        std::lower_bound(std::begin(CssColors), std::end(CssColors), s,
                         [](const NamedColor &c, std::string_view n) { return c.name < n; });
    if (found == std::end(CssColors) || found->name != s)
        return std::nullopt;
    return found->rgb;
}

} // namespace

std::optional<std::uint32_t> ParseColorText(std::u16string_view text)
{
    const auto folded = Folded(text);
    if (!folded)
        return std::nullopt;
    const std::string_view s = Trimmed(*folded);
    for (auto parse : {FromHex, FromRgb, FromHsl, FromName}) {
        if (const auto rgb = parse(s))
            return rgb;
    }
    return std::nullopt;
}

String ColorText(std::uint32_t rgb)
{
    constexpr char16_t Digits[] = u"0123456789ABCDEF";
    String text = u"#";
    for (int shift = 20; shift >= 0; shift -= 4)
        text += Digits[rgb >> shift & 0xF];
    return text;
}
