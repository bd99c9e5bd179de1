#pragma once

// Between the framework's types and Qt's, for the Qt back end.

#include "vcl/graphics.h"
#include "vcl/vcltypes.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

class QFont;

inline QString ToQString(const String &text)
{
    return QString::fromStdU16String(text);
}

inline String FromQString(const QString &text)
{
    return text.toStdU16String();
}

inline QRect ToQRect(const TRect &rect)
{
    return QRect(rect.Left, rect.Top, rect.Width(), rect.Height());
}

inline TRect FromQRect(const QRect &rect)
{
    return Bounds(rect.x(), rect.y(), rect.width(), rect.height());
}

// The palette role that stands for a colour of the user's scheme, or
// NoRole for a plain colour.
QPalette::ColorRole SystemColorRole(TColor color);

// Colours of the scheme come from the application palette as it is now.
QColor ColorToQColor(TColor color);
// The plain colour of a QColor; its alpha is dropped.
TColor QColorToColor(const QColor &color);

// The font as Qt draws it. It names the family and, where that is missing,
// the installed ones with the same metrics, best first; a font with a cell
// height is measured, the others ask nothing of the font system yet.
QFont FontToQFont(const TFont &font);

// Names outright, spelt as installed, the family of font that draws, which
// spares the font database a search for a family that is not there. The
// first call has Qt list every font.
void NameInstalledFamily(QFont &font);
