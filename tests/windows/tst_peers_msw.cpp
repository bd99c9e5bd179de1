// The Win32 back end's windows while they are made: creating a window sends
// it messages (a first WM_SIZE and WM_MOVE) before the control that owns it
// is constructed, and none of them may reach that control. Under Wine a
// fault in those messages is swallowed by the system and the program goes
// on, so the test counts the faults themselves.

#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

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
