// The colour dialog's speed and memory, measured on the real program: the
// time from a press of Button1 to the dialog's first frame on screen, from
// OK to the panel repainted, and the resident set before and after many
// openings. Run by hand, on any platform Qt has (offscreen, or xcb under
// Xvfb with a window manager); prints one line per figure.

#include "application.h"
#include "dialogdriver.h"
#include "findowned.h"
#include "form1.h"
#include "forms.h"
#include "gdipobj.h"
#include "vcl/qt/peer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include <vector>

namespace {

long ResidentKiB()
{
    long pages = 0, resident = 0;
    if (FILE *f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Lets the first expose of the dialog and the next paint of the panel run
// in full, then notes the time: that is when the frame is on its way.
class Stopwatch : public QObject
{
public:
    QElapsedTimer FClock;
    QWidget *FPanel = nullptr;
    qint64 FDialogFrame = -1, FOkPressed = -1, FPanelFrame = -1;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (FDialogFrame < 0 && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(receiver);
            ColorChoiceDialog *dialog = ModalColorDialog();
            if (window && dialog && window == dialog->windowHandle() && window->isExposed()) {
                receiver->event(event);
                FDialogFrame = FClock.nsecsElapsed();
                QTimer::singleShot(0, dialog, [this, dialog] {
                    FOkPressed = FClock.nsecsElapsed();
                    dialog->accept();
                });
                return true;
            }
        }
        if (FOkPressed >= 0 && FPanelFrame < 0 && receiver == FPanel &&
            event->type() == QEvent::Paint) {
            receiver->event(event);
            FPanelFrame = FClock.nsecsElapsed();
            return true;
        }
        return false;
    }
};

struct Times
{
    std::vector<double> toDialog, toPanel;
};

void OpenOnce(QPushButton *button, Stopwatch &watch, Times *times)
{
    watch.FDialogFrame = watch.FOkPressed = watch.FPanelFrame = -1;
    watch.FClock.start();
    button->click();
    QElapsedTimer guard;
    guard.start();
    while (watch.FPanelFrame < 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (times && watch.FDialogFrame >= 0 && watch.FPanelFrame >= 0) {
        times->toDialog.push_back(watch.FDialogFrame / 1e6);
        times->toPanel.push_back((watch.FPanelFrame - watch.FOkPressed) / 1e6);
    }
}

void Report(const char *what, std::vector<double> v)
{
    if (v.empty()) {
        std::printf("%-28s no samples\n", what);
        return;
    }
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::size_t(q * double(v.size() - 1))]; };
    std::printf("%-28s n=%zu  min %.2f ms  median %.2f ms  p90 %.2f ms  max %.2f ms\n", what,
                v.size(), v.front(), at(0.5), at(0.9), v.back());
}

} // namespace

int main(int argc, char *argv[])
{
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
    ApplicationScope framework("bench_dialog", u"org.ovalora.Bench", u"Ovalora");
    GdiplusScope gdiplus;
    Application->CreateForm<TForm1>(Form1);
    Form1->Show();
    auto *button = qobject_cast<QPushButton *>(WidgetOf(Form1->Button1));
    Stopwatch watch;
    watch.FPanel = WidgetOf(FindOwned<TMyPanel>(Form1));
    qApp->installEventFilter(&watch);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    // The first opening pays for fonts, styles and the frame question.
    Times first;
    OpenOnce(button, watch, &first);
    for (int i = 0; i < 20; ++i)
        OpenOnce(button, watch, nullptr);

    const long before = ResidentKiB();
    Times times;
    for (int i = 0; i < openings; ++i)
        OpenOnce(button, watch, &times);
    const long after = ResidentKiB();

    std::printf("platform %s, %d openings\n", qPrintable(QGuiApplication::platformName()),
                openings);
    Report("first press to dialog frame", first.toDialog);
    Report("press to dialog frame", times.toDialog);
    Report("OK to panel repainted", times.toPanel);
    std::printf("%-28s before %ld KiB  after %ld KiB  growth %ld KiB (%.2f KiB an opening)\n",
                "resident set", before, after, after - before, double(after - before) / openings);
    Form1->Close();
    delete Form1;
    Form1 = nullptr;
    return 0;
}
