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
