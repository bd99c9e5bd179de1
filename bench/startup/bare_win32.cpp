// The same window written straight on Win32 and gdiplus.dll, as the
// yardstick for the Windows build's start-up and memory: a 334x262 client
// area in the button-face colour, centred on the primary monitor, the button
// in the design's font, and a white panel with a raised one-pixel bevel on
// which the shape is drawn through GDI+'s flat functions, double-buffered.
// The button opens ChooseColorW preset to the fill. It carries the same
// manifest and icon as ovalora.exe and nothing else: no stored design, no
// framework, no choice of a face where the design's is missing.
//
// Built with BARE_CATCHES, it is that program as a C++ program writes it:
// every message is handled inside one try/catch, which shows what escapes
// in a message box, as any C++ framework must, since no exception may
// unwind through the system's frames. That links the C++ runtime's
// exception support, as ovalora.exe does, with the same static runtime.

#include <windows.h>

#ifdef BARE_CATCHES
#include <exception>
#endif

namespace {

// gdiplus.dll's flat functions that one paint uses.
extern "C" {
// Incomplete on purpose: the code only holds pointers, which the library hands out and its delete
// functions take back.
struct GpGraphics;
struct GpPen;
struct GpBrush;
// GdiplusStartup reads this by layout, so the order and the sizes of the fields must stay as they
// are.
struct StartupInput
{
    UINT32 version = 1;
    void *debugEventCallback = nullptr;
    BOOL suppressBackgroundThread = FALSE;
    BOOL suppressExternalCodecs = FALSE;
};
__declspec(dllimport) int __stdcall GdiplusStartup(ULONG_PTR *, const StartupInput *, void *);
__declspec(dllimport) void __stdcall GdiplusShutdown(ULONG_PTR);
__declspec(dllimport) int __stdcall GdipCreateFromHDC(HDC, GpGraphics **);
__declspec(dllimport) int __stdcall GdipDeleteGraphics(GpGraphics *);
__declspec(dllimport) int __stdcall GdipCreatePen1(UINT32, float, int, GpPen **);
__declspec(dllimport) int __stdcall GdipSetPenColor(GpPen *, UINT32);
__declspec(dllimport) int __stdcall GdipSetPenWidth(GpPen *, float);
__declspec(dllimport) int __stdcall GdipDeletePen(GpPen *);
__declspec(dllimport) int __stdcall GdipCreateSolidFill(UINT32, GpBrush **);
__declspec(dllimport) int __stdcall GdipDeleteBrush(GpBrush *);
__declspec(dllimport) int __stdcall GdipFillEllipseI(GpGraphics *, GpBrush *, int, int, int, int);
__declspec(dllimport) int __stdcall GdipDrawEllipseI(GpGraphics *, GpPen *, int, int, int, int);
__declspec(dllimport) int __stdcall GdipDrawRectangleI(GpGraphics *, GpPen *, int, int, int, int);
}

constexpr int ButtonId = 1;
// ARGB with alpha kept at 0xFF; ChooseFill writes it and the next PaintPanel reads it.
UINT32 fill = 0xFF00FF00;
// The dialog reads and writes its custom colours here; static storage starts them at zero and
// keeps them from one opening to the next.
COLORREF customColors[16];
HWND panel;

// Draws the whole panel into a memory bitmap of the client's size, then copies just the invalid
// part to the screen, so no half-drawn state shows.
void PaintPanel(HWND window)
{
    PAINTSTRUCT ps;
    HDC screen = BeginPaint(window, &ps);
    RECT r;
    GetClientRect(window, &r);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, r.right, r.bottom);
    HGDIOBJ previous = SelectObject(dc, bitmap);

