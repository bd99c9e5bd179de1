// The window of a control that paints itself, of the back end's class for
// such controls. Each paint goes into a memory bitmap in client
// coordinates and reaches the screen in one BitBlt.

#include "vcl/controls.h"
#include "vcl/msw/peer.h"

namespace {

// A memory bitmap compatible with the screen, for the time of one paint.
class Buffer
{
public:
    Buffer(HDC screen, TSize size)
        : FDc(CreateCompatibleDC(screen)),
          FBitmap(CreateCompatibleBitmap(screen, size.cx, size.cy)),
          FPrevious(SelectObject(FDc, FBitmap))
    {}
    ~Buffer()
    {
        SelectObject(FDc, FPrevious);
        DeleteObject(FBitmap);
        DeleteDC(FDc);
    }
    Buffer(const Buffer &) = delete;
    Buffer &operator=(const Buffer &) = delete;

    HDC Handle() const { return FDc; }

private:
    HDC FDc;
    HBITMAP FBitmap;
    HGDIOBJ FPrevious;
};

class CustomControlPeer : public WinPeer
{
public:
    explicit CustomControlPeer(TCustomControl &control) : WinPeer(control), FCustomControl(control)
    {
        // No class background: the paint covers every pixel. The control is
        // still being constructed, so nothing of it may be asked yet.
        const wchar_t *windowClass =
            RegisterWindowClass(u"TCustomControl", CS_DBLCLKS, nullptr, false);
        SetWindowKind(windowClass, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0);
    }

    void SetFullRepaint(bool value) override { FFullRepaint = value; }
    void SetOpaque(bool value) override { FOpaque = value; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_ERASEBKGND:
            return 1;
        case WM_PAINT:
            PaintBuffered();
            return 0;
        case WM_SIZE:
            if (FFullRepaint)
                InvalidateRect(Handle(), nullptr, FALSE);
            Resized(FCustomControl);
            return 0;
        }
        return DefaultProc(message, wParam, lParam);
    }

private:
    void PaintBuffered()
    {
        PAINTSTRUCT paint{};
        HDC screen = BeginPaint(Handle(), &paint);
        const TSize size = ClientSize();
        if (size.cx > 0 && size.cy > 0) {
            // The buffer spans the whole client area, so the paint draws in
            // client coordinates; only the area being repainted is copied.
            Buffer buffer(screen, size);
            if (!FOpaque) {
                // What shows through is the forms' face colour.
                const RECT all{0, 0, size.cx, size.cy};
                FillRect(buffer.Handle(), &all, GetSysColorBrush(COLOR_BTNFACE));
            }
            Paint(FCustomControl, buffer.Handle());
            const RECT &area = paint.rcPaint;
            BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   buffer.Handle(), area.left, area.top, SRCCOPY);
        }
        EndPaint(Handle(), &paint);
    }

    TCustomControl &FCustomControl;
    bool FFullRepaint = true;
    bool FOpaque = false;
};

} // namespace

std::unique_ptr<TControlPeer> CreateCustomControlPeer(TCustomControl &control)
{
    return std::make_unique<CustomControlPeer>(control);
}
