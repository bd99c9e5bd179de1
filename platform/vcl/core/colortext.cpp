#include "vcl/core/colortext.h"

#include <algorithm>
#include <initializer_list>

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
    return -1;
}

constexpr std::size_t MaxDigits = 8;

} // namespace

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
    if (!digits.empty() && (digits.front() == u'#' || digits.front() == u'$'))
        digits.remove_prefix(1);
    else if (digits.size() >= 2 && digits[0] == u'0' && (digits[1] == u'x' || digits[1] == u'X'))
        digits.remove_prefix(2);
    else
        prefixed = false;
    if (digits.empty() || digits.size() > MaxDigits ||
        !std::all_of(digits.begin(), digits.end(), [](char16_t c) { return HexDigit(c) >= 0; }))
        return std::nullopt;
    std::uint32_t value = 0;
    for (char16_t c : digits)
        value = value << 4 | static_cast<std::uint32_t>(HexDigit(c));
    return HexDigits{value, digits.size(), prefixed};
}

std::optional<TColor> ParseHexColor(std::u16string_view text)
{
    const std::optional<HexDigits> hex = ReadHexDigits(text);
    if (!hex)
        return std::nullopt;
    const std::uint32_t v = hex->value;
    if (hex->count == 6)
        return PackRgb(
            TRgb{std::uint8_t(v >> 16), std::uint8_t(v >> 8 & 0xFF), std::uint8_t(v & 0xFF)});
    if (hex->count == 3 && hex->prefixed)
        return PackRgb(TRgb{std::uint8_t((v >> 8 & 0xF) * 17), std::uint8_t((v >> 4 & 0xF) * 17),
                            std::uint8_t((v & 0xF) * 17)});
    return std::nullopt;
}

String HexColorText(TColor color)
{
    static constexpr char16_t Digits[] = u"0123456789ABCDEF";
    const TRgb rgb = UnpackRgb(color);
    String text(1, u'#');
    for (const std::uint8_t part : {rgb.Red, rgb.Green, rgb.Blue}) {
        text += Digits[part >> 4];
        text += Digits[part & 0xF];
    }
    return text;
}
