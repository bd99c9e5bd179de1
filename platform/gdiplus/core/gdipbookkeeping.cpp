#include "gdiplus/core/gdipbookkeeping.h"

#include "gdiplus/gdipapi.h"

namespace {

struct Counts
{
    int startups = 0;
    int liveObjects = 0;
    int refusedCalls = 0;
};

Counts &counts()
{
    static Counts c;
    return c;
}

} // namespace

namespace GdiplusBookkeeping {

void Started()
{
    ++counts().startups;
}

void Stopped()
{
    if (counts().startups > 0)
        --counts().startups;
}

bool Admit()
{
    if (counts().startups > 0)
        return true;
    ++counts().refusedCalls;
    return false;
}

void Created()
{
    ++counts().liveObjects;
}

void Deleted()
{
    --counts().liveObjects;
}

} // namespace GdiplusBookkeeping

namespace GdiplusDiagnostics {

int LiveObjectCount()
{
    return counts().liveObjects;
}

int RefusedCallCount()
{
    return counts().refusedCalls;
}

bool IsRunning()
{
    return counts().startups > 0;
}

} // namespace GdiplusDiagnostics
