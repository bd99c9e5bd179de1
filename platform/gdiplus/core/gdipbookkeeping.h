#pragma once

// What both flat implementations count for GdiplusDiagnostics: start-ups in
// force, objects alive, calls refused while the library is down, and the
// kinds of the last objects deleted. All of it belongs to the user-interface
// thread.

#include "gdiplus/gdipapi.h"

namespace GdiplusBookkeeping {

void Started();
void Stopped();

// True while the library runs; otherwise the call is counted as refused.
bool Admit();

void Created();
void Deleted(GdiplusDiagnostics::TObjectKind kind);

} // namespace GdiplusBookkeeping
