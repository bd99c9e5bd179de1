#include "vcl/msw/fonts.h"

#include "vcl/core/fontsubstitutes.h"
#include "vcl/graphics.h"
#include "vcl/msw/peer.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Printable ASCII, which the captions of every control are written in.
constexpr int CaptionCharacterCount = 0x7F - 0x20;

int CALLBACK NoteFound(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found)
{
    *reinterpret_cast<bool *>(found) = true;
    return 0;
}

int CALLBACK AddFamily(const LOGFONTW *found, const TEXTMETRICW *, DWORD, LPARAM list)
{
    // An @ names the same family set vertically.
    if (found->lfFaceName[0] != L'@')
        reinterpret_cast<std::vector<std::wstring> *>(list)->push_back(found->lfFaceName);
    return 1;
}

// Asks the font list alone: nothing is loaded to answer.
bool FaceInstalled(HDC dc, const wchar_t *face)
{
    LOGFONTW query{};
    query.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(query.lfFaceName, face, LF_FACESIZE);
    bool found = false;
    EnumFontFamiliesExW(dc, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

// The installed families with the character set, in the system's order.
std::vector<std::wstring> FamiliesWithCharset(HDC dc, BYTE charset)
{
    LOGFONTW query{};
    query.lfCharSet = charset;
    std::vector<std::wstring> families;
    EnumFontFamiliesExW(dc, &query, AddFamily, reinterpret_cast<LPARAM>(&families), 0);
    return families;
}

// Whether the font the system maps log to has a glyph for every character
// of a caption.
bool DrawsCaptions(HDC dc, const LOGFONTW &log)
{
    HFONT font = CreateFontIndirectW(&log);
    HGDIOBJ previous = SelectObject(dc, font);
    wchar_t text[CaptionCharacterCount];
    for (int i = 0; i < CaptionCharacterCount; ++i)
        text[i] = static_cast<wchar_t>(0x20 + i);
    WORD glyphs[CaptionCharacterCount];
    const bool all = GetGlyphIndicesW(dc, text, CaptionCharacterCount, glyphs,
                                      GGI_MARK_NONEXISTING_GLYPHS) == CaptionCharacterCount &&
                     std::find(std::begin(glyphs), std::end(glyphs), 0xFFFF) == std::end(glyphs);
    SelectObject(dc, previous);
    DeleteObject(font);
    return all;
}

// Takes face for log if the font it names draws captions.
bool TryFace(HDC dc, LOGFONTW &log, const wchar_t *face)
{
    LOGFONTW candidate = log;
    lstrcpynW(candidate.lfFaceName, face, LF_FACESIZE);
    if (!DrawsCaptions(dc, candidate))
        return false;
    log = candidate;
    return true;
}

// The face stays where it is installed, as a design that names it means
// it. A missing one gives way to the first of its substitutes that is
// installed and has the glyphs of a caption; failing that, it stays if the
// face the system maps it to has them, else the first family with the
// character set that has them takes its place.
void ChooseFace(LOGFONTW &log)
{
    HDC dc = CreateCompatibleDC(nullptr);
    if (!FaceInstalled(dc, log.lfFaceName)) {
        bool chosen = false;
        for (std::u16string_view name :
             FontSubstitutes(reinterpret_cast<const char16_t *>(log.lfFaceName))) {
            const std::wstring substitute(name.cbegin(), name.cend());
            if (FaceInstalled(dc, substitute.c_str()) && TryFace(dc, log, substitute.c_str())) {
                chosen = true;
                break;
            }
        }
        if (!chosen && !DrawsCaptions(dc, log)) {
            for (const std::wstring &family : FamiliesWithCharset(dc, log.lfCharSet)) {
                if (TryFace(dc, log, family.c_str()))
                    break;
            }
        }
    }
    DeleteDC(dc);
}

} // namespace

LOGFONTW LogFontOf(const TFont &font)
{
    const TFontStyles style = font.Style();
    LOGFONTW log{};
    log.lfHeight = font.Height();
    log.lfWeight = style.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = style.Contains(fsItalic);
    log.lfUnderline = style.Contains(fsUnderline);
    log.lfStrikeOut = style.Contains(fsStrikeOut);
    log.lfCharSet = font.Charset();
    log.lfOutPrecision = OUT_DEFAULT_PRECIS;
    log.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    log.lfQuality = DEFAULT_QUALITY;
    log.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynW(log.lfFaceName, WideText(font.Name()), LF_FACESIZE);
    return log;
}

HFONT CreateWindowFont(LOGFONTW log)
{
    ChooseFace(log);
    return CreateFontIndirectW(&log);
}
