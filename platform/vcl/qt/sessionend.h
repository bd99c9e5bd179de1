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
    // window to close. Made first of all, so that even the start is
    // covered: until Listen, a signal ends the program at once with exit
    // code 0 (there is no window yet, and the start may be waiting in a
    // library); one that comes after Listen but before the event loop runs
    // is handled as soon as the loop runs.
    explicit SessionEndWatcher(std::function<QWidget *()> mainWindow);
    ~SessionEndWatcher() override;
    SessionEndWatcher(const SessionEndWatcher &) = delete;
    SessionEndWatcher &operator=(const SessionEndWatcher &) = delete;

    // Starts reading the signals on the user-interface thread; needs the
    // application object. Makes descriptors: call it after the start-up
    // guard has made sure of the standard ones.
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
