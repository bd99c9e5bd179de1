#pragma once

// The program icon, from the images under :/MAINICON. An image is decoded
// each time a window asks for its size and is not kept: a window icon is
// handed to the window system once, and the largest image alone would
// otherwise stay resident as a quarter megabyte that nothing draws.

class QIcon;
class QWidget;

// Every image, or those no larger than largest pixels.
QIcon MainIcon(int largest = 0);

// Leaves the application icon only its small images, which a caption and
// a task bar draw, until window has painted its first frame; then puts the
// whole icon back, and every window gets it. The large image would cost the
// first frame its decoding and its transfer to the window system. For a
// window about to be shown for the first time, with no icon of its own.
void DeferLargeIconImages(QWidget *window);
