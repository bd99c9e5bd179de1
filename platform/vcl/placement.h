#pragma once

// Where windows open. Rectangles are outer frames in desktop coordinates.

#include <QPoint>
#include <QRect>
#include <QSize>

// A main window centred on the primary screen's whole area, its top-left
// corner kept inside the virtual desktop (all screens together). Divisions
// truncate toward zero.
QPoint MainFormCenterPosition(const QRect &primaryScreen, const QRect &virtualDesktop,
                              const QSize &outerSize);

// A dialog centred horizontally on its monitor's whole area, its top edge a
// third of the free height below the monitor's top. Divisions truncate.
QPoint DialogPosition(const QRect &monitor, const QSize &outerSize);

// The outer frame moved only as far as needed to lie inside the work area;
// a frame larger than the work area keeps its top-left at the work area's.
// The result is never above or left of the monitor.
QPoint FitInside(const QRect &outerFrame, const QRect &workArea, const QRect &monitor);

// The size of a scroll area that shows content of the given size in at most
// room: the content's own size where it fits, else room, with a scroll
// bar's breadth (scrollBars: the vertical bar's width, the horizontal bar's
// height) added across the direction that scrolls, as far as room allows.
QSize ScrollAreaSize(const QSize &content, const QSize &room, const QSize &scrollBars);
