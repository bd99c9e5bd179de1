#pragma once

// Finding the colour dialog's parts and driving a dialog that runs modally,
// for the suites of the dialog and of the button that opens it.

#include "dialogs.h"
#include "vcl/qt/colorchoicedialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

inline CustomColorSlots unsetSlots()
{
    CustomColorSlots colors;
    colors.fill(UnsetCustomColor);
    return colors;
}

// The child of root with this accessible name.
template <typename T = QWidget> T *named(const QWidget *root, const QString &name)
{
    for (T *w : root->findChildren<T *>()) {
        if (w->accessibleName() == name)
            return w;
    }
    return nullptr;
}

// The push button of root with this text, mnemonic left out.
inline QPushButton *button(const QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->text().remove(u'&') == text)
            return b;
    }
    return nullptr;
}

// Runs action on the colour dialog once it is open and active. A dialog the
// action leaves open is cancelled, so a failing test cannot hang in exec.
inline void whenDialogOpens(std::function<void(ColorChoiceDialog *)> action)
{
    auto *timer = new QTimer;
    const QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, action] {
        auto *dialog = qobject_cast<ColorChoiceDialog *>(QApplication::activeModalWidget());
        if (!(dialog && dialog->isActiveWindow()) && !deadline.hasExpired())
            return;
        timer->deleteLater();
        timer->stop();
        if (!dialog) {
            QTest::qFail("the colour dialog did not open", __FILE__, __LINE__);
            return;
        }
        action(dialog);
        if (dialog->isVisible()) {
            QTest::qFail("the test left the colour dialog open", __FILE__, __LINE__);
            dialog->reject();
        }
    });
    timer->start(5);
}

// The ways to leave the dialog without OK.
enum class Dismissal
{
    CancelButton,
    Escape,
    WindowClosed
};
Q_DECLARE_METATYPE(Dismissal)

// One row for each way, in a column "dismissal".
inline void addDismissalRows()
{
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("Cancel") << Dismissal::CancelButton;
    QTest::newRow("Escape") << Dismissal::Escape;
    QTest::newRow("window closed") << Dismissal::WindowClosed;
}

inline void dismiss(ColorChoiceDialog *dialog, Dismissal how)
{
    switch (how) {
    case Dismissal::CancelButton:
        QTest::mouseClick(button(dialog, "Cancel"), Qt::LeftButton);
        break;
    case Dismissal::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Dismissal::WindowClosed:
        dialog->close();
        break;
    }
}
