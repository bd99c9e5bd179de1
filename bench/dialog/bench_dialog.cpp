// The colour dialog's speed and memory, measured on the real program: the
// time from a press of Button1 to the dialog's first frame on screen, from
// OK to the panel repainted, and the resident set before and after many
// openings. Run by hand, on any platform Qt has (offscreen, or xcb under
// Xvfb with a window manager); prints one line per figure.

#include "application.h"
#include "form1.h"
#include "forms.h"
#include "gdipobj.h"
#include "vcl/qt/colorchoicedialog.h"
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

long residentKiB()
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
    QElapsedTimer clock;
    QWidget *panel = nullptr;
    qint64 dialogFrame = -1, okPressed = -1, panelFrame = -1;

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (dialogFrame < 0 && event->type() == QEvent::Expose) {
            auto *window = qobject_cast<QWindow *>(receiver);
            auto *dialog = qobject_cast<ColorChoiceDialog *>(QApplication::activeModalWidget());
            if (window && dialog && window == dialog->windowHandle() && window->isExposed()) {
                receiver->event(event);
                dialogFrame = clock.nsecsElapsed();
                QTimer::singleShot(0, dialog, [this, dialog] {
                    okPressed = clock.nsecsElapsed();
                    dialog->accept();
                });
                return true;
            }
        }
        if (okPressed >= 0 && panelFrame < 0 && receiver == panel &&
            event->type() == QEvent::Paint) {
            receiver->event(event);
            panelFrame = clock.nsecsElapsed();
            return true;
        }
        return false;
    }
};

struct Times
{
    std::vector<double> toDialog, toPanel;
};

void openOnce(QPushButton *button, Stopwatch &watch, Times *times)
{
    watch.dialogFrame = watch.okPressed = watch.panelFrame = -1;
    watch.clock.start();
    button->click();
    QElapsedTimer guard;
    guard.start();
    while (watch.panelFrame < 0 && guard.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (times && watch.dialogFrame >= 0 && watch.panelFrame >= 0) {
        times->toDialog.push_back(watch.dialogFrame / 1e6);
        times->toPanel.push_back((watch.panelFrame - watch.okPressed) / 1e6);
    }
}

void report(const char *what, std::vector<double> v)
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

TMyPanel *findPanel(const TForm *form)
{
    for (TControl *control : form->Controls()) {
        if (auto *panel = dynamic_cast<TMyPanel *>(control))
            return panel;
    }
    return nullptr;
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
    watch.panel = WidgetOf(findPanel(Form1));
    qApp->installEventFilter(&watch);
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    // The first opening pays for fonts, styles and the frame question.
    Times first;
    openOnce(button, watch, &first);
    for (int i = 0; i < 20; ++i)
        openOnce(button, watch, nullptr);

    const long before = residentKiB();
    Times times;
    for (int i = 0; i < openings; ++i)
        openOnce(button, watch, &times);
    const long after = residentKiB();

    std::printf("platform %s, %d openings\n", qPrintable(QGuiApplication::platformName()),
                openings);
    report("first press to dialog frame", first.toDialog);
    report("press to dialog frame", times.toDialog);
    report("OK to panel repainted", times.toPanel);
    std::printf("%-28s before %ld KiB  after %ld KiB  growth %ld KiB (%.2f KiB an opening)\n",
                "resident set", before, after, after - before, double(after - before) / openings);
    Form1->Close();
    delete Form1;
    Form1 = nullptr;
    return 0;
}
