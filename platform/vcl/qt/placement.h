#pragma once

// Where the Qt back end opens windows, by the rules of placement.h. Each
// function places a window before its native window exists: Qt fixes a
// window's gravity when it creates it, and a later move would be off by the
// frame.

class QWidget;

// True where the compositor places windows and a program's own placement
// cannot apply (Wayland).
bool CompositorPlacesWindows();

// The outer frame centred on the primary screen, kept inside the desktop.
void PlaceOnScreenCentre(QWidget &window);

// The outer frame centred over another window's frame.
void PlaceCentredOver(QWidget &window, const QWidget &over);
