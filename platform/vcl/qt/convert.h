#pragma once

// Between the framework's types and Qt's, for the Qt back end.

#include "vcl/graphics.h"
#include "vcl/vcltypes.h"

#include <QColor>
#include <QPalette>
#include <QRect>
#include <QString>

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
