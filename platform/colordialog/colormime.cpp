/*
 * Writes a colour into mime data in two forms and reads it back from either, the colour form
 * before the text. The clipboard and drags share these functions, so both give and take the same.
 */
#include "colordialog/colormime.h"

#include "colordialog/colorconvert.h"
#include "vcl/core/colortext.h"

#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QString>

QMimeData *ColorMimeData(const QColor &color)
{
    auto *data = new QMimeData;
    const QColor opaque(color.red(), color.green(), color.blue());
    data->setColorData(opaque);
    data->setText(opaque.name(QColor::HexRgb).toUpper());
    return data;
}

std::optional<QColor> ColorFromText(const QString &text)
{
    const std::optional<TColor> color = ParseColorText(text.toStdU16String());
    if (!color)
        return std::nullopt;
    return ToQColor(UnpackRgb(*color));
}

std::optional<QColor> ColorFromMimeData(const QMimeData *data)
{
    if (!data)
        return std::nullopt;
    // A colour entry that yields no valid colour falls through to the text.
    if (data->hasColor()) {
        const QColor color = data->colorData().value<QColor>();
        if (color.isValid())
            return QColor(color.red(), color.green(), color.blue());
    }
    if (data->hasText())
        return ColorFromText(data->text());
    return std::nullopt;
}

QPixmap ColorDragPixmap(const QColor &color, qreal devicePixelRatio)
{
    const QSize size(26, 22);
    // At a ratio of 1.5 this is 39 by 33 device pixels, while the painting below still counts in
    // 26 by 22.
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}
