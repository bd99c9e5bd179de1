/*
 * Computes window positions and scroll area sizes from its arguments alone, with no window or
 * screen touched. The centring functions give a wished position, which may lie partly outside the
 * work area; FitInside moves a frame back in.
 */
#include "vcl/core/placement.h"

#include <algorithm>

TPoint ScreenCenteredPosition(const TRect &primaryScreen, const TRect &virtualDesktop,
                              TSize outerSize)
{
    const int x = primaryScreen.Left + (primaryScreen.Width() - outerSize.cx) / 2;
    const int y = primaryScreen.Top + (primaryScreen.Height() - outerSize.cy) / 2;
    // A window 2000 wide on a primary screen 1600 wide at 0 gets x = -200. That becomes 0 when the
    // desktop begins at 0, but stays when another screen reaches further left.
    return TPoint{std::max(x, virtualDesktop.Left), std::max(y, virtualDesktop.Top)};
}

TPoint CenteredOver(const TRect &frame, TSize outerSize)
{
    return TPoint{frame.Left + (frame.Width() - outerSize.cx) / 2,
                  frame.Top + (frame.Height() - outerSize.cy) / 2};
}

TPoint DialogPosition(const TRect &monitor, TSize outerSize)
{
    // With 600 free, 200 go above the dialog and 400 below.
    return TPoint{monitor.Left + (monitor.Width() - outerSize.cx) / 2,
                  monitor.Top + (monitor.Height() - outerSize.cy) / 3};
}

namespace {

int FitAxis(int start, int length, int areaStart, int areaEnd, int monitorStart)
{
    // The far edge is corrected first so that the near edge wins when both cannot fit. In an area
    // from 0 to 1000, start 900 with length 300 moves to 700; with length 1200 it becomes -200 and
    // then 0.
    if (start + length > areaEnd)
        start = areaEnd - length;
    return std::max({start, areaStart, monitorStart});
}

} // namespace

TPoint FitInside(const TRect &outerFrame, const TRect &workArea, const TRect &monitor)
{
    return TPoint{
        FitAxis(outerFrame.Left, outerFrame.Width(), workArea.Left, workArea.Right, monitor.Left),
        FitAxis(outerFrame.Top, outerFrame.Height(), workArea.Top, workArea.Bottom, monitor.Top)};
}

TSize ScrollAreaSize(TSize content, TSize room, TSize scrollBars)
{
    bool scrollsAcross = content.cx > room.cx;
    bool scrollsDown = content.cy > room.cy;
    // A bar that one direction needs takes room from the other.
    if (scrollsAcross && !scrollsDown)
        scrollsDown = content.cy + scrollBars.cy > room.cy;
    // No third check is needed: if the step above turned on scrollsDown, scrollsAcross was already
    // true.
    if (scrollsDown && !scrollsAcross)
        scrollsAcross = content.cx + scrollBars.cx > room.cx;
    // Content 200 by 50 in a room of 100 by 100 with bars of 15 gives 100 by 65.
    const int width =
        scrollsAcross ? room.cx : std::min(room.cx, content.cx + (scrollsDown ? scrollBars.cx : 0));
    const int height =
        scrollsDown ? room.cy : std::min(room.cy, content.cy + (scrollsAcross ? scrollBars.cy : 0));
    return TSize{width, height};
}
