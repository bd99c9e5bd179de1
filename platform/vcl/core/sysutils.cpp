/*
 * Converts text between UTF-8 and the framework's UTF-16 strings, and builds exceptions and a
 * caseless comparison on UTF-16 text. Both conversions go through a single code point: one side
 * decodes it, an append helper encodes it for the other. Malformed input never fails; it becomes
 * U+FFFD and the conversion carries on.
 */
#include "vcl/sysutils.h"

namespace {

constexpr char16_t Replacement = 0xFFFD;

void AppendCodePoint(String &out, char32_t c)
{
    // Above 0xFFFF a code point becomes a surrogate pair: 0x1F600 less 0x10000 is 0xF600, giving
    // 0xD83D and 0xDE00. The caller must keep c within 0x10FFFF.
    if (c < 0x10000) {
        out += static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (c >> 10));
        out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
}

void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

String Utf8ToString(std::string_view text)
{
    String out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes.
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 0;
        char32_t c = 0;
        // The smallest value that needs this length. It exposes overlong forms: C0 80 decodes to
        // 0, below 0x80, and is replaced.
        char32_t least = 0;
        if (lead < 0x80) {
            out += static_cast<char16_t>(lead);
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, c = lead & 0x1F, least = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, c = lead & 0x0F, least = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, c = lead & 0x07, least = 0x10000;
        } else {
            out += Replacement;
            ++i;
            continue;
        }
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80) {
            c = c << 6 | (static_cast<unsigned char>(text[i + taken]) & 0x3F);
            ++taken;
        }
        // Short, overlong, surrogate or beyond Unicode: one replacement for
        // the bytes read.
        if (taken < length || c < least || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
            out += Replacement;
        else
            AppendCodePoint(out, c);
        // A byte that broke the sequence off is not skipped but read next as a lead: E2 41 gives
        // U+FFFD, then "A".
        i += taken;
    }
    return out;
}

std::string StringToUtf8(const String &text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = Replacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

// what() returns the UTF-8 form, while FMessage keeps the UTF-16 text unconverted.
Exception::Exception(const String &message)
    : std::runtime_error(StringToUtf8(message)), FMessage(message)
{}

bool SameText(std::u16string_view a, std::u16string_view b)
{
    // Folds ASCII letters only, whatever the locale.
    const auto fold = [](char16_t c) {
        return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
    };
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fold(a[i]) != fold(b[i]))
            return false;
    }
    return true;
}
