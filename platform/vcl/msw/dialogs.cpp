// The colour dialog on Windows: the system's own, ChooseColorW.

#include "vcl/controls.h"
#include "vcl/core/backend.h"
#include "vcl/core/colorlayouts.h"
#include "vcl/core/placement.h"
#include "vcl/msw/peer.h"

#include <commdlg.h>

namespace {

// Places the dialog once, as it opens, keeping its size: centred
// horizontally on the whole rectangle of the owner's monitor, its top a
// third of the free height down.
UINT_PTR CALLBACK PlaceDialog(HWND dialog, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return 0;
    const auto *choose = reinterpret_cast<const CHOOSECOLORW *>(lParam);
    RECT frame{};
    GetWindowRect(dialog, &frame);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoW(MonitorFromWindow(choose->hwndOwner, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT &m = monitor.rcMonitor;
    const TPoint place = DialogPosition(TRect{m.left, m.top, m.right, m.bottom},
                                        TSize{frame.right - frame.left, frame.bottom - frame.top});
    SetWindowPos(dialog, nullptr, place.X, place.Y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The dialog gives the focus to its first control itself.
    return TRUE;
}

// The window of the form that owns the dialog; nullptr for a dialog that
// belongs to no control.
HWND OwnerWindow(TComponent *owner)
{
    auto *control = dynamic_cast<TControl *>(owner);
    auto *peer = control ? static_cast<TWinPeer *>(control->Peer()) : nullptr;
    return peer ? peer->Handle() : nullptr;
}

bool OwnerIsGone(TComponent *owner)
{
    auto *control = dynamic_cast<TControl *>(owner);
    return control && !IsWindow(OwnerWindow(owner));
}

} // namespace

bool ExecuteColorDialog(TComponent *owner, TColorChoice &choice)
{
    // A dialog owned by a window that no longer exists cannot be shown;
    // some versions of the system would show it unowned.
    if (OwnerIsGone(owner))
        return false;
    COLORREF custom[CustomColorCount];
    for (int i = 0; i < CustomColorCount; ++i)
        custom[i] = choice.CustomColors[std::size_t(i)];

    CHOOSECOLORW choose{};
    choose.lStructSize = sizeof(choose);
    choose.hwndOwner = OwnerWindow(owner);
    choose.rgbResult = ToColorRef(choice.Color);
    choose.lpCustColors = custom;
    choose.Flags = CC_RGBINIT | CC_ENABLEHOOK;
    if (choice.FullOpen)
        choose.Flags |= CC_FULLOPEN;
    if (choice.PreventFullOpen)
        choose.Flags |= CC_PREVENTFULLOPEN;
    choose.lpfnHook = PlaceDialog;

    if (!ChooseColorW(&choose))
        return false;
    choice.Color = ColorFromColorRef(choose.rgbResult);
    for (int i = 0; i < CustomColorCount; ++i)
        choice.CustomColors[std::size_t(i)] = custom[i];
    return true;
}
