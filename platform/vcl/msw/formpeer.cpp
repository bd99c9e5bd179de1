// The window of a form: a top-level window of the back end's form class,
// with the program icon.

#include "vcl/core/colorlayouts.h"
#include "vcl/core/placement.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/msw/peer.h"

#include <algorithm>

namespace {

DWORD StyleFor(TFormBorderStyle border, TBorderIcons icons)
{
    if (border == bsNone)
        return WS_POPUP | WS_CLIPCHILDREN;
    DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_THICKFRAME | WS_CLIPCHILDREN;
    if (icons.Contains(biSystemMenu)) {
        style |= WS_SYSMENU;
        // Without the system menu Windows shows neither box.
        if (icons.Contains(biMinimize))
            style |= WS_MINIMIZEBOX;
        if (icons.Contains(biMaximize))
            style |= WS_MAXIMIZEBOX;
    }
    return style;
}

TRect ToRect(const RECT &r)
{
    return TRect{r.left, r.top, r.right, r.bottom};
}

class FormPeer : public TWinPeer
{
public:
    explicit FormPeer(TForm &form) : TWinPeer(form), FForm(form)
    {
        // The form is still being constructed: nothing of it may be asked yet.
        const wchar_t *windowClass = RegisterWindowClass(u"TForm", CS_DBLCLKS, nullptr, true);
        // The main form has the program's taskbar entry.
        CreateHandle(windowClass, StyleFor(bsSizeable, TBorderIcons{biSystemMenu}), WS_EX_APPWINDOW,
                     false);
        FStyle = GetWindowLongW(Handle(), GWL_STYLE);
        GetWindowRect(Handle(), &FFrame);
    }

    void SetBounds(const TRect &bounds) override
    {
        if (FShown) {
            TWinPeer::SetBounds(bounds);
            return;
        }
        FFrame = RECT{bounds.Left, bounds.Top, bounds.Left + std::max(bounds.Width(), 0),
                      bounds.Top + std::max(bounds.Height(), 0)};
        FrameKept();
    }

    TSize ClientSize() const override
    {
        if (FShown)
            return TWinPeer::ClientSize();
        const TSize frame = Insets();
        return TSize{std::max<LONG>(FFrame.right - FFrame.left - frame.cx, 0),
                     std::max<LONG>(FFrame.bottom - FFrame.top - frame.cy, 0)};
    }

    void SetClientSize(TSize size) override
    {
        if (FShown) {
            SetFrameFor(size, 0);
            return;
        }
        const TSize frame = Insets();
        FFrame.right = FFrame.left + size.cx + frame.cx;
        FFrame.bottom = FFrame.top + size.cy + frame.cy;
        FrameKept();
    }

    void SetBorder(TFormBorderStyle style, TBorderIcons icons) override
    {
        if (!FShown) {
            const TSize client = ClientSize();
            FStyle = static_cast<LONG>(StyleFor(style, icons));
            SetClientSize(client);
            return;
        }
        const LONG current = GetWindowLongW(Handle(), GWL_STYLE);
        const LONG wanted = static_cast<LONG>((current & WS_VISIBLE) | StyleFor(style, icons));
        if (wanted == current)
            return;
        // The client area keeps its size; the frame grows or shrinks round it.
        const TSize client = ClientSize();
        SetWindowLongW(Handle(), GWL_STYLE, wanted);
        SetFrameFor(client, SWP_FRAMECHANGED);
    }

