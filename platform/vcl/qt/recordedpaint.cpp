/*
 * Paint calls go into a picture, which is played onto the widget when the recording object is
 * destroyed. To learn an ellipse's colour, the same picture is first played onto a device whose
 * engine draws nothing and only tracks brushes. Either playback needs the recording painter ended
 * first, so both paths go through one step that may run twice.
 */
#include "vcl/qt/recordedpaint.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QWidget>

namespace {

// Draws nothing: it notes the fill of each ellipse played onto it.
class EllipseNotes : public QPaintEngine
{
public:
    // Claiming every feature keeps QPainter from emulating some itself, which could turn an
    // ellipse into a path and hide it from drawEllipse.
    EllipseNotes() : QPaintEngine(QPaintEngine::AllFeatures) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyBrush)
            FBrush = state.brush();
    }

    void drawEllipse(const QRectF &) override
    {
        // An ellipse with a gradient or no brush keeps the earlier note: solid red, then outline
        // only, still yields red.
        if (FBrush.style() == Qt::SolidPattern)
            FLastFill = FBrush.color();
    }
    void drawEllipse(const QRect &rect) override { drawEllipse(QRectF(rect)); }

    // Everything else leaves the notes as they are.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPath(const QPainterPath &) override {}

    std::optional<QColor> FLastFill;

private:
    QBrush FBrush;
};

class EllipseNotesDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &FEngine; }
    EllipseNotes &Notes() { return FEngine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return 0;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            // Large enough for any control.
            return 1 << 15;
        }
    }

private:
    // Mutable because paintEngine() is const but must hand out a non-const engine.
    mutable EllipseNotes FEngine;
};

} // namespace

RecordedPaint::RecordedPaint(QWidget &widget) : FWidget(widget), FPainter(&FPicture)
{}

RecordedPaint::~RecordedPaint()
{
    End();
    // Qt lets a widget be painted only during its paint event, so this object must be destroyed
    // before that event returns.
    QPainter onScreen(&FWidget);
    FPicture.play(&onScreen);
}

void RecordedPaint::End()
{
    if (!FEnded)
        FPainter.end();
    FEnded = true;
}

std::optional<QColor> RecordedPaint::FilledEllipse()
{
    End();
    EllipseNotesDevice device;
    {
        QPainter notes(&device);
        FPicture.play(&notes);
    }
    return device.Notes().FLastFill;
}
