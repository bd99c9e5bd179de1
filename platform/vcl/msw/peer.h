#pragma once

// The Win32 back end's window of a control: one HWND, its font, and the
// window procedure that turns messages into the framework's events.

#include "vcl/core/backend.h"

#include <functional>
#include <windows.h>

class TControl;
class TFont;

class WinPeer : public TFormPeer
{
public:
    ~WinPeer() override;

    HWND Handle() const { return FHandle; }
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

    // Makes the window; a child starts in a hidden parking window until it
    // gets its parent.
    void CreateHandle(const wchar_t *windowClass, DWORD style, DWORD exStyle, bool child);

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

    TControl &FControl;
    HWND FHandle = nullptr;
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
};

// The program's module: its resources and window classes.
HINSTANCE ProgramInstance();

// String is UTF-16, as Windows' wide strings are.
inline const wchar_t *WideText(const String &text)
{
    return reinterpret_cast<const wchar_t *>(text.c_str());
}
