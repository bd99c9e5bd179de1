#pragma once

// Fonts in the Qt back end: the framework's TFont as Qt draws it.

class QFont;
class QWidget;
class TFont;

// The font as Qt draws it. It names the family and, where that is missing,
// the installed ones with the same metrics, best first; a font with a cell
// height is measured, the others ask nothing of the font system yet.
QFont FontToQFont(const TFont &font);

// Names outright, spelt as installed, the family of font that draws, which
// spares the font database a search for a family that is not there. The
// first call has Qt list every font.
void NameInstalledFamily(QFont &font);

// Settles and loads the fonts of window and of every widget in it, so
// that its first frame finds them ready.
void LoadFonts(QWidget &window);
