#pragma once

// Colours on the clipboard and in drags: application/x-color, the type Qt
// and GTK programs exchange colours with, and #RRGGBB text.

#include <QColor>
#include <QString>
#include <optional>

class QMimeData;
class QPixmap;

namespace colorchoice {

// The colour as both types, owned by the caller (or by the clipboard or
// drag it is given to).
QMimeData *ColorMimeData(const QColor &color);

// What a clipboard or a drop carries, asked of its owner once: the list of
// formats, then a colour as application/x-color, else the text. The text
// is converted only where it is no longer than a colour text can be.
struct CarriedColor
{
    std::optional<QColor> color; // alpha dropped; also from text the core's reader takes
    QString text;                // where there is no colour
    bool tooLong = false;        // text too long to be a colour, left unread
};
CarriedColor ReadCarriedColor(const QMimeData *data);

// The colour that data carries, as ReadCarriedColor reads it.
std::optional<QColor> ColorFromMimeData(const QMimeData *data);
std::optional<QColor> ColorFromText(const QString &text);

// A swatch of the colour for a drag's image, in device pixels of the ratio.
QPixmap ColorDragPixmap(const QColor &color, qreal devicePixelRatio);

} // namespace colorchoice
