/*
 * Keeps a QPainter open on a white premultiplied ARGB image from construction to destruction, and
 * hands out the painter's address as the device context to draw through.
 */
#include "testsurface.h"

#include <QImage>
#include <QPainter>

struct TestSurface::Native
{
    QImage image;
    QPainter painter;
};

TestSurface::TestSurface(int width, int height) : FNative(std::make_unique<Native>())
{
    FNative->image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    FNative->image.fill(Qt::white);
    FNative->painter.begin(&FNative->image);
}

TestSurface::~TestSurface()
{
    FNative->painter.end();
}

HDC TestSurface::Handle() const
{
    return &FNative->painter;
}

ARGB TestSurface::Pixel(int x, int y) const
{
    return FNative->image.pixel(x, y) | 0xFF000000u;
}
