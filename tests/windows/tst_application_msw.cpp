// The Windows build's application object: an exception that escapes a
// handler is shown in the system's error box once the event is over, one
// box at a time, and the message loop goes on.

#include "application.h"
#include "errorboxes.h"
#include "forms.h"
#include "stdctrls.h"
#include "sysutils.h"
#include "vcl/msw/peer.h"

#include <atomic>
#include <chrono>
#include <doctest/doctest.h>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr wchar_t Title[] = L"Ovalora test";

struct BoxSearch
{
    std::vector<HWND> found;
};

BOOL CALLBACK NoteBox(HWND window, LPARAM search)
{
    // Reading a caption sends a message to the window's thread; the class
    // and the visibility are read without one, so only boxes are asked.
    wchar_t className[16] = L"";
    GetClassNameW(window, className, 16);
    if (!IsWindowVisible(window) || std::wstring(className) != L"#32770")
        return TRUE;
    wchar_t caption[64] = L"";
    GetWindowTextW(window, caption, 64);
    if (std::wstring(caption) == Title)
        reinterpret_cast<BoxSearch *>(search)->found.push_back(window);
    return TRUE;
}

std::vector<HWND> OpenBoxes()
{
    BoxSearch search;
    EnumWindows(NoteBox, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Reads and closes each error box that appears, as a user pressing OK.
// Each look at a box waits for the test's thread to answer it, so that
// thread answers messages while it waits for this one to end.
class BoxCloser
{
public:
    // While this is set, the event is still being handled.
    std::atomic<bool> InEvent{false};

    BoxCloser()
        : FThread([this] {
              while (!FStop) {
                  const std::vector<HWND> boxes = OpenBoxes();
                  if (!boxes.empty()) {
                      FMostAtOnce = std::max<int>(FMostAtOnce, static_cast<int>(boxes.size()));
                      if (InEvent)
                          FDuringEvent = true;
                      wchar_t text[128] = L"";
                      // A message box shows its text in the static of id 0xFFFF.
                      GetDlgItemTextW(boxes.front(), 0xFFFF, text, 128);
                      {
                          std::lock_guard<std::mutex> lock(FMutex);
                          FTexts.emplace_back(text);
                      }
                      SendMessageW(boxes.front(), WM_COMMAND, IDOK, 0);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(50));
              }
              FEnded = true;
          })
    {}
    ~BoxCloser()
    {
        FStop = true;
        while (!FEnded) {
            // Answers what was sent from the thread; leaves posted messages be.
            MSG message;
            PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_SENDMESSAGE);
        }
        FThread.join();
    }
    std::vector<std::wstring> Texts()
    {
        std::lock_guard<std::mutex> lock(FMutex);
        return FTexts;
    }
    int MostAtOnce() const { return FMostAtOnce; }
    bool ShownDuringEvent() const { return FDuringEvent; }

private:
    std::atomic<bool> FStop{false};
    std::atomic<bool> FEnded{false};
    std::atomic<int> FMostAtOnce{0};
    std::atomic<bool> FDuringEvent{false};
    std::mutex FMutex;
    std::vector<std::wstring> FTexts;
    std::thread FThread;
};

} // namespace

TEST_CASE("an exception that escapes a handler is shown after the event, one box at a time")
{
    ApplicationScope framework("ovalora", u"org.ovalora.Test", u"Ovalora test");
    auto *form = new TForm(Application);
    auto *button = new TButton(form);
    button->SetParent(form);
    form->Show();
    int clicks = 0;
    button->OnClick = [&clicks](TObject *) {
        ++clicks;
        if (clicks <= 2)
            throw Exception(u"The first failure");
        if (clicks == 3)
            throw Exception(u"The second failure.");
    };
    HWND buttonWindow = static_cast<TWinPeer *>(button->Peer())->Handle();

    BoxCloser closer;
    for (int i = 0; i < 3; ++i) {
        closer.InEvent = true;
        SendMessageW(buttonWindow, BM_CLICK, 0, 0);
        closer.InEvent = false;
    }
    CHECK(clicks == 3);
    RunEventsUntil([&] { return closer.Texts().size() >= 2; });
    // The same message twice makes one box; each ends with a full stop.
    CHECK(closer.Texts() ==
          std::vector<std::wstring>{L"The first failure.", L"The second failure."});
    CHECK(closer.MostAtOnce() == 1);
    CHECK_FALSE(closer.ShownDuringEvent());

    // The loop goes on: the next press runs its handler, and shows nothing.
    PostMessageW(buttonWindow, BM_CLICK, 0, 0);
    RunEventsUntil([&] { return clicks == 4; });
    CHECK(clicks == 4);
    CHECK(closer.Texts().size() == 2);
}
