// Soak of the Windows build: the colour dialog opened again and again
// (OK and Cancel in turn) from the main window's button, and the same
// ChooseColorW opened bare from a plain window of the system's, with what
// the process holds counted before and after each round: its private bytes
// and working set, the GDI objects, windows and menus it holds, and its
// kernel handles. A leak of ours shows as a count that grows with the
// openings of the framework's dialog and not with the bare ones.
//
//   wine bench_soak.exe [openings]
//
// GetGuiResources and GetProcessHandleCount give nothing under Wine 8, so
// what the process holds is counted by trying every handle value: for GDI
// and user objects, a handle whose upper half is zero names whatever object
// lives in that slot now. That is how Wine keeps its tables; on Windows
// those two counts say nothing.

#include "application.h"
#include "form1.h"
#include "forms.h"
#include "gdipobj.h"
#include "vcl/msw/peer.h"

#include <commdlg.h>
#include <cstdio>
#include <cstdlib>
#include <psapi.h>
#include <string>
#include <windows.h>

namespace {

struct Holdings
{
    SIZE_T PrivateBytes = 0;
    SIZE_T WorkingSet = 0;
    int GdiObjects = 0;
    int Windows = 0;
    int Menus = 0;
    DWORD Handles = 0;
};

Holdings Count()
{
    Holdings held;
    PROCESS_MEMORY_COUNTERS_EX memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS *>(&memory),
                         sizeof(memory));
    held.PrivateBytes = memory.PagefileUsage;
    held.WorkingSet = memory.WorkingSetSize;
    const DWORD self = GetCurrentProcessId();
    for (UINT_PTR slot = 1; slot <= 0xFFFF; ++slot) {
        const auto handle = reinterpret_cast<HANDLE>(slot);
        if (GetObjectType(static_cast<HGDIOBJ>(handle)))
            ++held.GdiObjects;
        auto *window = static_cast<HWND>(handle);
        DWORD owner = 0;
        if (IsWindow(window) && GetWindowThreadProcessId(window, &owner) && owner == self)
            ++held.Windows;
        if (IsMenu(static_cast<HMENU>(handle)))
            ++held.Menus;
    }
    // Kernel handles are multiples of four.
    for (UINT_PTR value = 4; value <= 0xFFFF; value += 4) {
        DWORD flags = 0;
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags))
            ++held.Handles;
    }
    return held;
}

void Print(const char *when, const Holdings &now, const Holdings *before, int openings)
{
    std::printf("%-26s private %8lu KiB  working set %8lu KiB  GDI %5d  windows %4d  menus %3d  "
                "handles %5lu\n",
                when, static_cast<unsigned long>(now.PrivateBytes / 1024),
                static_cast<unsigned long>(now.WorkingSet / 1024), now.GdiObjects, now.Windows,
                now.Menus, now.Handles);
    if (before && openings > 0)
        std::printf(
            "%-26s private %+8.1f KiB  working set %+8.1f KiB  GDI %+5.1f  windows %+4.1f  "
            "menus %+3.1f  handles %+5.1f  (per 100 openings)\n",
            "", (double(now.PrivateBytes) - double(before->PrivateBytes)) / 1024 * 100 / openings,
            (double(now.WorkingSet) - double(before->WorkingSet)) / 1024 * 100 / openings,
            double(now.GdiObjects - before->GdiObjects) * 100 / openings,
            double(now.Windows - before->Windows) * 100 / openings,
            double(now.Menus - before->Menus) * 100 / openings,
            (double(now.Handles) - double(before->Handles)) * 100 / openings);
    std::fflush(stdout);
}

// Closes the colour dialog of this thread once it shows: OK on even
// openings, Cancel on odd ones. Runs from the dialog's own message loop.
int Opening = 0;

BOOL CALLBACK CloseIfDialog(HWND window, LPARAM)
{
    wchar_t className[16] = L"";
    GetClassNameW(window, className, 16);
    if (lstrcmpW(className, L"#32770") != 0 || !IsWindowVisible(window))
        return TRUE;
    PostMessageW(window, WM_COMMAND, Opening % 2 == 0 ? IDOK : IDCANCEL, 0);
    return FALSE;
}

void CALLBACK CloseDialog(HWND, UINT, UINT_PTR, DWORD)
{
    EnumThreadWindows(GetCurrentThreadId(), CloseIfDialog, 0);
}

// Opens the dialog count times through press, which returns once it is
// closed.
template <typename Press> void OpenDialogs(int count, Press press)
{
    const UINT_PTR timer = SetTimer(nullptr, 0, 10, CloseDialog);
    for (int i = 0; i < count; ++i, ++Opening)
        press();
    KillTimer(nullptr, timer);
}

void RunEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// ChooseColorW as a plain program calls it, owned by a plain window.
void OpenBare(HWND owner)
{
    static COLORREF custom[16];
    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = owner;
    choose.rgbResult = RGB(0, 255, 0);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT;
    ChooseColorW(&choose);
    RunEvents();
}

template <typename Press> void Round(const char *name, int openings, Press press)
{
    OpenDialogs(openings / 10, press); // warm-up: caches fill once
    const Holdings before = Count();
    Print((std::string(name) + ", warmed up").c_str(), before, nullptr, 0);
    OpenDialogs(openings, press);
    Print((std::string(name) + ", after").c_str(), Count(), &before, openings);
}

} // namespace

int main(int argc, char **argv)
{
    const int openings = argc > 1 ? std::atoi(argv[1]) : 500;
    ApplicationScope framework("bench_soak", u"org.ovalora.Soak", u"Ovalora");
    GdiplusScope gdiplus;
    Application->CreateForm<TForm1>(Form1);
    Form1->Show();
    RunEvents();
    Print("start", Count(), nullptr, 0);

    HWND button = static_cast<WinPeer *>(Form1->Button1->Peer())->Handle();
    Round("framework's dialog", openings, [button] {
        SendMessageW(button, BM_CLICK, 0, 0);
        RunEvents();
    });
    HWND plain = CreateWindowExW(0, L"STATIC", L"Plain owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0,
                                 0, 200, 100, nullptr, nullptr, nullptr, nullptr);
    Round("bare ChooseColorW", openings, [plain] { OpenBare(plain); });
    DestroyWindow(plain);

    Form1->Close();
    Application->Run();
    return 0;
}
