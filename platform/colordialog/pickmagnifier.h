#pragma once

// The pixels round the pointer, enlarged, while a colour is picked from the
// screen: a small window beside the pointer that never covers what it shows.

#include <QImage>
#include <QWidget>

class PickMagnifier : public QWidget
{
public:
    explicit PickMagnifier(QWidget *owner);

    // Shows the pixels, the hot spot in the middle, beside the pointer at
    // globalPos (in Qt's pixels).
    void ShowAround(const QImage &pixels, const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage FPixels;
};
