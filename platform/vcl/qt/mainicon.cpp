#include "vcl/qt/mainicon.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWidget>
#include <QtEndian>
#include <algorithm>
#include <chrono>

namespace {

// What a caption and a task bar draw.
constexpr int SmallImageLimit = 48;

// How long a window shown for the first time goes without an icon at most.
constexpr std::chrono::milliseconds IconDeferralLimit{1000};

class ResourceIconEngine : public QIconEngine
{
public:
    struct Image
    {
        QString path;
        QSize size;
        QByteArray format; // "png", or empty for Qt to find out
        QImage decoded;    // kept for the small images only: a window takes them twice
    };

    explicit ResourceIconEngine(QList<Image> images) : FImages(std::move(images)) {}

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const Image &image : FImages)
            sizes.append(image.size);
        return sizes;
    }

    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const Image *image = Best(size);
        if (!image)
            return {};
        const QSize actual = image->size;
        return actual.width() <= size.width() && actual.height() <= size.height()
                   ? actual
                   : actual.scaled(size, Qt::KeepAspectRatio);
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State) override
    {
        Image *image = Best(size);
        if (!image)
            return {};
        QImage decoded = image->decoded;
        if (decoded.isNull()) {
            QImageReader reader(image->path, image->format);
            // Told the format, Qt reads it with its own handler; asked to
            // find it out, it first loads every image plugin to ask each.
            reader.setAutoDetectImageFormat(image->format.isEmpty());
            decoded = reader.read();
            if (std::max(image->size.width(), image->size.height()) <= SmallImageLimit)
                image->decoded = decoded;
        }
        if (decoded.width() > size.width() || decoded.height() > size.height())
            decoded = decoded.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPixmap result = QPixmap::fromImage(std::move(decoded));
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(qApp)) {
            // Disabled and selected looks come from the style, as for any icon.
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        return result;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap image = pixmap(rect.size() * ratio, mode, state);
        image.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, image);
    }

    QIconEngine *clone() const override { return new ResourceIconEngine(FImages); }

    QString key() const override { return QStringLiteral("ResourceIconEngine"); }

private:
    // The smallest image that fills size, else the largest there is.
    Image *Best(const QSize &size)
    {
        Image *best = nullptr;
        for (Image &image : FImages) {
            const bool fills =
                image.size.width() >= size.width() && image.size.height() >= size.height();
            const bool bestFills =
                best && best->size.width() >= size.width() && best->size.height() >= size.height();
            const qint64 area = qint64(image.size.width()) * image.size.height();
            const qint64 bestArea = best ? qint64(best->size.width()) * best->size.height() : 0;
            if (!best || (fills && (!bestFills || area < bestArea)) ||
                (!fills && !bestFills && area > bestArea)) {
                best = &image;
            }
        }
        return best;
    }

    QList<Image> FImages;
};

// Puts the application icon back once the window's first paint is over, or
// after IconDeferralLimit if the window has not painted by then: a window
// shown minimised or on another desktop still has its icon in a task bar.
class IconAfterFirstFrame : public QObject
{
public:
    IconAfterFirstFrame(QWidget *window, QIcon whole) : QObject(window), FWhole(std::move(whole))
    {
        window->installEventFilter(this);
        QTimer::singleShot(IconDeferralLimit, this, [this] { Restore(); });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Restore();
        return false;
    }

private:
    void Restore()
    {
        if (FRestored)
            return;
        FRestored = true;
        parent()->removeEventFilter(this);
        // Queued behind the flush of the frame being painted.
        QTimer::singleShot(0, qApp, [whole = FWhole] { QApplication::setWindowIcon(whole); });
        deleteLater();
    }

    QIcon FWhole;
    bool FRestored = false;
};

// An image's size and format from its header. A PNG's are read straight
// from its first chunk: a QImageReader costs more than decoding a small image.
ResourceIconEngine::Image Probe(const QString &path)
{
    QFile file(path);
    // Unbuffered: 24 bytes need no read-ahead buffer.
    if (file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        const QByteArray head = file.read(24);
        if (head.size() == 24 && head.startsWith("\x89PNG\r\n\x1a\n") &&
            head.mid(12, 4) == "IHDR") {
            const auto *bytes = reinterpret_cast<const uchar *>(head.constData());
            const QSize size(int(qFromBigEndian<quint32>(bytes + 16)),
                             int(qFromBigEndian<quint32>(bytes + 20)));
            return {path, size, QByteArrayLiteral("png"), QImage()};
        }
    }
    return {path, QImageReader(path).size(), QByteArray(), QImage()};
}

} // namespace

QIcon MainIcon()
{
    QList<ResourceIconEngine::Image> images;
    const QDir folder(QStringLiteral(":/MAINICON"));
    for (const QString &file : folder.entryList(QDir::Files)) {
        ResourceIconEngine::Image image = Probe(folder.filePath(file));
        if (image.size.isValid())
            images.append(std::move(image));
    }
    if (images.isEmpty())
        return {};
    return QIcon(new ResourceIconEngine(std::move(images)));
}

void DeferIcon(QWidget *window)
{
    // A native window takes the application icon when it is made.
    if (!window->isWindow() || window->testAttribute(Qt::WA_SetWindowIcon))
        return;
    const QIcon whole = QApplication::windowIcon();
    if (whole.isNull())
        return;
    QApplication::setWindowIcon(QIcon());
    new IconAfterFirstFrame(window, whole);
}
