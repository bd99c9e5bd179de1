#include "placement.h"

#include <algorithm>

QPoint MainFormCenterPosition(const QRect &primaryScreen, const QRect &virtualDesktop,
                              const QSize &outerSize)
{
    const int x = primaryScreen.x() + (primaryScreen.width() - outerSize.width()) / 2;
    const int y = primaryScreen.y() + (primaryScreen.height() - outerSize.height()) / 2;
    return QPoint(std::max(x, virtualDesktop.x()), std::max(y, virtualDesktop.y()));
}

QPoint DialogPosition(const QRect &monitor, const QSize &outerSize)
{
    return QPoint(monitor.x() + (monitor.width() - outerSize.width()) / 2,
                  monitor.y() + (monitor.height() - outerSize.height()) / 3);
}
