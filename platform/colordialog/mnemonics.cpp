/*
 * Event filters that act before the watched control does: one turns an unambiguous mnemonic into
 * an immediate click, the other swallows key presses that carry Alt and a text.
 */
#include "colordialog/mnemonics.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QShortcutEvent>

namespace colorchoice {

bool PressOnMnemonic::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Shortcut && !static_cast<QShortcutEvent *>(event)->isAmbiguous()) {
        if (auto *button = qobject_cast<QPushButton *>(watched); button && button->isEnabled()) {
            button->click();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool AltLetterGuard::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Alt together with Ctrl passes through, because AltGr can arrive as that pair.
        if ((key->modifiers() & Qt::AltModifier) && !(key->modifiers() & Qt::ControlModifier) &&
            !key->text().isEmpty())
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace colorchoice
