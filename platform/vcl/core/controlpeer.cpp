/*
 * Passes what a back end's window reports on to the control it belongs to, so that peers reach the
 * control's members only through here.
 */
#include "vcl/core/controlpeer.h"

#include "vcl/controls.h"
#include "vcl/forms.h"

TControlPeer::~TControlPeer() = default;

void TControlPeer::Click(TControl &control)
{
    control.Click();
}

void TControlPeer::Resized(TWinControl &control)
{
    control.AlignControls();
}

void TControlPeer::Paint(TCustomControl &control, HDC dc)
{
    control.PaintWindow(dc);
}

void TControlPeer::FrameChanged(TForm &form, const TRect &frame)
{
    form.FrameChanged(frame);
}
