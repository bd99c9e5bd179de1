// Preloaded into a Qt program (LD_PRELOAD) by the start-up benchmark: once
// the first paint has been flushed and the X server has taken it in, writes
// the CLOCK_MONOTONIC time and the peak resident set to the file named by
// OVALORA_FIRST_FRAME and ends the process. The program itself is not
// changed; ours and the bare one get the same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

void report()
{
    // A round trip: every request before it, the image of the frame too,
    // has been processed by the server when the answer comes.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (FILE *out = std::fopen(qgetenv("OVALORA_FIRST_FRAME").constData(), "w")) {
        std::fprintf(out, "%lld %ld\n", now.tv_sec * 1000000000LL + now.tv_nsec, peakResidentKiB());
        std::fclose(out);
    }
    _exit(0);
}

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Runs once the paint, and the flush that follows it, are over.
            QTimer::singleShot(0, qApp, &report);
        }
        return false;
    }

private:
    bool seen = false;
};

void install()
{
    if (qEnvironmentVariableIsEmpty("OVALORA_FIRST_FRAME"))
        return;
    qApp->installEventFilter(new FirstPaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(install)
