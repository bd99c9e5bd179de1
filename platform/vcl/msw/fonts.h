#pragma once

// Fonts in the Win32 back end: the framework's TFont as Windows draws it.

// The framework's header comes first: windows.h defines its character
// sets as macros.
#include "vcl/graphics.h"

#include <windows.h>

// The font that shows a TFont, field by field.
LOGFONTW LogFontOf(const TFont &font);

// A font as log asks. Where its face is not installed, it is drawn in one
// of the face's substitutes, or where the system's own choice has no glyphs
// for a caption, in a face that has them; at the same height, weight and
// character set.
HFONT CreateWindowFont(LOGFONTW log);
