#pragma once

// Where windows open. Rectangles are outer frames in desktop coordinates.

#include "vcltypes.h"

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
