/*
 * Moves colours between widgets and the outside through one event filter, which looks each watched
 * widget up in two maps. A source is asked for its colour when a drag or a copy needs it, so the
 * maps hold functions and no colours. A press on a source is remembered, and a move far enough
 * from it starts the drag; a drop runs the target's function. A paste goes to no target: it leaves
 * as Pasted or Refused, for the listener to act on.
 */
#include "colordialog/colorexchange.h"

#include "colordialog/colormime.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

ColorExchange::ColorExchange(QWidget *window) : QObject(window), FWindow(window)
{
    // Fields that edit text keep Ctrl+C and Ctrl+V for themselves.
    auto *paste = new QShortcut(QKeySequence::Paste, window);
    connect(paste, &QShortcut::activated, this, &ColorExchange::Paste);
    auto *copy = new QShortcut(QKeySequence::Copy, window);
    connect(copy, &QShortcut::activated, this, [this] { CopyFrom(QApplication::focusWidget()); });
}

void ColorExchange::AddSource(QWidget *widget, std::function<std::optional<QColor>()> color)
{
    FSources[widget] = std::move(color);
    widget->installEventFilter(this);
    // By the time destroyed is emitted only the QObject is left, so its address serves as the key
    // and nothing else of the widget is touched. Without this a later widget at the same address
    // would inherit the entry.
    connect(widget, &QObject::destroyed, this, [this](QObject *o) { FSources.erase(o); });
}

void ColorExchange::AddTarget(QWidget *widget, std::function<void(const QColor &)> take)
{
    FTargets[widget] = std::move(take);
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    connect(widget, &QObject::destroyed, this, [this](QObject *o) { FTargets.erase(o); });
}

void ColorExchange::AddColorField(QLineEdit *field, std::function<std::optional<QColor>()> color)
{
    FField = field;
    AddSource(field, std::move(color));
}

void ColorExchange::Copy(const QColor &color)
{
    QApplication::clipboard()->setMimeData(ColorMimeData(color));
}

bool ColorExchange::CopyFrom(QWidget *widget)
{
    const auto source = FSources.find(widget);
    if (source == FSources.end())
        return false;
    const auto color = source->second();
    if (!color)
        return false;
    Copy(*color);
    return true;
}

void ColorExchange::Paste()
{
    const auto color = ColorFromMimeData(QApplication::clipboard()->mimeData());
    if (color)
        emit Pasted(*color);
    else
        emit Refused();
}

void ColorExchange::StartDrag(QWidget *widget, const QColor &color)
{
    auto *drag = new QDrag(widget);
    drag->setMimeData(ColorMimeData(color));
    drag->setPixmap(ColorDragPixmap(color, widget->devicePixelRatioF()));
    // The middle of the 26 by 22 image, so the swatch sits centred under the pointer.
    drag->setHotSpot(QPoint(13, 11));
    // The press that began the drag never ends as a click.
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        button->setDown(false);
    drag->exec(Qt::CopyAction);
}

bool ColorExchange::eventFilter(QObject *watched, QEvent *event)
{
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The text field starts no drag, since dragging the mouse there selects text. The press is
        // only noted and goes on to the widget, so a plain click still works.
        if (mouse->button() == Qt::LeftButton && FSources.count(watched) && watched != FField) {
            FPressed = widget;
            FPressedAt = mouse->position().toPoint();
        }
        break;
    }
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // The distance is the sum of both axes: with a drag distance of 10, a move of 6 across and
        // 4 down starts the drag.
        if (FPressed == widget && (mouse->buttons() & Qt::LeftButton) &&
            (mouse->position().toPoint() - FPressedAt).manhattanLength() >=
                QApplication::startDragDistance()) {
            // Cleared before the drag, whose exec runs until the drop, so one press starts at most
            // one drag; if the source has no colour, the move goes on to the widget.
            FPressed = nullptr;
            if (const auto color = FSources[watched]()) {
                StartDrag(widget, *color);
                return true;
            }
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        FPressed = nullptr;
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        if (!FTargets.count(watched))
            break;
        auto *drag = static_cast<QDropEvent *>(event);
        // A widget refuses its own colour, and the event ends here either way, so the target's own
        // drag handling does not see it.
        if (ColorFromMimeData(drag->mimeData()) && drag->source() != widget) {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        } else {
            drag->ignore();
        }
        return true;
    }
    case QEvent::Drop: {
        const auto target = FTargets.find(watched);
        if (target == FTargets.end())
            break;
        auto *drop = static_cast<QDropEvent *>(event);
        const auto color = ColorFromMimeData(drop->mimeData());
        if (!color) {
            drop->ignore();
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        target->second(*color);
        return true;
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        if (watched != FField)
            break;
        auto *key = static_cast<QKeyEvent *>(event);
        const bool paste = key->matches(QKeySequence::Paste);
        const bool copy = key->matches(QKeySequence::Copy);
        if (!paste && !copy)
            break;
        // A whole colour replaces the text; anything else is pasted as
        // text. A part of the text selected is copied as the field would.
        const bool whole =
            copy
                ? !FField->hasSelectedText() || FField->selectedText() == FField->text()
                : ColorFromMimeData(QApplication::clipboard()->mimeData()) && !FField->isReadOnly();
        if (!whole)
            break;
        // Qt asks with ShortcutOverride first; accepting it keeps the window's shortcut from
        // firing and brings the same key back as KeyPress, where the copy or paste is done.
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();
            return true;
        }
        if (copy) {
            if (!CopyFrom(FField))
                break;
        } else {
            Paste();
        }
        return true;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
