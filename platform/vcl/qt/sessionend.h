#pragma once

// The end of a desktop session (SIGTERM, SIGHUP) and Ctrl+C (SIGINT) close
// the main window as its close button would, so the program still ends
// through its normal take-down.

#include <QObject>
#include <csignal>
#include <functional>
#include <iterator>

class QSocketNotifier;
class QWidget;

class SessionEndWatcher : public QObject
{
    Q_OBJECT

public:
    // Catches the three signals while the watcher lives, except those that
    // were ignored when it started (a background job's SIGINT, nohup's
    // SIGHUP): they stay ignored. At the end each signal gets back the
    // disposition it had. mainWindow tells, when a signal comes, which
    // window to close. Made before the application object, so that even its
    // start is covered; a signal that comes before Listen, or before the
    // event loop runs, is handled as soon as both have happened.
    explicit SessionEndWatcher(std::function<QWidget *()> mainWindow);
    ~SessionEndWatcher() override;
    SessionEndWatcher(const SessionEndWatcher &) = delete;
    SessionEndWatcher &operator=(const SessionEndWatcher &) = delete;

    // Starts reading the signals on the user-interface thread; needs the
    // application object.
    void Listen();

private:
    void EndSession();

    static constexpr int WatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};

    std::function<QWidget *()> FMainWindow;
    QSocketNotifier *FNotifier = nullptr;
    int FSockets[2] = {-1, -1};
    struct sigaction FPrevious[std::size(WatchedSignals)];
    bool FInstalled[std::size(WatchedSignals)] = {};
};
