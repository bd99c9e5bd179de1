// One paint of the shape panel at its initial size, through the whole
// paint path (paint event, canvas, GDI+ objects), beside the same picture
// drawn straight with QPainter; and the panel's paint once a screen reader
// has asked about it, recorded and told.
//
//   QT_QPA_PLATFORM=offscreen build/bench/paint/bench_paint

#include "application.h"
#include "bareshape.h"
#include "forms.h"
#include "gdipobj.h"
#include "mypanel.h"
#include "vcl/qt/peer.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

constexpr QSize PanelSize(324, 222);

void PaintPanel(benchmark::State &state, bool told)
{
    GdiplusScope gdiplus;
    TMyPanel panel(nullptr);
    panel.SetColor(clWhite);
    panel.SetParentBackground(false);
    panel.FBrushColor = 0xFF00FF00;
    WidgetOf(&panel)->resize(PanelSize);
    if (told)
        QAccessible::queryAccessibleInterface(WidgetOf(&panel));
    QImage image(PanelSize, QImage::Format_RGB32);
    for (auto _ : state) {
        WidgetOf(&panel)->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void OurPanel(benchmark::State &state)
{
    PaintPanel(state, false);
}
BENCHMARK(OurPanel)->Unit(benchmark::kMicrosecond);

void OurPanelToldToAScreenReader(benchmark::State &state)
{
    PaintPanel(state, true);
}
BENCHMARK(OurPanelToldToAScreenReader)->Unit(benchmark::kMicrosecond);

// The same bevel, background and shape, with nothing between QPainter and
// the picture.
void BareQPainter(benchmark::State &state)
{
    QImage image(PanelSize, QImage::Format_RGB32);
    const QPalette palette = QGuiApplication::palette();
    for (auto _ : state) {
        QPainter p(&image);
        PaintBareShape(p, QRect(QPoint(0, 0), PanelSize), palette);
        p.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BareQPainter)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    ApplicationScope framework("bench_paint", u"org.ovalora.Bench", u"Ovalora");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
