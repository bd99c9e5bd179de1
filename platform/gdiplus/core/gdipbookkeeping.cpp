/*
 * Keeps one process-wide tally of startups, live objects, refused calls and the latest deletions.
 * The bookkeeping functions change it and the diagnostics functions read it; nothing here locks
 * it. Admit lets a call through while startups outnumber stops.
 */
#include "gdiplus/core/gdipbookkeeping.h"

#include <array>
#include <cstddef>

namespace {

using GdiplusDiagnostics::DeletionsKept;
using GdiplusDiagnostics::TObjectKind;

struct Counts
{
    int startups = 0;
    int liveObjects = 0;
    int refusedCalls = 0;
    // A ring: the next deletion goes to deletions[deletionCount % DeletionsKept].
    std::array<TObjectKind, DeletionsKept> deletions{};
    std::size_t deletionCount = 0;
};

Counts &Tallies()
{
    static Counts c;
    return c;
}

} // namespace

namespace GdiplusBookkeeping {

void Started()
{
    ++Tallies().startups;
}

void Stopped()
{
    // A stop without a startup is ignored; a negative count would swallow the next startup.
    if (Tallies().startups > 0)
        --Tallies().startups;
}

bool Admit()
{
    if (Tallies().startups > 0)
        return true;
    ++Tallies().refusedCalls;
    return false;
}

void Created()
{
    ++Tallies().liveObjects;
}

void Deleted(TObjectKind kind)
{
    Counts &c = Tallies();
    --c.liveObjects;
    c.deletions[c.deletionCount % DeletionsKept] = kind;
    ++c.deletionCount;
}

} // namespace GdiplusBookkeeping

namespace GdiplusDiagnostics {

int LiveObjectCount()
{
    return Tallies().liveObjects;
}

int RefusedCallCount()
{
    return Tallies().refusedCalls;
}

bool IsRunning()
{
    return Tallies().startups > 0;
}

std::vector<TObjectKind> RecentDeletions()
{
    const Counts &c = Tallies();
    const std::size_t kept = DeletionsKept;
    // Oldest first: if 4 were kept, 6 deletions would give first = 2 and read places 2, 3, 0, 1.
    const std::size_t first = c.deletionCount > kept ? c.deletionCount - kept : 0;
    std::vector<TObjectKind> kinds;
    for (std::size_t i = first; i < c.deletionCount; ++i)
        kinds.push_back(c.deletions[i % DeletionsKept]);
    return kinds;
}

} // namespace GdiplusDiagnostics
