#include "colordialog/pickmagnifier.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace {

// Logical pixels a screen pixel takes, and the gap to the pointer: more
// than the pixels read round it, so the window is never among them.
constexpr int Zoom = 8;
constexpr int Gap = 24;

} // namespace

PickMagnifier::PickMagnifier(QWidget *owner) : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
}

void PickMagnifier::ShowAround(const QImage &pixels, const QPoint &globalPos)
{
    if (pixels.isNull()) {
        hide();
        return;
    }
    FPixels = pixels;
    const QSize size = pixels.size() * Zoom + QSize(2, 2);
    setFixedSize(size);
    // Below right of the pointer, or on the other side where the screen ends.
    QPoint at = globalPos + QPoint(Gap, Gap);
    if (const QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        const QRect area = screen->geometry();
        if (at.x() + size.width() > area.right())
            at.setX(globalPos.x() - Gap - size.width());
        if (at.y() + size.height() > area.bottom())
            at.setY(globalPos.y() - Gap - size.height());
    }
    move(at);
    show();
    update();
}

void PickMagnifier::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    p.drawImage(inner, FPixels);
    // The hot spot's pixel, ringed in black and white so that it shows on any colour.
    const QPoint centre(FPixels.width() / 2, FPixels.height() / 2);
    const QRect spot(inner.topLeft() + centre * Zoom, QSize(Zoom, Zoom));
    p.setPen(Qt::black);
    p.drawRect(spot.adjusted(-1, -1, 0, 0));
    p.setPen(Qt::white);
    p.drawRect(spot.adjusted(-2, -2, 1, 1));
}
