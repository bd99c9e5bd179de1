// The colour dialog beside Qt's own: the time from creating and showing
// each to its first frame, the first time in the process (cold) and after
// (warm); and, on X11, the time from a click while picking from the screen
// to the colour taken into the fields and to the preview repainted. Run by
// hand under Xvfb with a window manager, one kind a process, so that each
// cold figure is a first:
//     bench_exchange ours|qt [openings]
//     bench_exchange pick [picks]

#include "colordialog/colorchoicedialog.h"
#include "dialogdriver.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

void Report(const char *what, std::vector<double> v)
{
    if (v.empty()) {
        std::printf("%-34s no samples\n", what);
        return;
    }
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::size_t(q * double(v.size() - 1))]; };
    std::printf("%-34s n=%zu  min %.2f ms  median %.2f ms  p90 %.2f ms  max %.2f ms\n", what,
                v.size(), v.front(), at(0.5), at(0.9), v.back());
}

// Runs events until done says so, for at most five seconds.
bool RunUntil(const std::function<bool()> &done)
{
    QElapsedTimer guard;
    guard.start();
    while (!done() && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return done();
}

// Notes when a widget has painted after being armed.
class PaintWatch : public QObject
{
public:
    QElapsedTimer FClock;
    QObject *FTarget = nullptr;
    qint64 FPainted = -1;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (receiver == FTarget && FPainted < 0 &&
            (event->type() == QEvent::Paint || event->type() == QEvent::Expose)) {
            receiver->event(event);
            FPainted = FClock.nsecsElapsed();
            return true;
        }
        return false;
    }
};

void Openings(bool ours, int openings)
{
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    std::vector<double> cold, warm;
    for (int i = 0; i < openings; ++i) {
        watch.FClock.start();
        watch.FPainted = -1;
        std::unique_ptr<QDialog> dialog;
        if (ours) {
            dialog = std::make_unique<ColorChoiceDialog>(nullptr, QColor(0, 255, 0), UnsetSlots(),
                                                         false, false);
        } else {
            auto *qt = new QColorDialog(QColor(0, 255, 0));
            qt->setOption(QColorDialog::DontUseNativeDialog);
            dialog.reset(qt);
        }
        dialog->winId();
        watch.FTarget = dialog->windowHandle();
        dialog->show();
        if (RunUntil([&] { return watch.FPainted >= 0; }))
            (i == 0 ? cold : warm).push_back(watch.FPainted / 1e6);
        dialog->hide();
        dialog.reset();
        QCoreApplication::processEvents();
    }
    Report(ours ? "ColorChoiceDialog, cold" : "QColorDialog, cold", cold);
    Report(ours ? "ColorChoiceDialog, warm" : "QColorDialog, warm", warm);
}

void Picks(int picks)
{
    ColorChoiceDialog dialog(nullptr, QColor(0, 255, 0), UnsetSlots(), false, false);
    dialog.show();
    RunUntil([&] { return dialog.isActiveWindow(); });
    QPushButton *pick = Button(&dialog, "Pick Screen Color");
    QWidget *preview = Named(&dialog, "New");
    auto *hex = Named<QLineEdit>(&dialog, "Hex color");
    PaintWatch watch;
    watch.FTarget = preview;
    qApp->installEventFilter(&watch);
    std::vector<double> toFields, toPreview;
    for (int i = 0; i < picks; ++i) {
        // A colour the screen does not show, so that each pick changes it.
        hex->setText("#123457");
        emit hex->textEdited(hex->text());
        QCoreApplication::processEvents();
        pick->click();
        QCoreApplication::processEvents();
        const QPointF at = dialog.mapFromGlobal(QCursor::pos());
        QMouseEvent press(QEvent::MouseButtonPress, at, QCursor::pos(), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        watch.FPainted = -1;
        watch.FClock.start();
        QApplication::sendEvent(&dialog, &press);
        const qint64 fields = watch.FClock.nsecsElapsed();
        if (hex->text() == "#123457")
            continue; // the pick did not happen
        toFields.push_back(fields / 1e6);
        if (RunUntil([&] { return watch.FPainted >= 0; }))
            toPreview.push_back(watch.FPainted / 1e6);
    }
    Report("pick click to colour in the fields", toFields);
    Report("pick click to preview repainted", toPreview);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const char *kind = argc > 1 ? argv[1] : "ours";
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    if (std::strcmp(kind, "pick") == 0)
        Picks(count);
    else
        Openings(std::strcmp(kind, "qt") != 0, count);
    return 0;
}
