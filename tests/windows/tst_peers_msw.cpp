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

#include <algorithm>
#include <atomic>
#include <doctest/doctest.h>
#include <map>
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

namespace {

// What the hooks saw of each window as it was made, and how often it was
// moved or sized from there.
struct Made
{
    HWND Parent;
    RECT Bounds;
    std::wstring Text;
    int Moves = 0;
};
std::map<HWND, Made> made;

LRESULT CALLBACK NoteCreation(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTW &create = *reinterpret_cast<CBT_CREATEWNDW *>(lParam)->lpcs;
        made[reinterpret_cast<HWND>(wParam)] = Made{
            create.hwndParent, RECT{create.x, create.y, create.x + create.cx, create.y + create.cy},
            create.lpszName && !IS_INTRESOURCE(create.lpszName) ? create.lpszName : L""};
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

LRESULT CALLBACK NoteMove(int code, WPARAM wParam, LPARAM lParam)
{
    const CWPSTRUCT &message = *reinterpret_cast<CWPSTRUCT *>(lParam);
    if (code == HC_ACTION && message.message == WM_WINDOWPOSCHANGING) {
        const auto &pos = *reinterpret_cast<const WINDOWPOS *>(message.lParam);
        const auto found = made.find(message.hwnd);
        if (found == made.end())
            return CallNextHookEx(nullptr, code, wParam, lParam);
        const RECT &first = found->second.Bounds;
        const bool moved = !(pos.flags & SWP_NOMOVE) && (pos.x != first.left || pos.y != first.top);
        const bool sized = !(pos.flags & SWP_NOSIZE) && (pos.cx != first.right - first.left ||
                                                         pos.cy != first.bottom - first.top);
        if (moved || sized)
            ++found->second.Moves;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

HWND WindowOf(const TControl *control)
{
    return static_cast<WinPeer *>(control->Peer())->Handle();
}

} // namespace

TEST_CASE("each control's window is made once, in its parent, as the framework set it up")
{
    made.clear();
    HHOOK creation = SetWindowsHookExW(WH_CBT, NoteCreation, nullptr, GetCurrentThreadId());
    HHOOK moves = SetWindowsHookExW(WH_CALLWNDPROC, NoteMove, nullptr, GetCurrentThreadId());
    REQUIRE(creation);
    REQUIRE(moves);
    {
        TForm form(nullptr);
        form.SetClientWidth(334);
        form.SetClientHeight(262);
        // Set up a property at a time, as a design and FormCreate do, the
        // panel first in the tab order though added last.
        auto *button = new TButton(&form);
        button->SetParent(&form);
        button->SetLeft(10);
        button->SetTop(4);
        button->SetWidth(75);
        button->SetHeight(25);
        button->SetCaption(u"Button1");
        auto *panel = new TPanel(&form);
        panel->SetParent(&form);
        panel->SetBounds(5, 35, 324, 222);
        panel->SetTabOrder(0);
        button->SetTabOrder(1);
        CHECK(made.empty());
        form.Show();

        HWND window = WindowOf(&form);
        const struct
        {
            const char *what;
            TControl *control;
            RECT bounds;
            const wchar_t *text;
        } rows[] = {{"button", button, {10, 4, 85, 29}, L"Button1"},
                    {"panel", panel, {5, 35, 329, 257}, L""}};
        for (const auto &row : rows) {
            CAPTURE(std::string(row.what));
            HWND child = WindowOf(row.control);
            REQUIRE(made.count(child) == 1);
            const Made &first = made[child];
            CHECK(first.Parent == window);
            CHECK(EqualRect(&first.Bounds, &row.bounds));
            CHECK(first.Text == row.text);
            CHECK(first.Moves == 0);
            CHECK(WinPeer::FromHandle(child) == row.control->Peer());
        }
        CHECK(std::count_if(made.cbegin(), made.cend(), [window](const auto &entry) {
                  return entry.second.Parent == window;
              }) == 2);
        // The windows' order is the tab order.
        CHECK(GetWindow(window, GW_CHILD) == WindowOf(panel));
        CHECK(GetWindow(WindowOf(panel), GW_HWNDNEXT) == WindowOf(button));
    }
    UnhookWindowsHookEx(moves);
    UnhookWindowsHookEx(creation);
}

TEST_CASE("a window that is not ours is taken for no peer, whatever its user data")
{
    TForm form(nullptr);
    form.Show();
    HWND window = static_cast<WinPeer *>(form.Peer())->Handle();
    REQUIRE(WinPeer::FromHandle(window) == form.Peer());
    HWND foreign = CreateWindowExW(0, L"STATIC", L"", WS_CHILD, 0, 0, 10, 10, window, nullptr,
                                   nullptr, nullptr);
    REQUIRE(foreign);
    // Another program's window may keep what it likes there, a pointer to
    // a peer of ours even.
    SetWindowLongPtrW(foreign, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form.Peer()));
    CHECK(WinPeer::FromHandle(foreign) == nullptr);
    CHECK(WinPeer::FromHandle(nullptr) == nullptr);
    DestroyWindow(foreign);
}
