#include "vcl/qt/placement.h"

#include "vcl/core/placement.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/frameextents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TSize outerSize(const QWidget &window, bool fixedSize)
{
    const QSize outer = window.size().grownBy(ExpectedFrameExtents(fixedSize));
    return TSize{outer.width(), outer.height()};
}

void moveTo(QWidget &window, TPoint position)
{
    window.move(position.X, position.Y);
}

} // namespace

bool CompositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

void PlaceOnScreenCentre(QWidget &window)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (CompositorPlacesWindows() || !screen)
        return;
    moveTo(window,
           ScreenCenteredPosition(FromQRect(screen->geometry()),
                                  FromQRect(screen->virtualGeometry()), outerSize(window, false)));
}

void PlaceCentredOver(QWidget &window, const QWidget &over)
{
    if (CompositorPlacesWindows())
        return;
    moveTo(window, CenteredOver(FromQRect(over.frameGeometry()), outerSize(window, false)));
}
