#pragma once

// The end of a desktop session (SIGTERM, SIGHUP) and Ctrl+C (SIGINT) close
// the main window as its close button would, so the program still ends
// through its normal take-down.

#include <QObject>
#include <QPointer>
#include <csignal>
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
    // disposition it had.
    explicit SessionEndWatcher(QWidget *mainWindow);
    ~SessionEndWatcher() override;
    SessionEndWatcher(const SessionEndWatcher &) = delete;
    SessionEndWatcher &operator=(const SessionEndWatcher &) = delete;

private:
    void EndSession();

    static constexpr int WatchedSignals[] = {SIGTERM, SIGHUP, SIGINT};

    QPointer<QWidget> FMainWindow;
    QSocketNotifier *FNotifier = nullptr;
    int FSockets[2] = {-1, -1};
    struct sigaction FPrevious[std::size(WatchedSignals)];
    bool FInstalled[std::size(WatchedSignals)] = {};
};
