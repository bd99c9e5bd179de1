#pragma once

// The colour dialog's two samples: the colour being chosen, and the one
// the dialog opened with.

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

class QAccessibleInterface;

namespace colorchoice {

// The colour being chosen; its hex value is its description.
class ColorSample : public QWidget
{
    Q_OBJECT

public:
    explicit ColorSample(QWidget *parent);

    void SetColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FColor;
};

// The colour the dialog opened with; a click on it goes back to it.
class InitialSample : public QAbstractButton
{
    Q_OBJECT

public:
    InitialSample(const QColor &color, QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FColor;
};

// What assistive tools see of the sample of the colour being chosen: a
// picture. nullptr for an object of another class.
QAccessibleInterface *CreateSampleAccessible(const QString &className, QObject *object);

} // namespace colorchoice
