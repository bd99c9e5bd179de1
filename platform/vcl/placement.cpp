/*
 * Plain integer arithmetic on rectangles the caller passes in; nothing here keeps state or asks Qt
 * about screens. A frame centred by one function can go through FitInside afterwards, which then
 * has the last word on position.
 */
#include "placement.h"

#include <algorithm>

QPoint MainFormCenterPosition(const QRect &primaryScreen, const QRect &virtualDesktop,
                              const QSize &outerSize)
{
    const int x = primaryScreen.x() + (primaryScreen.width() - outerSize.width()) / 2;
    const int y = primaryScreen.y() + (primaryScreen.height() - outerSize.height()) / 2;
    // A window wider than the screen gets a negative offset: 1200 on a screen of 1000 at 0 gives x
    // = -100. That is raised to 0 only if no other screen extends the desktop to the left.
    return QPoint(std::max(x, virtualDesktop.x()), std::max(y, virtualDesktop.y()));
}

QPoint DialogPosition(const QRect &monitor, const QSize &outerSize)
{
    return QPoint(monitor.x() + (monitor.width() - outerSize.width()) / 2,
                  monitor.y() + (monitor.height() - outerSize.height()) / 3);
}

namespace {

int fitAxis(int start, int length, int areaStart, int areaLength, int monitorStart)
{
    const int areaEnd = areaStart + areaLength;
    if (start + length > areaEnd)
        start = areaEnd - length;
    // The near edge is applied last so that it wins: in an area 0 to 1000, start 900 with length
    // 300 becomes 700, but length 1200 gives -200 and then 0.
    return std::max({start, areaStart, monitorStart});
}

} // namespace

QPoint FitInside(const QRect &outerFrame, const QRect &workArea, const QRect &monitor)
{
    return QPoint(
        fitAxis(outerFrame.x(), outerFrame.width(), workArea.x(), workArea.width(), monitor.x()),
        fitAxis(outerFrame.y(), outerFrame.height(), workArea.y(), workArea.height(), monitor.y()));
}

QSize ScrollAreaSize(const QSize &content, const QSize &room, const QSize &scrollBars)
{
    bool scrollsAcross = content.width() > room.width();
    bool scrollsDown = content.height() > room.height();
    // A bar that one direction needs takes room from the other.
    if (scrollsAcross && !scrollsDown)
        scrollsDown = content.height() + scrollBars.height() > room.height();
    // Content 100 x 95 in room 90 x 100 with bars of 10 scrolls across, and 95 + 10 > 100 makes it
    // scroll down too.
    if (scrollsDown && !scrollsAcross)
        scrollsAcross = content.width() + scrollBars.width() > room.width();
    const int width =
        scrollsAcross
            ? room.width()
            : std::min(room.width(), content.width() + (scrollsDown ? scrollBars.width() : 0));
    const int height =
        scrollsDown
            ? room.height()
            : std::min(room.height(), content.height() + (scrollsAcross ? scrollBars.height() : 0));
    return QSize(width, height);
}
