#pragma once

// The Win32 back end's window of a control: one HWND, its font, and the
// window procedure that turns messages into the framework's events.
//
// The window is made once it has its place: a form's as its window is
// first needed (at its first show, or as a child's or a dialog's window
// needs it), with the style and frame kept for it; a child's as its
// parent's window is made, or at once where that exists, inside it with
// the bounds, text and tab order the framework has given it. Every change
// to a window costs the window system a round of its own, so what comes
// before the window does is kept in the peer.

#include "vcl/core/backend.h"

#include <functional>
#include <vector>
#include <windows.h>

class TControl;
class TFont;

class WinPeer : public TFormPeer
{
public:
    ~WinPeer() override;

    // The window, made now if it can be: nullptr for a child whose parents
    // up to a form are not all there, and for a window destroyed.
    HWND Handle();
    TControl &Control() const { return FControl; }

    // The peer of a window that this back end made, or nullptr.
    static WinPeer *FromHandle(HWND window);

    void SetParent(TControlPeer *parent) override;
    void SetBounds(const TRect &bounds) override;
    TSize ClientSize() const override;
    void SetFont(const TFont &font) override;
    void SetTabOrderAfter(TControlPeer &previous) override;
    void Show() override;
    void Invalidate() override;
    void SetText(const String &text) override;

    // Runs when the window system asks a form's window to close, after the
    // window is hidden.
    std::function<void()> OnClose;

    // Only forms have these; a child window ignores them.
    void SetClientSize(TSize) override {}
    void SetBorder(TFormBorderStyle, TBorderIcons) override {}
    void PlaceForFirstShow(TPosition, TFormPeer *) override {}
    void Close() override {}

protected:
    explicit WinPeer(TControl &control);

    // What the window is made of, kept until it is made.
    void SetWindowKind(const wchar_t *windowClass, DWORD style, DWORD exStyle);
    bool WindowMade() const { return FHandle != nullptr; }

    // Makes the window inside parent (nullptr: a top-level window) at
    // bounds, then the windows of the children waiting for it.
    void CreateWindowIn(HWND parent, const TRect &bounds);

    // Makes the window where it has a place; a form's peer makes its own.
    virtual void HandleNeeded();

    // Makes the font that SetFont asked for, if it is not made yet; before
    // the window shows.
    void MakeFont();

    // What this kind of window does with a message; the default is the
    // window class's own procedure.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT DefaultProc(UINT message, WPARAM wParam, LPARAM lParam);

    // Reports to the framework, which lie with TControlPeer.
    using TControlPeer::Click;
    using TControlPeer::FrameChanged;
    using TControlPeer::Paint;
    using TControlPeer::Resized;

    // A window class of this back end, registered on first use; its
    // messages reach WindowProc.
    static const wchar_t *RegisterWindowClass(const String &name, UINT style, HBRUSH background,
                                              bool withIcon);

private:
    friend LRESULT CALLBACK PeerWindowProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK PeerSubclassProc(HWND, UINT, WPARAM, LPARAM);

    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    void LeaveParent();

    TControl &FControl;
    HWND FHandle = nullptr;
    const wchar_t *FWindowClass = nullptr;
    DWORD FStyle = 0;
    DWORD FExStyle = 0;
    String FText;
    // A child's place: its parent's peer, and the bounds it was given.
    WinPeer *FParent = nullptr;
    TRect FBounds;
    // The children, in the order their windows are made: the tab order.
    std::vector<WinPeer *> FChildren;
    bool HasOwnFont() const { return FFont || FFontWanted; }

    HFONT FFont = nullptr;
    // The font asked for: FFont's, or the next one while FFontWanted.
    LOGFONTW FLogFont{};
    bool FFontWanted = false;
    // The procedure of a system window class (BUTTON) that this peer
    // subclasses; nullptr for the back end's own classes.
    WNDPROC FClassProc = nullptr;
    // Set while CreateWindowExW runs.
    bool FCreating = false;
    // The window was made and is destroyed: it is not made again unasked.
    bool FWindowGone = false;
};

// The program's module: its resources and window classes.
HINSTANCE ProgramInstance();

// String is UTF-16, as Windows' wide strings are.
inline const wchar_t *WideText(const String &text)
{
    return reinterpret_cast<const wchar_t *>(text.c_str());
}
