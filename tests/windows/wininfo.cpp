// wininfo.exe TITLE: what Windows itself says about the top-level window of
// that caption, for the end-to-end tests under Wine, whose window manager
// sees only the X side. Prints key=value lines; rectangles are
// left,top,right,bottom in screen coordinates. Exits 1 if there is no such
// window.

#include <cstdio>
#include <string>
#include <windows.h>

namespace {

std::string Utf8(const wchar_t *text)
{
    // The length of -1 makes the count include the terminating null, so "Button1" gives 8 and a
    // string of 7; a failed conversion gives 0 and an empty string.
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? std::size_t(size - 1) : 0, '\0');
    if (size > 1)
        WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    return out;
}

void PrintRect(const char *key, const RECT &r)
{
    std::printf("%s=%ld,%ld,%ld,%ld\n", key, r.left, r.top, r.right, r.bottom);
}

void PrintWindowText(const char *key, HWND window)
{
    // A null window leaves this empty, so the key is still printed, with nothing after the equals
    // sign. Longer text is cut to 255 characters and the null.
    wchar_t text[256] = L"";
    if (window)
        GetWindowTextW(window, text, 256);
    std::printf("%s=%s\n", key, Utf8(text).c_str());
}

} // namespace

int wmain(int argc, wchar_t **argv)
{
    if (argc != 2)
        return 2;
    HWND window = FindWindowW(nullptr, argv[1]);
    if (!window)
        return 1;

    RECT frame{};
    GetWindowRect(window, &frame);
    PrintRect("window", frame);
    RECT client{};
    GetClientRect(window, &client);
    // The client rectangle starts at 0,0 in the window's own coordinates; its two corners are
    // mapped as two points to the screen.
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT *>(&client), 2);
    PrintRect("client", client);
    std::printf("style=%08lx\nexstyle=%08lx\n", GetWindowLongW(window, GWL_STYLE),
                GetWindowLongW(window, GWL_EXSTYLE));
    PrintWindowText("owner", GetWindow(window, GW_OWNER));

    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless the size is set beforehand.
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    PrintRect("monitor", monitor.rcMonitor);
    // The primary monitor holds the origin. This overwrites the window's monitor, so the work area
    // below is the primary's.
    GetMonitorInfoW(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    PrintRect("primary", monitor.rcMonitor);
    PrintRect("work", monitor.rcWork);
    const int vx = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int vy = GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The origin can be negative when a monitor lies left of or above the primary, so right and
    // bottom are origin plus size.
    PrintRect("virtual", RECT{vx, vy, vx + GetSystemMetrics(SM_CXVIRTUALSCREEN),
                              vy + GetSystemMetrics(SM_CYVIRTUALSCREEN)});

    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    // GetFocus would answer only for the calling thread, so the window's own thread is asked.
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread);
    wchar_t focusClass[64] = L"";
    if (thread.hwndFocus)
        GetClassNameW(thread.hwndFocus, focusClass, 64);
    std::printf("focus_class=%s\n", Utf8(focusClass).c_str());
    PrintWindowText("focus_text", thread.hwndFocus);
    PrintWindowText("active", thread.hwndActive);
    return 0;
}
