#pragma once

// What both flat implementations count for GdiplusDiagnostics: start-ups in
// force, objects alive, calls refused while the library is down. All of it
// belongs to the user-interface thread.
namespace GdiplusBookkeeping {

void Started();
void Stopped();

// True while the library runs; otherwise the call is counted as refused.
bool Admit();

void Created();
void Deleted();

} // namespace GdiplusBookkeeping
