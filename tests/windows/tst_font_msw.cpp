// The Windows build's fonts: a control shows its form's font, as the
// design's button does, whether the font was set before or after the
// control joined the form; and the font draws the caption where the
// design's face is not installed.

#include "forms.h"
#include "stdctrls.h"
#include "vcl/msw/peer.h"

#include <algorithm>
#include <doctest/doctest.h>
#include <string>

namespace {

const wchar_t DesignFace[] = L"ＭＳ Ｐゴシック";

HWND WindowOf(TControl &control)
{
    return static_cast<WinPeer *>(control.Peer())->Handle();
}

HFONT FontOf(HWND window)
{
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    REQUIRE(font != nullptr);
    return font;
}

// What the window was told to draw its text in.
LOGFONTW LogFontOf(HWND window)
{
    LOGFONTW log{};
    REQUIRE(GetObjectW(FontOf(window), sizeof(log), &log) == sizeof(log));
    return log;
}

// How many characters of text the font has no glyph for, as drawn.
int MissingGlyphs(HFONT font, const std::wstring &text)
{
    HDC dc = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(dc, font);
    std::wstring glyphs(text.size(), L'\0');
    const DWORD done =
        GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                         reinterpret_cast<WORD *>(glyphs.data()), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, previous);
    DeleteDC(dc);
    REQUIRE(done == text.size());
    return static_cast<int>(std::count(glyphs.cbegin(), glyphs.cend(), L'\xFFFF'));
}

HFONT CreateSimpleFont(const wchar_t *face, BYTE charset)
{
    return CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
}

void SetDesignFont(TForm &form)
{
    form.Font()->SetCharset(SHIFTJIS_CHARSET);
    form.Font()->SetHeight(-12);
    form.Font()->SetName(reinterpret_cast<const char16_t *>(DesignFace));
}

} // namespace

TEST_CASE("the system alone draws the design's face without the caption's glyphs here")
{
    // What the tests below mend: under Wine with Droid Sans Fallback
    // installed, the missing face maps to a face with no Latin glyphs. On a
    // machine where it does not, they would pass with the fault in place.
    HFONT font = CreateSimpleFont(DesignFace, SHIFTJIS_CHARSET);
    CHECK(MissingGlyphs(font, L"Button1") == 7);
    DeleteObject(font);
}

TEST_CASE("buttons show their form's font at the design's height and character set, "
          "in a face that has the glyphs of its caption")
{
    for (const bool fontFirst : {true, false}) {
        CAPTURE(fontFirst);
        TForm form(nullptr);
        if (fontFirst)
            SetDesignFont(form);
        // The second one's window is made after the form's font is.
        TButton *buttons[] = {new TButton(&form), new TButton(&form)};
        for (TButton *button : buttons) {
            button->SetParent(&form);
            button->SetCaption(u"Button1");
        }
        if (!fontFirst)
            SetDesignFont(form);

        for (TButton *button : buttons) {
            const HWND window = WindowOf(*button);
            const LOGFONTW log = LogFontOf(window);
            CHECK(log.lfHeight == -12);
            CHECK(log.lfCharSet == SHIFTJIS_CHARSET);
            CHECK(log.lfWeight == FW_NORMAL);
            // The first of the face's substitutes that is installed.
            CHECK(std::wstring(log.lfFaceName) == L"IPAPGothic");
            CHECK(MissingGlyphs(FontOf(window), L"Button1") == 0);
        }
    }
}

TEST_CASE("a button's own font replaces its form's, set before or after it joined the form")
{
    for (const bool fontFirst : {true, false}) {
        CAPTURE(fontFirst);
        TForm form(nullptr);
        SetDesignFont(form);
        auto *button = new TButton(&form);
        if (fontFirst)
            button->Font()->SetHeight(-20);
        button->SetParent(&form);
        if (!fontFirst)
            button->Font()->SetHeight(-20);

        CHECK(LogFontOf(WindowOf(*button)).lfHeight == -20);
    }
}

TEST_CASE("a face is chosen again only where it is missing and draws no caption")
{
    struct Row
    {
        const char *what;
        const wchar_t *face;
        BYTE charset;
        bool bold;
        // nullptr: some face other than the one asked for.
        const wchar_t *shown;
    };
    const Row rows[] = {
        {"installed, kept even without Latin glyphs", L"Droid Sans Fallback", SHIFTJIS_CHARSET,
         false, L"Droid Sans Fallback"},
        {"installed, with the glyphs", L"IPAPGothic", SHIFTJIS_CHARSET, false, L"IPAPGothic"},
        {"missing, but drawn with the glyphs", L"No Such Face", ANSI_CHARSET, false,
         L"No Such Face"},
        {"missing, bold, with a substitute", DesignFace, SHIFTJIS_CHARSET, true, L"IPAPGothic"},
        {"missing, by its English name", L"MS PGothic", SHIFTJIS_CHARSET, false, L"IPAPGothic"},
        {"missing, by its English name in another case", L"ms pgothic", SHIFTJIS_CHARSET, false,
         L"IPAPGothic"},
        {"missing, with no substitute: a family of its character set", L"ＭＳ 明朝",
         SHIFTJIS_CHARSET, false, nullptr},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.what));
        TForm form(nullptr);
        auto *button = new TButton(&form);
        button->SetParent(&form);
        form.Font()->SetCharset(row.charset);
        form.Font()->SetHeight(-12);
        if (row.bold)
            form.Font()->SetStyle(TFontStyles{fsBold});
        form.Font()->SetName(reinterpret_cast<const char16_t *>(row.face));

        const HWND window = WindowOf(*button);
        const LOGFONTW log = LogFontOf(window);
        CHECK(log.lfHeight == -12);
        CHECK(log.lfCharSet == row.charset);
        CHECK(log.lfWeight == (row.bold ? FW_BOLD : FW_NORMAL));
        if (row.shown) {
            CHECK(std::wstring(log.lfFaceName) == row.shown);
        } else {
            CHECK(std::wstring(log.lfFaceName) != row.face);
            CHECK(MissingGlyphs(FontOf(window), L"Button1") == 0);
        }
    }
}
