#pragma once

// Whether a session bus answers before the program hands its address to
// libdbus, which would wait for it without a bound (and run the command of
// a unixexec: address). Only a Unix socket is ever tried; nothing is
// started and nothing is written.

#include <QByteArray>
#include <chrono>
#include <optional>
#include <sys/types.h>

enum class BusAnswer
{
    Answers, // completed the handshake and the bus's Hello in time
    Silent,  // took the connection but did not answer in time
    Refused, // no Unix socket address, nothing listening, another user's, or no D-Bus
};

// Tries one entry of a D-Bus address list ("unix:path=..." or
// "unix:abstract=..."): connects, checks that the listening process runs as
// owner where one is given, and asks for the handshake and Hello until
// deadline.
BusAnswer ProbeBus(const QByteArray &entry, std::optional<uid_t> owner,
                   std::chrono::steady_clock::time_point deadline);

// "unix:path=..." for a socket's path, escaped as D-Bus addresses are.
QByteArray UnixPathAddress(const QByteArray &path);
