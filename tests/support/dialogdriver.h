#pragma once

// Finding the colour dialog's parts and driving a dialog that runs modally,
// for the suites of the dialog and of the button that opens it.

#include "colordialog/colorchoicedialog.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

inline CustomColorSlots UnsetSlots()
{
    CustomColorSlots colors;
    colors.fill(UnsetCustomColor);
    return colors;
}

// The child of root with this accessible name.
template <typename T = QWidget> T *Named(const QWidget *root, const QString &name)
{
    for (T *w : root->findChildren<T *>()) {
        if (w->accessibleName() == name)
            return w;
    }
    return nullptr;
}

// The push button of root with this text, mnemonic left out.
inline QPushButton *Button(const QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->text().remove(u'&') == text)
            return b;
    }
    return nullptr;
}

// The colour dialog that runs modally now; nullptr if none does.
inline ColorChoiceDialog *ModalColorDialog()
{
    return qobject_cast<ColorChoiceDialog *>(QApplication::activeModalWidget());
}

// What a driver does when the dialog does not open, or is left open: fail the
// test at hand, unless the caller (a benchmark) says otherwise.
using DriverFailure = std::function<void(const char *message)>;

inline void FailTest(const char *message)
{
    QTest::qFail(message, __FILE__, __LINE__);
}

// Runs action on the colour dialog once it is open and active. A dialog the
// action leaves open is cancelled, so a failing test cannot hang in exec.
inline void WhenDialogOpens(std::function<void(ColorChoiceDialog *)> action,
                            DriverFailure fail = FailTest)
{
    auto *timer = new QTimer;
    const QDeadlineTimer deadline(10000);
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, action, fail] {
        ColorChoiceDialog *dialog = ModalColorDialog();
        if (!(dialog && dialog->isActiveWindow()) && !deadline.hasExpired())
            return;
        timer->deleteLater();
        timer->stop();
        if (!dialog) {
            fail("the colour dialog did not open");
            return;
        }
        action(dialog);
        if (dialog->isVisible()) {
            fail("the test left the colour dialog open");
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
inline void AddDismissalRows()
{
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("Cancel") << Dismissal::CancelButton;
    QTest::newRow("Escape") << Dismissal::Escape;
    QTest::newRow("window closed") << Dismissal::WindowClosed;
}

inline void Dismiss(ColorChoiceDialog *dialog, Dismissal how)
{
    switch (how) {
    case Dismissal::CancelButton:
        QTest::mouseClick(Button(dialog, "Cancel"), Qt::LeftButton);
        break;
    case Dismissal::Escape:
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        break;
    case Dismissal::WindowClosed:
        dialog->close();
        break;
    }
}
