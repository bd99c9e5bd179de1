#pragma once

// Where the Qt back end opens windows, by the rules of placement.h. Each
// function that places a window does so before its native window exists:
// Qt fixes a window's gravity when it creates it, and a later move would
// be off by the frame.

#include <QMargins>

class QWidget;

// True where the compositor places windows and a program's own placement
// cannot apply (Wayland).
bool CompositorPlacesWindows();

// The frame round a top-level window as the window manager put it there;
// none until it has framed the window.
QMargins FrameMargins(const QWidget &window);

// The frame round a top-level window, or, until the window manager has
// framed it, the frame it is expected to give a window of this kind
// (fixedSize: one that cannot be resized). None where the compositor
// places windows.
QMargins ExpectedFrameMargins(const QWidget &window, bool fixedSize);

// The outer frame centred on the primary screen, kept inside the desktop.
void PlaceOnScreenCenter(QWidget &window);

// The outer frame centred over another window's frame.
void PlaceCenteredOver(QWidget &window, const QWidget &over);
