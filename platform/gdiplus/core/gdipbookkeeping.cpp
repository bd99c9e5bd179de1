/*
 * Keeps the process-wide tallies behind both namespaces: the flat functions report start-ups,
 * objects and admission requests, and the diagnostics read the same counters back.
 */
#include "gdiplus/core/gdipbookkeeping.h"

#include "gdiplus/gdipapi.h"

namespace {

struct Counts
{
    int startups = 0;
    int liveObjects = 0;
    int refusedCalls = 0;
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
    // An unmatched stop leaves the count at 0; at -1, the next start would only reach 0 and Admit
    // would go on refusing.
    if (Tallies().startups > 0)
        --Tallies().startups;
}

// Asking has a side effect when the answer is no, so ask once per operation.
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

void Deleted()
{
    --Tallies().liveObjects;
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

} // namespace GdiplusDiagnostics
