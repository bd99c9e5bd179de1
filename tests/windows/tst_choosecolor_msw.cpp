// TColorDialog on the Windows build against the system's own ChooseColorW:
// what the dialog is given, what the user does there (driven from this
// thread while the dialog runs its loop), and what comes back.

#include "colorliterals.h"
#include "dialogs.h"
#include "forms.h"
#include "graphics.h"
#include "vcl/core/customcolors.h"
#include "vcl/msw/peer.h"

#include <array>
#include <chrono>
#include <colordlg.h>
#include <commdlg.h>
#include <cstring>
#include <doctest/doctest.h>
#include <functional>
#include <optional>
#include <vector>

namespace {

using ColorLiterals::ColorRef;

using Slots = CustomColorSlots;

// One call of ChooseColorW as the program made it: the structure and the
// custom colours it was given, and the same after the call.
struct Call
{
    CHOOSECOLORW given{};
    Slots givenCustom{};
    BOOL result = FALSE;
    CHOOSECOLORW returned{};
    Slots returnedCustom{};
};

std::optional<Call> lastCall;
BOOL(WINAPI *systemChooseColor)(CHOOSECOLORW *) = nullptr;

Slots CustomOf(const CHOOSECOLORW &choose)
{
    Slots custom{};
    for (int i = 0; choose.lpCustColors && i < CustomColorCount; ++i)
        custom[std::size_t(i)] = choose.lpCustColors[i];
    return custom;
}

BOOL WINAPI RecordingChooseColor(CHOOSECOLORW *choose)
{
    Call call;
    call.given = *choose;
    call.givenCustom = CustomOf(*choose);
    call.result = systemChooseColor(choose);
    call.returned = *choose;
    call.returnedCustom = CustomOf(*choose);
    lastCall = call;
    return call.result;
}

// Points this program's import of comdlg32.dll's ChooseColorW at the
// recorder; the recorder calls the system's.
void RecordChooseColor()
{
    if (systemChooseColor)
        return;
    auto *base = reinterpret_cast<BYTE *>(GetModuleHandleW(nullptr));
    const auto *dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    const auto *nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &imports =
        nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (auto *dll = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR *>(base + imports.VirtualAddress);
         dll->Name; ++dll) {
        if (lstrcmpiA(reinterpret_cast<const char *>(base + dll->Name), "comdlg32.dll") != 0)
            continue;
        auto *name = reinterpret_cast<IMAGE_THUNK_DATA *>(base + dll->OriginalFirstThunk);
        auto *slot = reinterpret_cast<IMAGE_THUNK_DATA *>(base + dll->FirstThunk);
        for (; name->u1.AddressOfData; ++name, ++slot) {
            if (IMAGE_SNAP_BY_ORDINAL(name->u1.Ordinal))
                continue;
            const auto *byName =
                reinterpret_cast<const IMAGE_IMPORT_BY_NAME *>(base + name->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char *>(byName->Name), "ChooseColorW") != 0)
                continue;
            DWORD protection = 0;
            VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), PAGE_READWRITE,
                           &protection);
            systemChooseColor = reinterpret_cast<decltype(systemChooseColor)>(slot->u1.Function);
            slot->u1.Function =
                reinterpret_cast<decltype(slot->u1.Function)>(&RecordingChooseColor);
            VirtualProtect(&slot->u1.Function, sizeof(slot->u1.Function), protection, &protection);
            return;
        }
    }
    FAIL("the program does not import ChooseColorW");
}

// Works the dialog as a user would, one step per tick of a timer of this
// thread, which the dialog's own loop runs.
class Driver
{
public:
    using Step = std::function<void(HWND dialog)>;

    explicit Driver(std::vector<Step> steps) : FSteps(std::move(steps))
    {
        Current = this;
        FTimer = SetTimer(nullptr, 0, 30, Tick);
    }
    ~Driver()
    {
        KillTimer(nullptr, FTimer);
        Current = nullptr;
    }
    Driver(const Driver &) = delete;
    Driver &operator=(const Driver &) = delete;

