#pragma once

// Colours in and out of a window's widgets: drags out of sources, drops
// onto targets, and the clipboard. Attached from outside, so that each
// widget keeps to what it shows.

#include <QColor>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>
#include <optional>
#include <unordered_map>

class QLineEdit;
class QMimeData;
class QWidget;

class ColorExchange : public QObject
{
    Q_OBJECT

public:
    // Ctrl+V anywhere in window pastes; Ctrl+C copies from the source that
    // has the focus.
    explicit ColorExchange(QWidget *window);

    // A drag out of widget, and Ctrl+C on it, give what color returns;
    // none gives nothing.
    void AddSource(QWidget *widget, std::function<std::optional<QColor>()> color);
    // A colour dropped on widget goes to take.
    void AddTarget(QWidget *widget, std::function<void(const QColor &)> take);
    // A text field that holds a colour: Ctrl+C and Ctrl+V there carry a
    // whole colour, and leave parts of the text to the field.
    void AddColorField(QLineEdit *field, std::function<std::optional<QColor>()> color);

    // Puts the colour on the clipboard, as a copy does.
    static void Copy(const QColor &color);

signals:
    void Pasted(const QColor &color);
    // The clipboard held no colour.
    void Refused();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Paste();
    bool CopyFrom(QWidget *widget);
    void StartDrag(QWidget *widget, const QColor &color);

    QWidget *FWindow;
    std::unordered_map<QObject *, std::function<std::optional<QColor>()>> FSources;
    std::unordered_map<QObject *, std::function<void(const QColor &)>> FTargets;
    QPointer<QLineEdit> FField;
    QPointer<QWidget> FPressed;
    QPoint FPressedAt;
};
