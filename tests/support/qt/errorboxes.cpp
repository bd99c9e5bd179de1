/*
 * Answers message boxes while a test runs the event loop, and waits for conditions with a time
 * limit. A 5 ms timer notes the title and text of the active modal box and clicks its OK, which
 * lets the code waiting on that box go on.
 */
#include "errorboxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <algorithm>

struct ErrorBoxReader::Native
{
    QTimer Poll;
    std::vector<ShownBox> Boxes;
    int MostAtOnce = 0;
};

ErrorBoxReader::ErrorBoxReader() : FNative(std::make_unique<Native>())
{
    Native *native = FNative.get();
    QObject::connect(&native->Poll, &QTimer::timeout, &native->Poll, [native] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        const auto up = std::count_if(windows.cbegin(), windows.cend(), [](QWidget *w) {
            return qobject_cast<QMessageBox *>(w) && w->isVisible();
        });
        // Counted before the box is closed, so two boxes up together count as 2 though one is read
        // per tick.
        native->MostAtOnce = std::max(native->MostAtOnce, static_cast<int>(up));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        native->Boxes.push_back(
            ShownBox{box->windowTitle().toStdU16String(), box->text().toStdU16String()});
        box->button(QMessageBox::Ok)->click();
    });
    native->Poll.start(5);
}

ErrorBoxReader::~ErrorBoxReader() = default;

std::vector<ShownBox> ErrorBoxReader::Boxes() const
{
    return FNative->Boxes;
}

int ErrorBoxReader::MostAtOnce() const
{
    return FNative->MostAtOnce;
}

void RunEventsUntil(const std::function<bool()> &done)
{
    // After 15 seconds the loop ends even if done() is still false, so callers check their
    // condition afterwards.
    const QDeadlineTimer deadline(15000);
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start(5);
    if (!done())
        loop.exec();
}
