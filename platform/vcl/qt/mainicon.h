#pragma once

// The program icon, from the images under :/MAINICON. An image is decoded
// each time a window asks for its size and is not kept: a window icon is
// handed to the window system once, and the largest image alone would
// otherwise stay resident as a quarter megabyte that nothing draws.

class QIcon;
class QWidget;

// Every image.
QIcon MainIcon();

// Leaves window without an icon until it has painted its first frame (or
// for a second at most), then hands the application icon to every window.
// Its images would cost the first frame their decoding and their transfer
// to the window system, and window managers take a new icon at any time.
// For a window about to be shown for the first time, with no icon of its
// own.
void DeferIcon(QWidget *window);
