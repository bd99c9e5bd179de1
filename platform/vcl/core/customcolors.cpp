#include "vcl/core/customcolors.h"

#include "vcl/sysutils.h"

#include <algorithm>

namespace {

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\v' || c == u'\f';
}

std::u16string_view trimmed(std::u16string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

} // namespace

CustomColorSlots ReadCustomColors(const std::vector<String> &entries)
{
    CustomColorSlots colors;
    colors.fill(UnsetCustomColor);
    for (const String &entry : entries) {
        const std::size_t equals = entry.find(u'=');
        if (equals == String::npos)
            continue;
        const std::u16string_view view(entry);
        const std::u16string_view name = trimmed(view.substr(0, equals));
        if (name.size() != 6 || !SameText(name.substr(0, 5), u"Color"))
            continue;
        char16_t letter = name[5];
        if (letter >= u'a' && letter <= u'z')
            letter = static_cast<char16_t>(letter - u'a' + u'A');
        const int slot = letter - u'A';
        if (slot < 0 || slot >= CustomColorCount)
            continue;
        std::u16string_view digits = trimmed(view.substr(equals + 1));
        if (!digits.empty() && (digits.front() == u'#' || digits.front() == u'$'))
            digits.remove_prefix(1);
        else if (digits.size() >= 2 && SameText(digits.substr(0, 2), u"0x"))
            digits.remove_prefix(2);
        if (digits.empty() || digits.size() > 8 ||
            !std::all_of(digits.begin(), digits.end(), [](char16_t c) { return hexDigit(c) >= 0; }))
            continue;
        std::uint32_t value = 0;
        for (char16_t c : digits)
            value = value << 4 | static_cast<std::uint32_t>(hexDigit(c));
        if (value <= 0xFFFFFF || value == UnsetCustomColor)
            colors[std::size_t(slot)] = value;
    }
    return colors;
}

std::vector<String> WriteCustomColors(const CustomColorSlots &colors)
{
    static constexpr char16_t hex[] = u"0123456789ABCDEF";
    std::vector<String> entries;
    entries.reserve(CustomColorCount);
    for (int i = 0; i < CustomColorCount; ++i) {
        String digits;
        for (std::uint32_t v = colors[std::size_t(i)]; v != 0; v >>= 4)
            digits.insert(digits.begin(), hex[v & 0xF]);
        if (digits.size() < 6)
            digits.insert(0, 6 - digits.size(), u'0');
        entries.push_back(u"Color" + String(1, static_cast<char16_t>(u'A' + i)) + u"=" + digits);
    }
    return entries;
}
