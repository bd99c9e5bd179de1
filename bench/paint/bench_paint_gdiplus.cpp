// One paint of the shape through gdiplus.dll, as the panel makes it (three
// objects created, three calls drawn, three released), into a memory bitmap
// of the panel's initial size. Windows build only; under Wine:
//
//   xvfb-run -a cmake/wine-run build-windows/wineprefix
//       build-windows/bench/paint/bench_paint_gdiplus.exe
//
// Prints the median and the fastest time per paint over several batches.

#include "gdipobj.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <vector>
#include <windows.h>

namespace {

constexpr int Width = 324;
constexpr int Height = 222;

void PaintShape(HDC dc, ARGB fill)
{
    auto pen = std::make_unique<TGPPen>(0xFF87CEEB, 13.0f, UnitWorld);
    auto brush = std::make_unique<TGPSolidBrush>(fill);
    const TGPRect rect = MakeRect(20, 20, 230, 130);
    auto graphics = std::make_unique<TGPGraphics>(dc);
    graphics->FillEllipse(brush.get(), rect);
    graphics->DrawEllipse(pen.get(), rect);
    pen->SetColor(0xFF000000);
    pen->SetWidth(1.0f);
    graphics->DrawRectangle(pen.get(), rect);
}

} // namespace

int main()
{
    GdiplusScope gdiplus;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, Width, Height);
    HGDIOBJ previous = SelectObject(dc, bitmap);
    const RECT all{0, 0, Width, Height};

    constexpr int Batches = 15;
    constexpr int PaintsPerBatch = 200;
    std::vector<double> perPaint;
    for (int batch = -1; batch < Batches; ++batch) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < PaintsPerBatch; ++i) {
            FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
            PaintShape(dc, 0xFF00FF00);
        }
        GdiFlush();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        // The first batch warms the library up and is not counted.
        if (batch >= 0)
            perPaint.push_back(took.count() / PaintsPerBatch);
    }
    std::sort(perPaint.begin(), perPaint.end());
    std::printf("one paint through gdiplus.dll, %dx%d: median %.1f us, fastest %.1f us "
                "(%d batches of %d)\n",
                Width, Height, perPaint[perPaint.size() / 2], perPaint.front(), Batches,
                PaintsPerBatch);

    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);
    ReleaseDC(nullptr, screen);
    return 0;
}
