#include "vcl/msw/peer.h"

#include "vcl/classes.h"
#include "vcl/controls.h"
#include "vcl/graphics.h"
#include "vcl/msw/fonts.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// A window's peer lives in its user data, read on every message. Only a
// window whose procedure is ours keeps a peer there: foreign windows (the
// colour dialog's, say) use their user data as they please.
void SetPeerOf(HWND window, WinPeer *peer)
{
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(peer));
}

WinPeer *PeerOf(HWND window)
{
    return reinterpret_cast<WinPeer *>(GetWindowLongPtrW(window, GWLP_USERDATA));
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
        SetPeerOf(window, peer);
    }
    // Nothing before WM_NCCREATE reaches the peer.
    if (WinPeer *peer = PeerOf(window))
        return peer->Dispatch(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PeerSubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PeerOf(window)->Dispatch(message, wParam, lParam);
}

WinPeer::WinPeer(TControl &control) : FControl(control)
{}

WinPeer::~WinPeer()
{
    LeaveParent();
    for (WinPeer *child : FChildren)
        child->FParent = nullptr;
    if (FHandle) {
        // The window's last messages go to its class alone.
        if (FClassProc)
            SetWindowLongPtrW(FHandle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(FClassProc));
        SetPeerOf(FHandle, nullptr);
        DestroyWindow(FHandle);
    }
    if (FFont)
        DeleteObject(FFont);
}

WinPeer *WinPeer::FromHandle(HWND window)
{
    if (!window)
        return nullptr;
    const auto procedure = reinterpret_cast<WNDPROC>(GetWindowLongPtrW(window, GWLP_WNDPROC));
    return procedure == PeerWindowProc || procedure == PeerSubclassProc ? PeerOf(window) : nullptr;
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

HWND WinPeer::Handle()
{
    if (!FHandle && !FWindowGone)
        HandleNeeded();
    return FHandle;
}

void WinPeer::HandleNeeded()
{
    // The parent's window makes its children's as it is made.
    if (FParent && FParent->Handle() && !FHandle)
        CreateWindowIn(FParent->FHandle, FBounds);
}

void WinPeer::SetWindowKind(const wchar_t *windowClass, DWORD style, DWORD exStyle)
{
    FWindowClass = windowClass;
    FStyle = style;
    FExStyle = exStyle;
}

void WinPeer::CreateWindowIn(HWND parent, const TRect &bounds)
{
    // What the window says of itself as it is made (a first WM_SIZE,
    // WM_MOVE) the framework knows already.
    FCreating = true;
    HWND window =
        CreateWindowExW(FExStyle, FWindowClass, WideText(FText), FStyle, bounds.Left, bounds.Top,
                        std::max(bounds.Width(), 0), std::max(bounds.Height(), 0), parent, nullptr,
                        ProgramInstance(), this);
    FCreating = false;
    if (!window)
        throw Exception(u"The window of a control could not be created.");
    FWindowGone = false;
    if (!FHandle) {
        // A system window class: its messages pass through this peer first.
        FHandle = window;
        SetPeerOf(window, this);
        FClassProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PeerSubclassProc)));
    }
    if (FParent && !HasOwnFont()) {
        // A child window does not inherit its parent's font by itself: one
        // without a font of its own shows its parent's.
        FParent->MakeFont();
        if (FParent->FFont)
            SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(FParent->FFont), FALSE);
    } else if (GetWindow(FHandle, GW_CHILD) || (FStyle & WS_VISIBLE)) {
        MakeFont();
    }
    for (WinPeer *child : FChildren) {
        if (!child->FHandle)
            child->CreateWindowIn(FHandle, child->FBounds);
    }
}

void WinPeer::LeaveParent()
{
    if (FParent)
        std::erase(FParent->FChildren, this);
    FParent = nullptr;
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
            SetPeerOf(FHandle, nullptr);
            FHandle = nullptr;
            FWindowGone = true;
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
    LeaveParent();
    FParent = windowParent;
    if (windowParent)
        windowParent->FChildren.push_back(this);
    HWND parentWindow = windowParent ? windowParent->FHandle : nullptr;
    if (FHandle && parentWindow) {
        ::SetParent(FHandle, parentWindow);
    } else if (FHandle) {
        // A child window cannot be without a parent: it is made again once
        // it has one.
        DestroyWindow(FHandle);
        FWindowGone = false;
    } else if (parentWindow) {
        CreateWindowIn(parentWindow, FBounds);
    }
}

void WinPeer::SetBounds(const TRect &bounds)
{
    FBounds = bounds;
    if (FHandle)
        SetWindowPos(FHandle, nullptr, bounds.Left, bounds.Top, std::max(bounds.Width(), 0),
                     std::max(bounds.Height(), 0), SWP_NOZORDER | SWP_NOACTIVATE);
}

TSize WinPeer::ClientSize() const
{
    if (!FHandle)
        return TSize{std::max(FBounds.Width(), 0), std::max(FBounds.Height(), 0)};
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
    if (FHandle && (IsWindowVisible(FHandle) || GetWindow(FHandle, GW_CHILD)))
        MakeFont();
}

void WinPeer::MakeFont()
{
    if (!FFontWanted || !FHandle)
        return;
    FFontWanted = false;
    HFONT created = CreateWindowFont(FLogFont);
    // A window not shown yet has nothing to redraw.
    const BOOL redraw = IsWindowVisible(FHandle);
    SendMessageW(FHandle, WM_SETFONT, reinterpret_cast<WPARAM>(created), redraw);
    // The children that show this window's font take the new one before the
    // old one goes.
    for (HWND child = GetWindow(FHandle, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        WinPeer *peer = FromHandle(child);
        if (peer && !peer->HasOwnFont())
            SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(created), redraw);
    }
    if (FFont)
        DeleteObject(FFont);
    FFont = created;
}

void WinPeer::SetTabOrderAfter(TControlPeer &previous)
{
    auto &after = static_cast<WinPeer &>(previous);
    if (FHandle && after.FHandle) {
        SetWindowPos(FHandle, after.FHandle, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        return;
    }
    // The windows not made yet will be made in this order.
    if (!FParent || after.FParent != FParent)
        return;
    std::vector<WinPeer *> &siblings = FParent->FChildren;
    std::erase(siblings, this);
    siblings.insert(std::find(siblings.begin(), siblings.end(), &after) + 1, this);
}

void WinPeer::Show()
{
    // A child's window shows as it is made: its style says so.
    if (!FHandle)
        return;
    MakeFont();
    ShowWindow(FHandle, SW_SHOW);
}

void WinPeer::Invalidate()
{
    if (FHandle)
        InvalidateRect(FHandle, nullptr, FALSE);
}

void WinPeer::SetText(const String &text)
{
    FText = text;
    if (FHandle)
        SetWindowTextW(FHandle, WideText(text));
}
