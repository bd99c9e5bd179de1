#pragma once

// What the back end's other windows take from the colour dialog.

class QColor;
class QString;

// A colour in the colour dialog's words, as its swatches say it.
QString ColorInWords(const QColor &color);
