#pragma once

// Takes a colour from the screen. On X11 it reads the pixel under the
// pointer while the pointer and the keyboard are grabbed: the colour under
// the pointer shows live, a click takes it, Escape or a right click gives
// it back, and the arrow keys move the pointer by one pixel. On Wayland the
// desktop portal asks the user and answers with the colour.

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

class ColorPortal;
class QWidget;

class ScreenColorPicker : public QObject
{
    Q_OBJECT

public:
    // The grabs go to owner, the window picked for.
    explicit ScreenColorPicker(QWidget *owner);
    ~ScreenColorPicker() override;

    // Whether picking can start in this session; Reason says why not, or
    // why the last Start did not start it.
    bool CanPick() const;
    QString Reason() const;
    bool Picking() const { return FPicking; }

    void Start();
    // Ends picking with the colour given back.
    void Cancel();

    // The pixels round the pointer, the hot spot in the middle, as read on
    // the last move; empty on Wayland.
    QImage Around() const { return FAround; }

signals:
    void AvailabilityChanged();
    // The pointer moved: the colour under it, and Around() round it.
    void Hovered(const QColor &color);
    void Picked(const QColor &color);
    void Cancelled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void StartOnX11();
    void Finish();
    void Take();
    void ReadUnderPointer();
    void MovePointer(int dx, int dy);

    QWidget *FOwner;
    std::unique_ptr<ColorPortal> FPortal;
    bool FOnX11 = false;
    bool FPicking = false;
    QColor FUnder;
    QPoint FAt;
    QImage FAround;
    QString FRefusal;
};
