#include "testsurface.h"

#include <QImage>
#include <QPainter>

struct TestSurface::Native
{
    QImage image;
    QPainter painter;
};

TestSurface::TestSurface(int width, int height) : native(std::make_unique<Native>())
{
    native->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    native->image.fill(Qt::white);
    native->painter.begin(&native->image);
}

TestSurface::~TestSurface()
{
    native->painter.end();
}

HDC TestSurface::Handle() const
{
    return &native->painter;
}

ARGB TestSurface::Pixel(int x, int y) const
{
    return native->image.pixel(x, y) | 0xFF000000u;
}
