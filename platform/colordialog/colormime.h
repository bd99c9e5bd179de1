#pragma once

// Colours on the clipboard and in drags: application/x-color, the type Qt
// and GTK programs exchange colours with, and #RRGGBB text.

#include <QColor>
#include <optional>

class QMimeData;
class QPixmap;
class QString;

// The colour as both types, owned by the caller (or by the clipboard or
// drag it is given to).
QMimeData *ColorMimeData(const QColor &color);

// The colour that data carries, as application/x-color or as any text the
// core's reader takes; its alpha is dropped.
std::optional<QColor> ColorFromMimeData(const QMimeData *data);
std::optional<QColor> ColorFromText(const QString &text);

// A swatch of the colour for a drag's image, in device pixels of the ratio.
QPixmap ColorDragPixmap(const QColor &color, qreal devicePixelRatio);
