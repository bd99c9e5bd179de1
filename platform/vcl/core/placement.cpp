#include "placement.h"

#include <algorithm>

TPoint ScreenCenteredPosition(const TRect &primaryScreen, const TRect &virtualDesktop,
                              TSize outerSize)
{
    const int x = primaryScreen.Left + (primaryScreen.Width() - outerSize.cx) / 2;
    const int y = primaryScreen.Top + (primaryScreen.Height() - outerSize.cy) / 2;
    return TPoint{std::max(x, virtualDesktop.Left), std::max(y, virtualDesktop.Top)};
}

TPoint CenteredOver(const TRect &frame, TSize outerSize)
{
    return TPoint{frame.Left + (frame.Width() - outerSize.cx) / 2,
                  frame.Top + (frame.Height() - outerSize.cy) / 2};
}

TPoint DialogPosition(const TRect &monitor, TSize outerSize)
{
    return TPoint{monitor.Left + (monitor.Width() - outerSize.cx) / 2,
                  monitor.Top + (monitor.Height() - outerSize.cy) / 3};
}
