#pragma once

#include "extctrls.h"
#include "gdipapi.h"

// The drawing surface: a panel that draws, over its own background, an
// ellipse filled in FBrushColor with a sky-blue outline and a thin black
// rectangle round it, always at the same place at its top left.
class TMyPanel : public TPanel
{
public:
    using TPanel::TPanel;

    // The ellipse's fill, read anew at every paint. Writing it repaints
    // nothing: call Invalidate for that.
    ARGB FBrushColor = 0;

protected:
    void Paint() override;
};
