/*
 * Backs the white test bitmap with a 32-bit DIB section selected into a memory device context. The
 * constructor fills it white through GDI. Drawing then goes through the handle, while pixels are
 * read straight from the section's memory.
 */
#include "testsurface.h"

#include <windows.h>

struct TestSurface::Native
{
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    const std::uint32_t *bits = nullptr;
    int width = 0;
};

TestSurface::TestSurface(int width, int height) : FNative(std::make_unique<Native>())
{
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    // Negative: rows from the top down, as the coordinates run.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void *bits = nullptr;
    FNative->dc = CreateCompatibleDC(nullptr);
    FNative->bitmap = CreateDIBSection(FNative->dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    FNative->previous = SelectObject(FNative->dc, FNative->bitmap);
    FNative->bits = static_cast<const std::uint32_t *>(bits);
    FNative->width = width;
    const RECT all{0, 0, width, height};
    FillRect(FNative->dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
}

TestSurface::~TestSurface()
{
    // A bitmap cannot be deleted while it is selected into a device context, so the previous one
    // goes back in first.
    SelectObject(FNative->dc, FNative->previous);
    DeleteObject(FNative->bitmap);
    DeleteDC(FNative->dc);
}

HDC TestSurface::Handle() const
{
    return FNative->dc;
}

ARGB TestSurface::Pixel(int x, int y) const
{
    // GDI may hold drawing calls back in a batch; without the flush the memory could still lack
    // the latest ones.
    GdiFlush();
    // A 32-bit DIB holds blue, green, red and an unused byte: ARGB's order.
    return FNative->bits[y * FNative->width + x] | 0xFF000000u;
}
