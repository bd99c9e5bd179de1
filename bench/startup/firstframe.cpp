// Preloaded into a Qt program (LD_PRELOAD) by the start-up benchmark. It
// writes to the file named by OVALORA_FIRST_FRAME, as CLOCK_MONOTONIC
// nanoseconds and KiB:
//   - when the program first asked the X server to map a window (the call
//     to xcb_map_window, which the probe stands in front of);
//   - when the first top-level window was exposed (mapped by the window
//     manager and ready to be drawn);
//   - when the first paint had been flushed and the X server had taken it
//     in, and the peak resident set then;
//   - the peak resident set half a second later, once whatever the program
//     left for after its first frame has run;
//   - when it then asked for the window to be closed, as a window manager
//     does (WM_DELETE_WINDOW), and the CPU time of the process until then,
//     in microseconds; the program ends itself from there, and the runner
//     notes when the process is gone and what CPU time it took in all.
// With OVALORA_FIRST_FRAME_SMAPS set it also copies
// /proc/self/smaps there at the first frame. The program itself is not
// changed; ours and the plain one get the same probe.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dlfcn.h>
#include <sys/resource.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// CPU time of every thread so far, user and system.
long long cpuUs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL + usage.ru_utime.tv_usec +
           usage.ru_stime.tv_usec;
}

long long nowNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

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

void copySmaps()
{
    const QByteArray path = qgetenv("OVALORA_FIRST_FRAME_SMAPS");
    if (path.isEmpty())
        return;
    QFile in(QStringLiteral("/proc/self/smaps"));
    QFile out(QString::fromLocal8Bit(path));
    if (in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(in.readAll());
}

long long mapRequested = 0;
long long exposed = 0;
long long framed = 0;
long framedPeak = 0;

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t found = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return found;
}

// The close request a window manager sends for its close button, made
// before the clock starts and sent after.
xcb_client_message_event_t closeRequest(xcb_connection_t *c, xcb_window_t window)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = atom(c, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    return message;
}

void send(xcb_connection_t *c, const xcb_client_message_event_t &message)
{
    xcb_send_event(c, 0, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

void reportSettled()
{
    const long settledPeak = peakResidentKiB();
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    QWindow *window = nullptr;
    for (QWindow *candidate : QGuiApplication::topLevelWindows()) {
        if (candidate->isVisible())
            window = candidate;
    }
    FILE *out = std::fopen(qgetenv("OVALORA_FIRST_FRAME").constData(), "w");
    if (!out || !x11 || !window)
        _exit(1);
    xcb_connection_t *c = x11->connection();
    const xcb_client_message_event_t request =
        closeRequest(c, static_cast<xcb_window_t>(window->winId()));
    const long long closeAsked = nowNs();
    std::fprintf(out, "%lld %lld %lld %ld %ld %lld %lld\n", mapRequested, exposed, framed,
                 framedPeak, settledPeak, closeAsked, cpuUs());
    std::fclose(out);
    send(c, request);
}

void reportFrame()
{
    // A round trip: every request before it, the image of the frame too,
    // has been processed by the server when the answer comes.
    if (auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t *c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    framed = nowNs();
    framedPeak = peakResidentKiB();
    copySmaps();
    QTimer::singleShot(500, qApp, &reportSettled);
}

class FirstPaint : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && !exposed && watched->isWindowType() &&
            static_cast<QWindow *>(watched)->isExposed()) {
            exposed = nowNs();
        }
        if (event->type() == QEvent::Paint && !seen) {
            seen = true;
            // Runs once the paint, and the flush that follows it, are over.
            QTimer::singleShot(0, qApp, &reportFrame);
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

// Qt's xcb plugin calls this through the dynamic linker, so the preloaded
// probe's definition comes first; it passes the call on unchanged.
extern "C" xcb_void_cookie_t xcb_map_window(xcb_connection_t *c, xcb_window_t window)
{
    using MapWindow = xcb_void_cookie_t (*)(xcb_connection_t *, xcb_window_t);
    static const auto next = reinterpret_cast<MapWindow>(dlsym(RTLD_NEXT, "xcb_map_window"));
    if (!mapRequested)
        mapRequested = nowNs();
    return next(c, window);
}
