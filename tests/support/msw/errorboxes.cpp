/*
 * Polls one thread's windows from a second thread, notes the caption and text of each message box
 * it finds and answers it with OK. The constructor starts the poller, which shares its list under
 * a mutex and the stop flag and highest count as atomics; the destructor sets the flag and joins.
 * RunEventsUntil stands apart: it pumps the calling thread's messages until a condition holds or
 * time runs out.
 */
#include "errorboxes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <windows.h>

namespace {

struct BoxSearch
{
    std::vector<HWND> Found;
};

// A visible message box of the thread: a dialog of the system's class.
BOOL CALLBACK NoteBox(HWND window, LPARAM search)
{
    wchar_t className[16] = L"";
    GetClassNameW(window, className, 16);
    if (IsWindowVisible(window) && std::wstring(className) == L"#32770")
        reinterpret_cast<BoxSearch *>(search)->Found.push_back(window);
    return TRUE;
}

String WindowString(HWND window, int item)
{
    wchar_t text[512] = L"";
    if (item)
        GetDlgItemTextW(window, item, text, 512);
    else
        GetWindowTextW(window, text, 512);
    return String(reinterpret_cast<const char16_t *>(text));
}

} // namespace

// A thread of its own reads the boxes: the thread that shows one waits in
// the box's loop until it closes.
struct ErrorBoxReader::Native
{
    // Initialised while the constructor runs, so this is the thread that makes the reader, not the
    // one that polls.
    DWORD Thread = GetCurrentThreadId();
    std::atomic<bool> Stop{false};
    std::atomic<int> MostAtOnce{0};
    mutable std::mutex Mutex;
    std::vector<ShownBox> Boxes;
    std::thread Reader;

    void Read()
    {
        std::set<HWND> closed;
        while (!Stop) {
            BoxSearch search;
            EnumThreadWindows(Thread, NoteBox, reinterpret_cast<LPARAM>(&search));
            MostAtOnce = std::max<int>(MostAtOnce, static_cast<int>(search.Found.size()));
            // Windows may reuse a handle, so one that is no longer a window is forgotten;
            // otherwise a later box with the same value would be skipped.
            std::erase_if(closed, [](HWND box) { return !IsWindow(box); });
            for (HWND box : search.Found) {
                if (closed.count(box))
                    continue;
                // A message box shows its text in the static of id 0xFFFF.
                ShownBox shown{WindowString(box, 0), WindowString(box, 0xFFFF)};
                {
                    const std::lock_guard<std::mutex> lock(Mutex);
                    Boxes.push_back(shown);
                }
                // A box can still be found by the next poll after its OK, and this entry keeps it
                // from being recorded twice.
                closed.insert(box);
                SendMessageW(box, WM_COMMAND, IDOK, 0);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

ErrorBoxReader::ErrorBoxReader() : FNative(std::make_unique<Native>())
{
    FNative->Reader = std::thread([native = FNative.get()] { native->Read(); });
}

ErrorBoxReader::~ErrorBoxReader()
{
    FNative->Stop = true;
    // The thread works on FNative through a raw pointer, so it must end before the member is
    // freed.
    FNative->Reader.join();
}

std::vector<ShownBox> ErrorBoxReader::Boxes() const
{
    const std::lock_guard<std::mutex> lock(FNative->Mutex);
    return FNative->Boxes;
}

int ErrorBoxReader::MostAtOnce() const
{
    return FNative->MostAtOnce;
}

void RunEventsUntil(const std::function<bool()> &done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}
