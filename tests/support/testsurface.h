#pragma once

// A white bitmap with a device context that the flat drawing interface can
// draw into, and its pixels read back: a QImage under a QPainter on Linux, a
// DIB section in a memory DC on Windows.

#include "gdipapi.h"

#include <memory>

class TestSurface
{
public:
    TestSurface(int width, int height);
    ~TestSurface();
    TestSurface(const TestSurface &) = delete;
    TestSurface &operator=(const TestSurface &) = delete;

    HDC Handle() const;
    // The colour at (x, y), alpha 0xFF.
    ARGB Pixel(int x, int y) const;

private:
    struct Native;
    std::unique_ptr<Native> FNative;
};
