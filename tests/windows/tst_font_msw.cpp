// The Windows build's fonts: a control shows its form's font, as the
// design's button does, whether the font was set before or after the
// control joined the form.

#include "forms.h"
#include "stdctrls.h"
#include "vcl/msw/peer.h"

#include <doctest/doctest.h>
#include <string>

namespace {

// What the window was told to draw its text in.
LOGFONTW FontOf(TControl &control)
{
    HWND window = static_cast<TWinPeer *>(control.Peer())->Handle();
    auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW log{};
    REQUIRE(font != nullptr);
    REQUIRE(GetObjectW(font, sizeof(log), &log) == sizeof(log));
    return log;
}

void SetDesignFont(TForm &form)
{
    form.Font()->SetCharset(SHIFTJIS_CHARSET);
    form.Font()->SetHeight(-12);
    form.Font()->SetName(u"ＭＳ Ｐゴシック");
}

} // namespace

TEST_CASE("a button shows its form's font by the design's name, height and character set")
{
    for (const bool fontFirst : {true, false}) {
        CAPTURE(fontFirst);
        TForm form(nullptr);
        if (fontFirst)
            SetDesignFont(form);
        auto *button = new TButton(&form);
        button->SetParent(&form);
        if (!fontFirst)
            SetDesignFont(form);

        const LOGFONTW log = FontOf(*button);
        CHECK(log.lfHeight == -12);
        CHECK(log.lfCharSet == SHIFTJIS_CHARSET);
        CHECK(log.lfWeight == FW_NORMAL);
        CHECK(std::wstring(log.lfFaceName) == L"ＭＳ Ｐゴシック");
    }
}
