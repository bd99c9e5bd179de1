/*
 * Works out where a top-level window goes and moves it there. The two placing functions measure
 * the outer frame, real or expected, let the shared rules turn rectangles into a position, and
 * leave the window alone where the compositor decides.
 */
#include "vcl/qt/placement.h"

#include "vcl/core/placement.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/frameextents.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

TSize OuterSize(const QWidget &window)
{
    // A client of 400 by 300 with margins of 4, 24, 4 and 4 counts as 408 by 328.
    const QSize outer = window.size().grownBy(ExpectedFrameMargins(window, false));
    return TSize{outer.width(), outer.height()};
}

void MoveTo(QWidget &window, TPoint position)
{
    window.move(position.X, position.Y);
}

} // namespace

bool CompositorPlacesWindows()
{
    return QGuiApplication::platformName().startsWith(u"wayland");
}

QMargins FrameMargins(const QWidget &window)
{
    const QRect frame = window.frameGeometry(), client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
}

QMargins ExpectedFrameMargins(const QWidget &window, bool fixedSize)
{
    const QMargins frame = FrameMargins(window);
    // Null margins mean that no frame is there yet, so the expected one stands in.
    if (!frame.isNull() || CompositorPlacesWindows())
        return frame;
    return ExpectedFrameExtents(fixedSize);
}

void PlaceOnScreenCenter(QWidget &window)
{
    // Null when no screen is connected.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (CompositorPlacesWindows() || !screen)
        return;
    MoveTo(window, ScreenCenteredPosition(FromQRect(screen->geometry()),
                                          FromQRect(screen->virtualGeometry()), OuterSize(window)));
}

void PlaceCenteredOver(QWidget &window, const QWidget &over)
{
    if (CompositorPlacesWindows())
        return;
    MoveTo(window, CenteredOver(FromQRect(over.frameGeometry()), OuterSize(window)));
}
