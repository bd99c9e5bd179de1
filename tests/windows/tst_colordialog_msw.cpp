// The colour dialog of the Windows build where it cannot be shown: that
// counts as Cancel.

#include "colorliterals.h"
#include "dialogs.h"
#include "forms.h"
#include "vcl/msw/peer.h"

#include <atomic>
#include <chrono>
#include <doctest/doctest.h>
#include <thread>

namespace {

// Should the dialog open after all, it is cancelled, and the test knows.
// Looks until the dialog's call has returned, however long it takes.
class DialogWatch
{
public:
    DialogWatch()
        : FThread([this] {
              while (!FStop) {
                  if (HWND dialog = FindWindowW(nullptr, L"Color")) {
                      FOpened = true;
                      PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          })
    {}
    ~DialogWatch()
    {
        FStop = true;
        FThread.join();
    }
    bool Opened() const { return FOpened; }

private:
    std::atomic<bool> FStop{false};
    std::atomic<bool> FOpened{false};
    std::thread FThread;
};

} // namespace

TEST_CASE("a colour dialog whose owner's window is gone counts as Cancel and changes nothing")
{
    TForm form(nullptr);
    auto *dialog = new TColorDialog(&form);
    dialog->SetColor(ColorLiterals::ColorRef(0x00, 0xFF, 0x00));
    const std::vector<String> custom{u"ColorA=123456", u"ColorB=ABCDEF"};
    dialog->SetCustomColors(custom);

    // The owner's window is gone: there is nothing to own the dialog.
    HWND owner = static_cast<TWinPeer *>(form.Peer())->Handle();
    REQUIRE(IsWindow(owner));
    DestroyWindow(owner);

    DialogWatch watch;
    CHECK_FALSE(dialog->Execute());
    CHECK_FALSE(watch.Opened());
    CHECK(dialog->Color() == ColorLiterals::ColorRef(0x00, 0xFF, 0x00));
    CHECK(dialog->CustomColors() == custom);
}