    bool Done() const { return FNext == FSteps.size(); }
    // Whether the dialog stayed open after the last step and was cancelled.
    bool LeftOpen() const { return FLeftOpen; }

private:
    static HWND OpenDialog()
    {
        HWND dialog = FindWindowW(L"#32770", L"Color");
        if (!dialog || !IsWindowVisible(dialog) ||
            GetWindowThreadProcessId(dialog, nullptr) != GetCurrentThreadId())
            return nullptr;
        return dialog;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD)
    {
        Driver *driver = Current;
        HWND dialog = driver ? OpenDialog() : nullptr;
        if (!dialog)
            return;
        if (!driver->Done()) {
            driver->FSteps[driver->FNext++](dialog);
            if (driver->Done())
                driver->FLastStep = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - driver->FLastStep >
                   std::chrono::seconds(10)) {
            // A bound on a test whose steps did not end the dialog.
            driver->FLeftOpen = true;
            PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
        }
    }

    static inline Driver *Current = nullptr;
    std::vector<Step> FSteps;
    std::size_t FNext = 0;
    std::chrono::steady_clock::time_point FLastStep;
    bool FLeftOpen = false;
    UINT_PTR FTimer = 0;
};

void Press(HWND dialog, int id)
{
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// Types a colour into the red, green and blue fields of the full form.
Driver::Step TypeColor(int red, int green, int blue)
{
    return [=](HWND dialog) {
        SetDlgItemInt(dialog, COLOR_RED, UINT(red), FALSE);
        SetDlgItemInt(dialog, COLOR_GREEN, UINT(green), FALSE);
        SetDlgItemInt(dialog, COLOR_BLUE, UINT(blue), FALSE);
    };
}

Driver::Step PressStep(int id)
{
    return [=](HWND dialog) { Press(dialog, id); };
}

// What the dialog shows as it opens.
struct Shown
{
    int red = -1, green = -1, blue = -1;
    bool shortForm = false;
};

Driver::Step Look(Shown &shown)
{
    return [&shown](HWND dialog) {
        shown.red = static_cast<int>(GetDlgItemInt(dialog, COLOR_RED, nullptr, FALSE));
        shown.green = static_cast<int>(GetDlgItemInt(dialog, COLOR_GREEN, nullptr, FALSE));
        shown.blue = static_cast<int>(GetDlgItemInt(dialog, COLOR_BLUE, nullptr, FALSE));
        // The short form leaves the colour mixer out of its client area and
        // offers the button that opens it.
        RECT client{}, mixer{};
        GetClientRect(dialog, &client);
        GetWindowRect(GetDlgItem(dialog, COLOR_ADD), &mixer);
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT *>(&mixer), 2);
        shown.shortForm =
            mixer.left >= client.right && IsWindowEnabled(GetDlgItem(dialog, COLOR_MIX));
    };
}

// A form that owns a colour dialog, shown, as the main window does.
struct Owner
{
    Owner()
    {
        RecordChooseColor();
        form.Show();
        dialog = new TColorDialog(&form);
        lastCall.reset();
    }
    HWND Window() const { return static_cast<TWinPeer *>(form.Peer())->Handle(); }

    TForm form{nullptr};
    TColorDialog *dialog = nullptr;
};

Slots Unset()
{
    Slots slots;
    slots.fill(UnsetCustomColor);
    return slots;
}

// Runs the dialog with the steps; fails the test if they did not all run.
bool Execute(TColorDialog &dialog, std::vector<Driver::Step> steps)
{
    Driver driver(std::move(steps));
    const bool result = dialog.Execute();
    CHECK(driver.Done());
    CHECK_FALSE(driver.LeftOpen());
    return result;
}

} // namespace

