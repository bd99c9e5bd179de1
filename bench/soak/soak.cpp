// Soak: the main window painted 10,000 times and the colour dialog opened
// 1,000 times (OK and Cancel in turn),
// with the resident set printed before, after a warm-up, and at the end. A
// leak shows as a current RSS that keeps growing after the warm-up. The
// dialog speaks the language of the environment's locale.
//
//   LANG=ja_JP.UTF-8 QT_QPA_PLATFORM=offscreen build/bench/soak/bench_soak [paints] [openings]

#include "application.h"
#include "dialogdriver.h"
#include "findowned.h"
#include "form1.h"
#include "forms.h"
#include "gdipobj.h"
#include "mypanel.h"
#include "vcl/qt/peer.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

void PrintMemory(const char *when)
{
    QFile status(QStringLiteral("/proc/self/status"));
    QByteArray hwm = "?", rss = "?";
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmHWM:"))
                hwm = line.mid(6).trimmed();
            else if (line.startsWith("VmRSS:"))
                rss = line.mid(6).trimmed();
        }
    }
    std::printf("%-28s VmHWM %10s   VmRSS %10s\n", when, hwm.constData(), rss.constData());
    std::fflush(stdout);
}

void Paint(TMyPanel *panel, int count)
{
    for (int i = 0; i < count; ++i)
        WidgetOf(panel)->repaint();
}

// Presses the button and closes the dialog that opens, with OK on even
// openings; true comes back if a dialog did open.
bool OpenDialog(int index)
{
    std::optional<bool> opened;
    WhenDialogOpens(
        [&opened, index](ColorChoiceDialog *dialog) {
            opened = true;
            if (index % 2 == 0)
                dialog->accept();
            else
                dialog->reject();
        },
        [&opened](const char *) {
            if (!opened)
                opened = false;
        });
    qobject_cast<QPushButton *>(WidgetOf(Form1->Button1))->click();
    while (!opened)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return *opened;
}

int OpenDialogs(int count)
{
    int opened = 0;
    for (int i = 0; i < count; ++i)
        opened += OpenDialog(i);
    return opened;
}

} // namespace

int main(int argc, char **argv)
{
    const int paints = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int openings = argc > 2 ? std::atoi(argv[2]) : 1000;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    ApplicationScope framework("bench_soak", u"org.ovalora.Soak", u"Ovalora");
    GdiplusScope gdiplus;
    Application->CreateForm<TForm1>(Form1);
    Form1->Show();
    QCoreApplication::processEvents();
    TMyPanel *panel = FindOwned<TMyPanel>(Form1);
    if (!panel)
        return 1;
    std::printf("locale %s, %s\n", qPrintable(QLocale::system().name()),
                QGuiApplication::isRightToLeft() ? "right to left" : "left to right");
    PrintMemory("start");

    // Warm-up: caches of Qt and the allocator fill once.
    Paint(panel, paints / 10);
    const int warmOpened = OpenDialogs(openings / 10);
    PrintMemory("after warm-up");

    Paint(panel, paints);
    PrintMemory("after paints");
    const int opened = OpenDialogs(openings);
    PrintMemory("after dialog openings");
    std::printf("%d paints, %d of %d dialog openings showed a dialog\n", paints + paints / 10,
                opened + warmOpened, openings + openings / 10);

    QTimer::singleShot(0, WidgetOf(Form1), [] { Form1->Close(); });
    Application->Run();
    return 0;
}
