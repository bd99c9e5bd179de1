#include "vcl/msw/peer.h"

#include "vcl/classes.h"
#include "vcl/controls.h"
#include "vcl/graphics.h"
#include "vcl/msw/fonts.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// Marks the windows of this back end; foreign windows (the colour dialog's,
// say) keep their own user data, so a property is the safe mark.
constexpr wchar_t PeerProperty[] = L"OvaloraPeer";

// Children wait here, hidden, from their creation until they get a parent:
// a child window cannot exist without one. A message-only window, so that
// the window system has nothing to show for it.
HWND ParkingWindow()
{
    static HWND parking = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                          ProgramInstance(), nullptr);
    return parking;
}

} // namespace

HINSTANCE ProgramInstance()
{
    return GetModuleHandleW(nullptr);
}

LRESULT CALLBACK PeerWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
        auto *peer = static_cast<WinPeer *>(create->lpCreateParams);
        peer->FHandle = window;
        SetPropW(window, PeerProperty, peer);
    }
    if (WinPeer *peer = WinPeer::FromHandle(window))
        return peer->Dispatch(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PeerSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    WinPeer *peer = WinPeer::FromHandle(window);
    return peer->Dispatch(message, wParam, lParam);
}

WinPeer::WinPeer(TControl &control) : FControl(control)
{}

WinPeer::~WinPeer()
{
    if (FHandle) {
        // The window's last messages go to its class alone.
        if (FClassProc)
            SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FClassProc));
        RemovePropW(FHandle, PeerProperty);
        DestroyWindow(FHandle);
    }
    if (FFont)
        DeleteObject(FFont);
}

WinPeer *WinPeer::FromHandle(HWND window)
{
    return window ? static_cast<WinPeer *>(GetPropW(window, PeerProperty)) : nullptr;
}

const wchar_t *WinPeer::RegisterWindowClass(const String &name, UINT style, HBRUSH background,
                                            bool withIcon)
{
    static std::map<String, bool> registered;
    if (!registered[name]) {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.style = style;
        windowClass.lpfnWndProc = PeerWindowProc;
        windowClass.hInstance = ProgramInstance();
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = background;
        windowClass.lpszClassName = WideText(name);
        if (withIcon) {
            // MAINICON in both sizes the caption and the taskbar show.
            windowClass.hIcon = static_cast<HICON>(
                LoadImageW(ProgramInstance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                           GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
            windowClass.hIconSm = static_cast<HICON>(LoadImageW(
                ProgramInstance(), L"MAINICON", IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
        }
        RegisterClassExW(&windowClass);
        registered[name] = true;
    }
    return WideText(registered.find(name)->first);
}

void WinPeer::CreateHandle(const wchar_t *windowClass, DWORD style, DWORD exStyle, bool child)
{
    HWND parent = child ? ParkingWindow() : nullptr;
    // The control is still being constructed while its window is: the
    // messages that creating the window sends (a first WM_SIZE, WM_MOVE) must
    // not reach it.
    FCreating = true;
    HWND window = CreateWindowExW(exStyle, windowClass, L"", style, 0, 0, 0, 0, parent, nullptr,
                                  ProgramInstance(), this);
    FCreating = false;
    if (!window)
        throw Exception(u"The window of a control could not be created.");
    if (!FHandle) {
        // A system window class: its messages pass through this peer first.
        FHandle = window;
        SetPropW(window, PeerProperty, this);
        FClassProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PeerSubclassProc)));
    }
}

LRESULT WinPeer::Dispatch(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (FCreating)
        return DefaultProc(message, wParam, lParam);
    // No exception may unwind through the system's frames.
    try {
        if (message == WM_COMMAND && lParam) {
            // A child's notification goes back to the child that sent it.
            WinPeer *child = FromHandle(reinterpret_cast<HWND>(lParam));
            if (child && child != this) {
                if (HIWORD(wParam) == BN_CLICKED)
                    Click(child->Control());
                return 0;
            }
        }
        if (message == WM_NCDESTROY) {
            // Gone with its parent: the peer outlives its window.
            const LRESULT result = DefaultProc(message, wParam, lParam);
            RemovePropW(FHandle, PeerProperty);
            FHandle = nullptr;
            return result;
        }
        return WindowProc(message, wParam, lParam);
    } catch (...) {
        HandleException(&FControl);
        return 0;
    }
}

LRESULT WinPeer::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultProc(message, wParam, lParam);
}

LRESULT WinPeer::DefaultProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (FClassProc)
        return CallWindowProcW(FClassProc, FHandle, message, wParam, lParam);
    return DefWindowProcW(FHandle, message, wParam, lParam);
}

void WinPeer::SetParent(TControlPeer *parent)
{
    auto *windowParent = static_cast<WinPeer *>(parent);
    ::SetParent(FHandle, windowParent ? windowParent->Handle() : ParkingWindow());
    // A child window does not inherit its parent's font by itself: one
    // without a font of its own shows its parent's.
    if (!HasOwnFont() && windowParent) {
        windowParent->MakeFont();
        if (windowParent->FFont)
            SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(windowParent->FFont), TRUE);
    }
}

void WinPeer::SetBounds(const TRect &bounds)
{
    SetWindowPos(FHandle, nullptr, bounds.Left, bounds.Top, std::max(bounds.Width(), 0),
                 std::max(bounds.Height(), 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize WinPeer::ClientSize() const
{
    RECT client{};
    GetClientRect(FHandle, &client);
    return TSize{client.right - client.left, client.bottom - client.top};
}

void WinPeer::SetFont(const TFont &font)
{
    const LOGFONTW log = LogFontOf(font);
    // A change the window cannot show (the colour) keeps the font it has.
    if (HasOwnFont() && std::memcmp(&log, &FLogFont, sizeof(log)) == 0)
        return;
    FLogFont = log;
    FFontWanted = true;
    // Choosing a face may mean a search through the installed fonts. A
    // window not shown yet, with no children to share its font, makes the
    // font once it is needed: a design sets the font a property at a time.
    if ((GetWindowLongW(FHandle, GWL_STYLE) & WS_VISIBLE) || GetWindow(FHandle, GW_CHILD))
        MakeFont();
}

void WinPeer::MakeFont()
{
    if (!FFontWanted)
        return;
    FFontWanted = false;
    HFONT created = CreateWindowFont(FLogFont);
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    // The children that show this window's font take the new one before the
    // old one goes.
    for (HWND child = GetWindow(FHandle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        WinPeer *peer = FromHandle(child);
        if (peer && !peer->HasOwnFont())
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(created), TRUE);
    }
    if (FFont)
        DeleteObject(FFont);
    FFont = created;
}

void WinPeer::SetTabOrderAfter(TControlPeer &previous)
{
    SetWindowPos(FHandle, static_cast<WinPeer &>(previous).Handle(), 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void WinPeer::Show()
{
    MakeFont();
    ShowWindow(FHandle, SW_SHOW);
}

void WinPeer::Invalidate()
{
    InvalidateRect(FHandle, nullptr, FALSE);
}

void WinPeer::SetText(const String &text)
{
    SetWindowTextW(FHandle, WideText(text));
}
