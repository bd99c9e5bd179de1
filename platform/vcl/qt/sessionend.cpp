#include "vcl/qt/sessionend.h"

#include <QApplication>
#include <QDialog>
#include <QSocketNotifier>
#include <QWidget>
#include <cerrno>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The end of the socket pair that the handler writes to; -1 until the
// watcher listens.
volatile sig_atomic_t signalSocket = -1;

// Only what is async-signal-safe: one byte into the pair, errno untouched.
// A full socket means a byte is already waiting, which is enough. Before
// the watcher listens there is no window to close, and the start may be
// stuck in a library: the program ends at once.
void OnSignal(int)
{
    const int savedErrno = errno;
    const int fd = signalSocket;
    if (fd < 0)
        _exit(0);
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = send(fd, &byte, 1, MSG_DONTWAIT | MSG_NOSIGNAL);
    errno = savedErrno;
}

} // namespace

SessionEndWatcher::SessionEndWatcher(std::function<QWidget *()> mainWindow)
    : FMainWindow(std::move(mainWindow))
{
    for (std::size_t i = 0; i < std::size(WatchedSignals); ++i) {
        if (sigaction(WatchedSignals[i], nullptr, &FPrevious[i]) != 0 ||
            FPrevious[i].sa_handler == SIG_IGN)
            continue;
        struct sigaction action = {};
        action.sa_handler = OnSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        FInstalled[i] = sigaction(WatchedSignals[i], &action, nullptr) == 0;
    }
}

void SessionEndWatcher::Listen()
{
    if (FNotifier ||
        socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, FSockets) != 0)
        return; // the signals go on ending the program at once
    signalSocket = FSockets[0];
    FNotifier = new QSocketNotifier(FSockets[1], QSocketNotifier::Read, this);
    connect(FNotifier, &QSocketNotifier::activated, this, [this] {
        char drained[64];
        while (read(FSockets[1], drained, sizeof drained) > 0) {
        }
        EndSession();
    });
}

SessionEndWatcher::~SessionEndWatcher()
{
    for (std::size_t i = 0; i < std::size(WatchedSignals); ++i) {
        if (FInstalled[i])
            sigaction(WatchedSignals[i], &FPrevious[i], nullptr);
    }
    signalSocket = -1;
    delete FNotifier;
    for (int fd : FSockets) {
        if (fd >= 0)
            close(fd);
    }
}

void SessionEndWatcher::EndSession()
{
    // The colour dialog or an error box runs a modal loop inside the main
    // loop: reject them all first, so every exec returns and the main loop
    // can end.
    QWidget *mainWindow = FMainWindow();
    const QList<QWidget *> windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->isVisible() || !window->isModal() || window == mainWindow)
            continue;
        if (auto *dialog = qobject_cast<QDialog *>(window))
            dialog->reject();
        else
            window->close();
    }
    if (mainWindow)
        mainWindow->close();
}
