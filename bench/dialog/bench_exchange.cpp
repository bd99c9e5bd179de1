// The colour dialog beside Qt's own: the time from creating and showing
// each to its first frame, the first time in the process (cold) and after
// (warm); the same from a key press on a button of a window already shown,
// opening the dialog modally as the program's Button1 does, with the heap
// the first opening keeps once the dialog is gone and the image-format
// plugins it loaded; and, on X11, the time from a click while picking from
// the screen to the colour taken into the fields and to the preview
// repainted. Run by hand under Xvfb with a window manager, one kind a
// process, so that each cold figure is a first:
//     bench_exchange ours|qt [openings]
//     bench_exchange press-ours|press-qt [openings]
//     bench_exchange pick [picks]
// bench/dialog/run_firstopen.py runs the press kinds interleaved.

#include "colordialog/colorchoicedialog.h"
#include "dialogdriver.h"
#include "vcl/core/backend.h"

#include <QApplication>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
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

// Notes when a widget has painted after being armed: FTarget, or where
// FIsTarget is given, the object it names; then calls FThen, if given.
class PaintWatch : public QObject
{
public:
    QElapsedTimer FClock;
    QObject *FTarget = nullptr;
    std::function<bool(QObject *)> FIsTarget;
    std::function<void()> FThen;
    qint64 FPainted = -1;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (FPainted < 0 && (event->type() == QEvent::Paint || event->type() == QEvent::Expose) &&
            (FIsTarget ? FIsTarget(receiver) : receiver == FTarget)) {
            receiver->event(event);
            FPainted = FClock.nsecsElapsed();
            if (FThen)
                FThen();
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

// What the process holds now: the bytes malloc hands out (from its arenas
// and in blocks of their own), the size of its main arena, and the
// resident set, in KiB.
struct Held
{
    long heap = 0, arena = 0, resident = 0;
};

Held HeldNow()
{
    malloc_trim(0);
    const struct mallinfo2 info = mallinfo2();
    Held held{long(info.uordblks + info.hblkhd) / 1024, long(info.arena) / 1024, 0};
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            held.resident = std::atol(line.c_str() + 6);
    }
    return held;
}

// The image-format plugins mapped into the process, by file name.
std::string ImagePlugins()
{
    std::ifstream maps("/proc/self/maps");
    std::vector<std::string> found;
    for (std::string line; std::getline(maps, line);) {
        const auto at = line.find("/imageformats/");
        if (at == std::string::npos)
            continue;
        const std::string name = line.substr(at + std::strlen("/imageformats/"));
        if (std::find(found.begin(), found.end(), name) == found.end())
            found.push_back(name);
    }
    std::string list;
    for (const std::string &name : found)
        list += (list.empty() ? "" : " ") + name;
    return list.empty() ? "none" : list;
}

// Opens either dialog modally, as TColorDialog does (ours through the back
// end's ExecuteColorDialog, with no owner, as Qt's has none here), gone
// again once it closes.
void OpenModally(bool ours)
{
    if (ours) {
        TColorChoice choice;
        choice.Color = PackRgb(TRgb{0, 255, 0});
        choice.CustomColors = UnsetSlots();
        ExecuteColorDialog(nullptr, choice);
    } else {
        QColorDialog dialog(QColor(0, 255, 0));
        dialog.setOption(QColorDialog::DontUseNativeDialog);
        dialog.exec();
    }
}

void Presses(bool ours, int openings)
{
    QWidget host;
    host.setWindowTitle("Form1");
    host.resize(300, 200);
    auto *button = new QPushButton("Button1", &host);
    button->move(20, 20);
    QObject::connect(button, &QPushButton::clicked, &host, [ours] { OpenModally(ours); });
    host.show();
    RunUntil([&] { return host.isActiveWindow(); });
    button->setFocus();
    // The modal dialog's window once it is shown, whose first frame confirms
    // the dialog.
    PaintWatch watch;
    watch.FIsTarget = [](QObject *receiver) {
        auto *window = qobject_cast<QWindow *>(receiver);
        const QWidget *dialog = QApplication::activeModalWidget();
        return window && dialog && dialog->windowHandle() == window && window->isExposed();
    };
    watch.FThen = [] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QTimer::singleShot(0, dialog, &QDialog::accept);
    };
    qApp->installEventFilter(&watch);
    // What the host has settled to: its own first frames and fonts.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const Held before = HeldNow();
    const std::string pluginsBefore = ImagePlugins();

    std::vector<double> cold, warm;
    Held kept;
    for (int i = 0; i < openings; ++i) {
        watch.FPainted = -1;
        watch.FClock.start();
        QTest::keyClick(button, Qt::Key_Space);
        QCoreApplication::processEvents();
        if (watch.FPainted >= 0)
            (i == 0 ? cold : warm).push_back(watch.FPainted / 1e6);
        if (i == 0) {
            const Held after = HeldNow();
            kept = {after.heap - before.heap, after.arena - before.arena,
                    after.resident - before.resident};
        }
    }
    const char *name = ours ? "ColorChoiceDialog" : "QColorDialog";
    std::printf("%s, press to first frame, cold  %.2f ms\n", name, cold.empty() ? -1 : cold[0]);
    Report(ours ? "ColorChoiceDialog, press, warm" : "QColorDialog, press, warm", warm);
    std::printf("%s, kept after the first: heap %ld KiB  arena %ld KiB  resident %ld KiB\n", name,
                kept.heap, kept.arena, kept.resident);
    std::printf("%s, image plugins  before: %s  after: %s\n", name, pluginsBefore.c_str(),
                ImagePlugins().c_str());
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
    else if (std::strncmp(kind, "press-", 6) == 0)
        Presses(std::strcmp(kind, "press-qt") != 0, count);
    else
        Openings(std::strcmp(kind, "qt") != 0, count);
    return 0;
}
