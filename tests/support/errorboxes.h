#pragma once

// The error boxes that the application shows, read as the user sees them
// and closed as a user pressing OK closes them: QMessageBoxes on Linux, the
// system's message boxes of the thread on Windows.

#include "vcltypes.h"

#include <functional>
#include <memory>
#include <vector>

struct ShownBox
{
    String Caption;
    String Text;
    friend bool operator==(const ShownBox &, const ShownBox &) = default;
};

// Reads every box from its construction on; make it on the thread that runs
// the application, after the application.
class ErrorBoxReader
{
public:
    ErrorBoxReader();
    ~ErrorBoxReader();
    ErrorBoxReader(const ErrorBoxReader &) = delete;
    ErrorBoxReader &operator=(const ErrorBoxReader &) = delete;

    // The boxes read so far, in order.
    std::vector<ShownBox> Boxes() const;
    // The most boxes that were up at once.
    int MostAtOnce() const;

private:
    struct Native;
    std::unique_ptr<Native> FNative;
};

// Runs the event loop until done() holds, or 15 seconds have passed.
void RunEventsUntil(const std::function<bool()> &done);