TEST_CASE("the dialog opens short, preset to the colour and the custom colours, and OK keeps them")
{
    Owner owner;
    owner.dialog->SetColor(ColorRef(0x40, 0x80, 0xFF));
    owner.dialog->SetCustomColors({u"ColorA=123456", u"ColorP=ABCDEF"});
    Shown shown;
    CHECK(Execute(*owner.dialog, {Look(shown), PressStep(IDOK)}));

    REQUIRE(lastCall);
    const CHOOSECOLORW &given = lastCall->given;
    CHECK(given.lStructSize == sizeof(CHOOSECOLORW));
    CHECK(given.hwndOwner == owner.Window());
    CHECK(given.rgbResult == RGB(0x40, 0x80, 0xFF));
    CHECK((given.Flags & CC_RGBINIT) != 0);
    CHECK((given.Flags & CC_FULLOPEN) == 0);
    CHECK((given.Flags & CC_PREVENTFULLOPEN) == 0);
    Slots expected = Unset();
    expected[0] = RGB(0x56, 0x34, 0x12);
    expected[15] = RGB(0xEF, 0xCD, 0xAB);
    CHECK(lastCall->givenCustom == expected);

    // The system shows what it was given.
    CHECK(shown.shortForm);
    CHECK(shown.red == 0x40);
    CHECK(shown.green == 0x80);
    CHECK(shown.blue == 0xFF);

    CHECK(lastCall->result);
    CHECK(owner.dialog->Color() == ColorRef(0x40, 0x80, 0xFF));
    CHECK(ReadCustomColors(owner.dialog->CustomColors()) == expected);
}

TEST_CASE("a colour of the scheme is preset as the colour it stands for")
{
    Owner owner;
    owner.dialog->SetColor(clBtnFace);
    Shown shown;
    CHECK_FALSE(Execute(*owner.dialog, {Look(shown), PressStep(IDCANCEL)}));
    REQUIRE(lastCall);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    CHECK(lastCall->given.rgbResult == face);
    CHECK(shown.red == GetRValue(face));
    CHECK(shown.green == GetGValue(face));
    CHECK(shown.blue == GetBValue(face));
    // Cancelled: still the scheme's colour, not its value.
    CHECK(owner.dialog->Color() == clBtnFace);
}

TEST_CASE("a custom colour added and confirmed comes back; one changed and cancelled does not")
{
    Owner owner;
    owner.dialog->SetColor(clBlack);

    // Mixed, added to the first custom slot and confirmed.
    CHECK(Execute(*owner.dialog, {PressStep(COLOR_MIX), TypeColor(0xFF, 0, 0), PressStep(COLOR_ADD),
                                  PressStep(IDOK)}));
    REQUIRE(lastCall);
    CHECK(lastCall->givenCustom == Unset());
    CHECK(lastCall->returnedCustom[0] == RGB(0xFF, 0, 0));
    CHECK(lastCall->returned.rgbResult == RGB(0xFF, 0, 0));
    CHECK(owner.dialog->Color() == ColorRef(0xFF, 0x00, 0x00));
    const std::vector<String> confirmed = owner.dialog->CustomColors();
    CHECK(ReadCustomColors(confirmed)[0] == RGB(0xFF, 0, 0));

    // The next opening is given it; a colour put in its place and then
    // cancelled is forgotten.
    lastCall.reset();
    CHECK_FALSE(Execute(*owner.dialog, {PressStep(COLOR_MIX), TypeColor(0, 0xFF, 0),
                                        PressStep(COLOR_ADD), PressStep(IDCANCEL)}));
    REQUIRE(lastCall);
    CHECK(lastCall->givenCustom[0] == RGB(0xFF, 0, 0));
    // The system changed the slot as the user added the colour.
    CHECK(lastCall->returnedCustom[0] == RGB(0, 0xFF, 0));
    CHECK(owner.dialog->Color() == ColorRef(0xFF, 0x00, 0x00));
    CHECK(owner.dialog->CustomColors() == confirmed);
}
