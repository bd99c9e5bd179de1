/*
 * Turns the dialog's colour slots into "ColorA=..." text entries and back. Reading starts with
 * every slot unset and fills in what it can; writing gives one entry for each slot in order.
 */
#include "vcl/core/customcolors.h"

#include "vcl/core/colortext.h"
#include "vcl/sysutils.h"

CustomColorSlots ReadCustomColors(const std::vector<String> &entries)
{
    CustomColorSlots colors;
    colors.fill(UnsetCustomColor);
    for (const String &entry : entries) {
        const std::size_t equals = entry.find(u'=');
        if (equals == String::npos)
            continue;
        const std::u16string_view view(entry);
        const std::u16string_view name = TrimBlanks(view.substr(0, equals));
        if (name.size() != 6 || !SameText(name.substr(0, 5), u"Color"))
            continue;
        char16_t letter = name[5];
        if (letter >= u'a' && letter <= u'z')
            letter = static_cast<char16_t>(letter - u'a' + u'A');
        // "ColorA" is slot 0 and "ColorP" slot 15; "ColorQ" gives 16 and is passed over.
        const int slot = letter - u'A';
        if (slot < 0 || slot >= CustomColorCount)
            continue;
        const std::optional<HexDigits> hex = ReadHexDigits(view.substr(equals + 1));
        if (!hex)
            continue;
        const std::uint32_t value = hex->value;
        // Eight digits can hold more than a colour: 01000000 is passed over and leaves the slot as
        // it was, while FFFFFFFF unsets it.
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
        // Digits come from the low end, each put before the last; zero yields none, and the
        // padding makes it 000000.
        for (std::uint32_t v = colors[std::size_t(i)]; v != 0; v >>= 4)
            digits.insert(digits.begin(), hex[v & 0xF]);
        if (digits.size() < 6)
            digits.insert(0, 6 - digits.size(), u'0');
        entries.push_back(u"Color" + String(1, static_cast<char16_t>(u'A' + i)) + u"=" + digits);
    }
    return entries;
}
