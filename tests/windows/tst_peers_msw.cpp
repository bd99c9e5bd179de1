// The Win32 back end's windows while they are made: creating a window sends
// it messages (a first WM_SIZE and WM_MOVE) before the control that owns it
// is constructed, and none of them may reach that control. Under Wine a
// fault in those messages is swallowed by the system and the program goes
// on, so the test counts the faults themselves. And a form's window shows
// with the border, size and place it was given while hidden.

#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"
#include "vcl/msw/peer.h"

#include <atomic>
#include <doctest/doctest.h>
#include <memory>
#include <string>
#include <windows.h>

namespace {

std::atomic<int> accessViolations{0};

LONG CALLBACK CountAccessViolation(EXCEPTION_POINTERS *exception)
{
    if (exception->ExceptionRecord->ExceptionCode == EXCEPTION_ACCESS_VIOLATION)
        ++accessViolations;
    return EXCEPTION_CONTINUE_SEARCH;
}

} // namespace

TEST_CASE("making the windows of a form and its controls faults nowhere")
{
    PVOID handler = AddVectoredExceptionHandler(1, CountAccessViolation);
    REQUIRE(handler != nullptr);
    for (const char *what : {"form", "form with a button", "form with a panel"}) {
        CAPTURE(std::string(what));
        accessViolations = 0;
        {
            auto form = std::make_unique<TForm>(nullptr);
            if (std::string(what) == "form with a button")
                (new TButton(form.get()))->SetParent(form.get());
            if (std::string(what) == "form with a panel")
                (new TPanel(form.get()))->SetParent(form.get());
            form->SetClientWidth(334);
            form->Show();
        }
        CHECK(accessViolations.load() == 0);
    }
    RemoveVectoredExceptionHandler(handler);
}

TEST_CASE("a form shows with the border, client size and place it was given before it showed")
{
    struct Row
    {
        const char *what;
        TBorderIcons icons;
        LONG present;
        LONG absent;
    };
    const Row rows[] = {
        {"system menu alone", TBorderIcons{biSystemMenu}, WS_SYSMENU,
         WS_MINIMIZEBOX | WS_MAXIMIZEBOX},
        {"with a minimise box", TBorderIcons{biSystemMenu, biMinimize}, WS_SYSMENU | WS_MINIMIZEBOX,
         WS_MAXIMIZEBOX},
        {"with both boxes", TBorderIcons{biSystemMenu, biMinimize, biMaximize},
         WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0},
    };
    for (const Row &row : rows) {
        CAPTURE(std::string(row.what));
        TForm form(nullptr);
        form.SetBorderIcons(row.icons);
        form.SetLeft(40);
        form.SetTop(30);
        form.SetClientWidth(334);
        form.SetClientHeight(262);
        CHECK(form.ClientWidth() == 334);
        // The framework knows the frame before the window has it.
        const int width = form.Width();
        const int height = form.Height();
        form.Show();

        HWND window = static_cast<WinPeer *>(form.Peer())->Handle();
        const LONG style = GetWindowLongW(window, GWL_STYLE);
        CHECK((style & row.present) == row.present);
        CHECK((style & row.absent) == 0);
        RECT client{}, frame{};
        GetClientRect(window, &client);
        GetWindowRect(window, &frame);
        CHECK(client.right == 334);
        CHECK(client.bottom == 262);
        CHECK(frame.left == 40);
        CHECK(frame.top == 30);
        CHECK(width == frame.right - frame.left);
        CHECK(height == frame.bottom - frame.top);
    }
}
