#pragma once

// A paint of a control recorded before it reaches the window, so that what
// it drew can be told to a screen reader: the paint sees a painter over the
// recording, and the recording is played onto the window when the paint
// ends, however it ends.

#include <QPainter>
#include <QPicture>
#include <optional>

class QColor;
class QWidget;

class RecordedPaint
{
public:
    explicit RecordedPaint(QWidget &widget);
    // Shows what was drawn so far on the widget.
    ~RecordedPaint();
    RecordedPaint(const RecordedPaint &) = delete;
    RecordedPaint &operator=(const RecordedPaint &) = delete;

    QPainter &Painter() { return FPainter; }

    // The plain colour of the last ellipse that the paint filled, the figure
    // on top; none where it filled none. Ends the recording.
    std::optional<QColor> FilledEllipse();

private:
    void End();

    QWidget &FWidget;
    QPicture FPicture;
    QPainter FPainter;
    bool FEnded = false;
};
