#pragma once

// The start of Qt in a process that may have been started oddly (standard
// descriptors closed, few descriptors allowed, stderr a pipe nobody reads,
// no display or one that refuses, no session bus, no runtime folder, no
// /proc): the program either runs as usual or says in one line why it
// cannot, and it reaches nothing outside its own window.

#include <QByteArray>
#include <QtGlobal>
#include <optional>

class StartupGuard
{
public:
    // Made first, before anything opens a descriptor, and kept until the
    // application object exists. programName heads the line that says why
    // the program cannot run (too few descriptors allowed, no display that
    // can be opened); it then ends with exit code 1.
    explicit StartupGuard(const char *programName);
    // Gives back the environment that Qt's start saw in place of the user's,
    // and passes on the messages held while Qt started.
    ~StartupGuard();
    StartupGuard(const StartupGuard &) = delete;
    StartupGuard &operator=(const StartupGuard &) = delete;

private:
    void KeepRuntimeFolderUnmade();

    bool FFoldersReplaced = false;
    std::optional<QByteArray> FRuntimeFolder;
    std::optional<QByteArray> FTemporaryFolder;
};
