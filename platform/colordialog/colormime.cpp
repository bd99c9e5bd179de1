#include "colordialog/colormime.h"

#include "colordialog/colorconvert.h"
#include "vcl/core/colortext.h"

#include <QMimeData>
#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace colorchoice {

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

CarriedColor ReadCarriedColor(const QMimeData *data)
{
    CarriedColor carried;
    if (!data)
        return carried;
    // For another program's clipboard each of these asks the owner, and
    // one that never answers costs a timeout each time.
    const QStringList formats = data->formats();
    if (formats.contains(QLatin1String("application/x-color"))) {
        const QColor color = data->colorData().value<QColor>();
        if (color.isValid()) {
            carried.color = QColor(color.red(), color.green(), color.blue());
            return carried;
        }
    }
    for (const QLatin1String type :
         {QLatin1String("text/plain;charset=utf-8"), QLatin1String("text/plain")}) {
        if (!formats.contains(type))
            continue;
        // Bytes first: a hundred megabytes of text is refused before it
        // becomes a string, and copies of it.
        const QByteArray bytes = data->data(type);
        if (std::size_t(bytes.size()) > 3 * MaxColorTextLength) {
            carried.tooLong = true;
            return carried;
        }
        carried.text = QString::fromUtf8(bytes);
        carried.color = ColorFromText(carried.text);
        break;
    }
    return carried;
}

std::optional<QColor> ColorFromMimeData(const QMimeData *data)
{
    return ReadCarriedColor(data).color;
}

QPixmap ColorDragPixmap(const QColor &color, qreal devicePixelRatio)
{
    const QSize size(26, 22);
    QPixmap pixmap(size * devicePixelRatio);
    pixmap.setDevicePixelRatio(devicePixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(color);
    p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    return pixmap;
}

} // namespace colorchoice