    // A RECT excludes its right and bottom edges: at 324x222 the right strip covers column 323 and
    // the bottom strip row 221. The shadow strips are filled last, so they win the two corners
    // they share with the highlight.
    const RECT top{0, 0, r.right, 1}, left{0, 0, 1, r.bottom};
    const RECT right{r.right - 1, 0, r.right, r.bottom}, bottom{0, r.bottom - 1, r.right, r.bottom};
    FillRect(dc, &top, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    FillRect(dc, &left, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
    FillRect(dc, &right, GetSysColorBrush(COLOR_BTNSHADOW));
    FillRect(dc, &bottom, GetSysColorBrush(COLOR_BTNSHADOW));
    const RECT inside{1, 1, r.right - 1, r.bottom - 1};
    FillRect(dc, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));

    GpGraphics *graphics;
    GpPen *pen;
    GpBrush *brush;
    GdipCreateFromHDC(dc, &graphics);
    GdipCreatePen1(0xFF87CEEB, 13.0f, 0, &pen);
    GdipCreateSolidFill(fill, &brush);
    // The fill comes before the outline, whose 13-pixel pen is centred on the ellipse's edge and
    // so covers about 6.5 pixels of the fill.
    GdipFillEllipseI(graphics, brush, 20, 20, 230, 130);
    GdipDrawEllipseI(graphics, pen, 20, 20, 230, 130);
    // The one pen is recoloured and thinned for the rectangle, so this must follow the ellipse.
    GdipSetPenColor(pen, 0xFF000000);
    GdipSetPenWidth(pen, 1.0f);
    GdipDrawRectangleI(graphics, pen, 20, 20, 230, 130);
    GdipDeletePen(pen);
    GdipDeleteBrush(brush);
    GdipDeleteGraphics(graphics);

    BitBlt(screen, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left,
           ps.rcPaint.bottom - ps.rcPaint.top, dc, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    // A bitmap can't be deleted while selected into a DC, so the old one goes back first.
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    EndPaint(window, &ps);
}

using Handler = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

LRESULT Dispatch(Handler handle, HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
#ifdef BARE_CATCHES
    try {
        return handle(window, message, wParam, lParam);
    } catch (const std::exception &e) {
        MessageBoxA(window, e.what(), "Error", MB_OK | MB_ICONERROR);
    } catch (...) {
        MessageBoxA(window, "Unknown exception.", "Error", MB_OK | MB_ICONERROR);
    }
    return 0;
#else
    return handle(window, message, wParam, lParam);
#endif
}

LRESULT HandlePanel(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        PaintPanel(window);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Runs the modal dialog; on Cancel the fill stays as it was.
void ChooseFill(HWND owner)
{
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = owner;
    // GDI+'s ARGB and a COLORREF keep red and blue in opposite bytes.
    choose.rgbResult = RGB((fill >> 16) & 0xFF, (fill >> 8) & 0xFF, fill & 0xFF);
    choose.lpCustColors = customColors;
    // Without this flag the dialog ignores rgbResult as its starting colour.
    choose.Flags = CC_RGBINIT;
    if (ChooseColorW(&choose)) {
        const COLORREF c = choose.rgbResult;
        // Puts back the alpha that a COLORREF lacks: 0x00EBCE87 becomes 0xFF87CEEB.
        fill = 0xFF000000 | GetRValue(c) << 16 | GetGValue(c) << 8 | GetBValue(c);
    }
    InvalidateRect(panel, nullptr, FALSE);
}

LRESULT HandleMain(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SIZE:
        MoveWindow(panel, 5, 35, LOWORD(lParam) - 10, HIWORD(lParam) - 40, TRUE);
        return 0;
    case WM_COMMAND:
        if (LOWORD(wParam) == ButtonId && HIWORD(wParam) == BN_CLICKED)
            ChooseFill(window);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

LRESULT CALLBACK PanelProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(HandlePanel, window, message, wParam, lParam);
}

LRESULT CALLBACK MainProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return Dispatch(HandleMain, window, message, wParam, lParam);
}

} // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    ULONG_PTR token;
    const StartupInput input;
    // Has to precede the first paint, which creates GDI+ objects.
    GdiplusStartup(&token, &input, nullptr);

    WNDCLASSEXW main{};
    main.cbSize = sizeof(main);
    main.lpfnWndProc = MainProc;
    main.hInstance = instance;
    main.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    main.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    main.lpszClassName = L"BareMain";
    main.hIcon = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXICON),
                                               GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    main.hIconSm = static_cast<HICON>(LoadImageW(instance, L"MAINICON", IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    RegisterClassExW(&main);
    WNDCLASSEXW shape{};
    shape.cbSize = sizeof(shape);
    shape.lpfnWndProc = PanelProc;
    shape.hInstance = instance;
    shape.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    shape.lpszClassName = L"BarePanel";
    RegisterClassExW(&shape);

    // WS_CLIPCHILDREN keeps the main window's background erase off the button and the panel.
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
    RECT frame{0, 0, 334, 262};
    // Grows the client rectangle to the outer window; left and top can turn negative, hence the
    // subtractions below.
    AdjustWindowRectEx(&frame, style, FALSE, WS_EX_APPWINDOW);
    const int width = frame.right - frame.left, height = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &m = monitor.rcMonitor;
    HWND window = CreateWindowExW(WS_EX_APPWINDOW, L"BareMain", L"GDI+ Ovalora", style,
                                  m.left + (m.right - m.left - width) / 2,
                                  m.top + (m.bottom - m.top - height) / 2, width, height, nullptr,
                                  nullptr, instance, nullptr);

    // OVALORA_BARE_FACE names another face for the button, one that a
    // system without the design's face has.
    wchar_t face[LF_FACESIZE];
    const DWORD length = GetEnvironmentVariableW(L"OVALORA_BARE_FACE", face, LF_FACESIZE);
    // Zero means unset or empty; a value too long for the buffer returns the size it needs, so
    // LF_FACESIZE or more means nothing usable was copied.
    if (length == 0 || length >= LF_FACESIZE)
        lstrcpyW(face, L"ＭＳ Ｐゴシック");
    // A negative height asks for 12-pixel characters, not a 12-pixel line cell.
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             DEFAULT_PITCH | FF_DONTCARE, face);
    HWND button = CreateWindowExW(0, L"BUTTON", L"Button1",
                                  WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 10, 4, 75, 25,
                                  window, reinterpret_cast<HMENU>(ButtonId), instance, nullptr);
    // The button uses the font without owning it, so the font must live until the message loop
    // ends.
    SendMessageW(button, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // Created before ShowWindow, so that later WM_SIZE messages find a panel to move; the size
    // matches what MainProc works out.
    panel = CreateWindowExW(0, L"BarePanel", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 5, 35,
                            324, 222, window, nullptr, instance, nullptr);

    ShowWindow(window, SW_SHOW);
    UpdateWindow(window);
    SetFocus(button);
    MSG message;
    // Stops on WM_QUIT, which returns 0, and on an error, which returns -1.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    DeleteObject(font);
    // Comes after the loop, when no paint can still be using GDI+.
    GdiplusShutdown(token);
    return 0;
}
