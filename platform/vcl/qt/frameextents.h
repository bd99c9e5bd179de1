#pragma once

#include <QMargins>

// The frame that the window manager puts round a new top-level window,
// asked of it before any window of ours exists, since a window must be
// placed before it is created. Empty where there is no X11 window manager
// that answers; then a window's frame is its client area. In Qt's
// device-independent pixels of the primary screen. fixedSize asks for a
// window that cannot be resized, which may get a thinner frame.
QMargins ExpectedFrameExtents(bool fixedSize = false);

// Asks the window manager now for the frame of a window of the kind, so the
// answer is there by the time such a window is placed: the start-up, or the
// colour dialog's first opening, does not wait for it.
void PrefetchFrameExtents(bool fixedSize = false);
