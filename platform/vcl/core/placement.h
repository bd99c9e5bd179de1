#pragma once

// Where windows open. Rectangles are outer frames in desktop coordinates.

#include "vcl/vcltypes.h"

// A window centred on the primary screen's whole area, its top-left corner
// kept inside the virtual desktop (all screens together). Divisions
// truncate toward zero.
TPoint ScreenCenteredPosition(const TRect &primaryScreen, const TRect &virtualDesktop,
                              TSize outerSize);

// A window centred over another's frame. Divisions truncate toward zero.
TPoint CenteredOver(const TRect &frame, TSize outerSize);

// A dialog centred horizontally on its monitor's whole area, its top edge a
// third of the free height below the monitor's top. Divisions truncate.
TPoint DialogPosition(const TRect &monitor, TSize outerSize);

// The outer frame moved only as far as needed to lie inside the work area;
// a frame larger than the work area keeps its top-left at the work area's.
// The result is never above or left of the monitor.
TPoint FitInside(const TRect &outerFrame, const TRect &workArea, const TRect &monitor);

// The size of a scroll area that shows content of the given size in at most
// room: the content's own size where it fits, else room, with a scroll
// bar's breadth (scrollBars: the vertical bar's width, the horizontal bar's
// height) added across the direction that scrolls, as far as room allows.
TSize ScrollAreaSize(TSize content, TSize room, TSize scrollBars);