    void PlaceForFirstShow(TPosition position, TFormPeer *mainForm) override
    {
        if (position == poDesigned)
            return;
        RECT frame = FFrame;
        if (FShown)
            GetWindowRect(Handle(), &frame);
        const TSize size{frame.right - frame.left, frame.bottom - frame.top};
        TPoint place;
        auto *over = static_cast<TWinPeer *>(mainForm);
        if (position == poMainFormCenter && over && over != this) {
            RECT mainFrame{};
            GetWindowRect(over->Handle(), &mainFrame);
            place = CenteredOver(ToRect(mainFrame), size);
        } else {
            // The primary monitor's whole rectangle, the taskbar included.
            MONITORINFO monitor{};
            monitor.cbSize = sizeof(monitor);
            GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
            const TRect desktop =
                Bounds(GetSystemMetrics(SM_XVIRTUALSCREEN), GetSystemMetrics(SM_YVIRTUALSCREEN),
                       GetSystemMetrics(SM_CXVIRTUALSCREEN), GetSystemMetrics(SM_CYVIRTUALSCREEN));
            place = ScreenCenteredPosition(ToRect(monitor.rcMonitor), desktop, size);
        }
        if (!FShown) {
            OffsetRect(&FFrame, place.X - FFrame.left, place.Y - FFrame.top);
            FrameKept();
            return;
        }
        SetWindowPos(Handle(), nullptr, place.X, place.Y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    void Show() override
    {
        if (!FShown) {
            // The window takes the style and frame kept for it in one step.
            FShown = true;
            if (GetWindowLongW(Handle(), GWL_STYLE) != FStyle)
                SetWindowLongW(Handle(), GWL_STYLE, FStyle);
            SetWindowPos(Handle(), nullptr, FFrame.left, FFrame.top, FFrame.right - FFrame.left,
                         FFrame.bottom - FFrame.top,
                         SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        MakeFont();
        ShowWindow(Handle(), SW_SHOW);
        UpdateWindow(Handle());
    }

    void Close() override { PostMessageW(Handle(), WM_CLOSE, 0, 0); }

    void SetColor(TColor color) override
    {
        FColor = color;
        InvalidateRect(Handle(), nullptr, TRUE);
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_ERASEBKGND: {
            RECT client{};
            GetClientRect(Handle(), &client);
            HBRUSH brush = CreateSolidBrush(ToColorRef(ColorToRGB(FColor)));
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
            DeleteObject(brush);
            return 1;
        }
        case WM_ACTIVATE:
            // The keyboard focus comes back to where it was, at first to the
            // first control in the tab order.
            if (LOWORD(wParam) == WA_INACTIVE) {
                HWND focus = GetFocus();
                if (focus && IsChild(Handle(), focus))
                    FFocus = focus;
            } else {
                HWND target = FFocus && IsWindow(FFocus) && IsChild(Handle(), FFocus)
                                  ? FFocus
                                  : GetNextDlgTabItem(Handle(), nullptr, FALSE);
                if (target) {
                    SetFocus(target);
                    return 0;
                }
            }
            break;
        case WM_SIZE:
            if (wParam != SIZE_MINIMIZED)
                Resized(FForm);
            ReportFrame();
            return 0;
        case WM_MOVE:
            ReportFrame();
            return 0;
        case WM_CLOSE:
            // Closing hides the window; whoever watches it decides the rest.
            ShowWindow(Handle(), SW_HIDE);
            if (OnClose)
                OnClose();
            return 0;
        }
        return DefaultProc(message, wParam, lParam);
    }

private:
    // The frame's thickness round the client area, in the style kept for
    // the window.
    TSize Insets() const
    {
        RECT frame{0, 0, 0, 0};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(FStyle), FALSE,
                           static_cast<DWORD>(GetWindowLongW(Handle(), GWL_EXSTYLE)));
        return TSize{frame.right - frame.left, frame.bottom - frame.top};
    }

    // Tells the framework of the frame kept for the window, as the window
    // system's messages tell it of the window's.
    void FrameKept()
    {
        FrameChanged(FForm, ToRect(FFrame));
        Resized(FForm);
    }

    // Sizes the frame round a client area of size, in the window's style.
    void SetFrameFor(TSize size, UINT flags)
    {
        RECT frame{0, 0, size.cx, size.cy};
        AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(Handle(), GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(Handle(), GWL_EXSTYLE)));
        SetWindowPos(Handle(), nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | flags);
    }

    void ReportFrame()
    {
        RECT frame{};
        GetWindowRect(Handle(), &frame);
        FrameChanged(FForm, ToRect(frame));
    }

    TForm &FForm;
    // Until the window first shows, its style and frame are kept here and
    // given to it in one step as it shows: every change to a top-level
    // window costs the window system a round of its own.
    bool FShown = false;
    LONG FStyle = 0;
    RECT FFrame{};
    TColor FColor = clBtnFace;
    HWND FFocus = nullptr;
};

} // namespace

std::unique_ptr<TFormPeer> CreateFormPeer(TForm &form)
{
    return std::make_unique<FormPeer>(form);
}
