#pragma once

#include "vcl/vcltypes.h"

// Where a control goes when its parent's client area changes from
// parentBefore to parentNow: an edge anchored to the parent's edge keeps its
// distance to it; with neither edge of an axis anchored, the control keeps
// its place relative to the centre (the half delta truncated toward zero).
TRect AnchoredBounds(const TRect &bounds, TSize parentBefore, TSize parentNow, TAnchors anchors);
