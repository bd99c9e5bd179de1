// The window of a push button: the system's BUTTON class, which takes the
// visual style that the manifest asks for.

#include "vcl/msw/peer.h"
#include "vcl/stdctrls.h"

namespace {

class ButtonPeer : public WinPeer
{
public:
    explicit ButtonPeer(TButton &button) : WinPeer(button)
    {
        SetWindowKind(L"BUTTON", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Space presses the button by itself; Return does in a dialog, and
        // here too.
        if (message == WM_KEYDOWN && (wParam == VK_RETURN)) {
            SendMessageW(Handle(), BM_CLICK, 0, 0);
            return 0;
        }
        if (message == WM_GETDLGCODE)
            return DefaultProc(message, wParam, lParam) | DLGC_WANTALLKEYS;
        return DefaultProc(message, wParam, lParam);
    }
};

} // namespace

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton &button)
{
    return std::make_unique<ButtonPeer>(button);
}
