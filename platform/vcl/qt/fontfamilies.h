#pragma once

class QString;

// Whether a font of this family is installed, asked of fontconfig: Qt's font
// database answers only once it has listed every font, which a window can
// put off until its first text is drawn.
bool FontFamilyInstalled(const QString &family);
