#include "application.h"
#include "forms.h"
#include "vcl/qt/mainicon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QObject>
#include <QTest>
#include <QWidget>
#include <QtEndian>
#include <algorithm>

namespace {

const QList<int> kIconSizes = {256, 48, 32, 24, 16};

QString IconPath(const QString &name)
{
    return QStringLiteral(OVALORA_ICONS_DIR "/") + name;
}

QImage PngImage(int size)
{
    return QImage(IconPath(QStringLiteral("ovalora-%1.png").arg(size)));
}

template <typename T> T ReadLE(const QByteArray &data, qsizetype offset)
{
    return qFromLittleEndian<T>(data.constData() + offset);
}

// One image of a Windows icon file: where its data lies and what the
// directory says about it.
struct IcoEntry
{
    int width = 0;
    int height = 0;
    int bitCount = 0;
    QByteArray data;
};

QList<IcoEntry> ReadIco(const QByteArray &file)
{
    QList<IcoEntry> entries;
    if (file.size() < 6 || ReadLE<quint16>(file, 0) != 0 || ReadLE<quint16>(file, 2) != 1)
        return entries;
    const int count = ReadLE<quint16>(file, 4);
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 6 + 16 * i;
        if (at + 16 > file.size())
            return {};
        IcoEntry entry;
        // A size byte of 0 stands for 256.
        entry.width = quint8(file[at]) ? quint8(file[at]) : 256;
        entry.height = quint8(file[at + 1]) ? quint8(file[at + 1]) : 256;
        entry.bitCount = ReadLE<quint16>(file, at + 6);
        const quint32 length = ReadLE<quint32>(file, at + 8);
        const quint32 offset = ReadLE<quint32>(file, at + 12);
        if (qsizetype(offset) + qsizetype(length) > file.size())
            return {};
        entry.data = file.mid(offset, length);
        entries.append(entry);
    }
    return entries;
}

// The colour image of a 32-bit icon bitmap: a header whose height counts the
// colour rows and the mask rows, then BGRA rows from the bottom up.
QImage BitmapImage(const QByteArray &dib, int size)
{
    if (dib.size() < 40 || ReadLE<quint32>(dib, 0) != 40 || ReadLE<qint32>(dib, 4) != size ||
        ReadLE<qint32>(dib, 8) != 2 * size || ReadLE<quint16>(dib, 14) != 32 ||
        ReadLE<quint32>(dib, 16) != 0 || dib.size() < 40 + 4 * size * size)
        return {};
    QImage image(size, size, QImage::Format_ARGB32);
    for (int row = 0; row < size; ++row) {
        const char *bgra = dib.constData() + 40 + 4 * size * (size - 1 - row);
        for (int x = 0; x < size; ++x, bgra += 4)
            image.setPixel(
                x, row, qRgba(quint8(bgra[2]), quint8(bgra[1]), quint8(bgra[0]), quint8(bgra[3])));
    }
    return image;
}

// Compared premultiplied, as they are drawn: a fully transparent pixel looks
// the same whatever colour it stores, and Qt's pixmaps keep no more than that.
bool SameLook(const QImage &a, const QImage &b)
{
    return a.convertToFormat(QImage::Format_ARGB32_Premultiplied) ==
           b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class IconsTest : public QObject
{
    Q_OBJECT

private slots:
    void pngImagesAreSquareRgbaWithTransparentCorners_data();
    void pngImagesAreSquareRgbaWithTransparentCorners();
    void windowsIconHoldsTheSameFiveImages_data();
    void windowsIconHoldsTheSameFiveImages();
    void applicationIconHasEveryEmbeddedSize();
    void applicationIconFitsSizesItDoesNotHold();
    void deferredIconComesBack_data();
    void deferredIconComesBack();
};

void IconsTest::pngImagesAreSquareRgbaWithTransparentCorners_data()
{
    QTest::addColumn<int>("size");
    for (int size : kIconSizes)
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(size))) << size;
}

void IconsTest::pngImagesAreSquareRgbaWithTransparentCorners()
{
    QFETCH(int, size);
    const QImage image(IconPath(QStringLiteral("ovalora-%1.png").arg(size)));
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.depth(), 32);
    // The rounded tile leaves the corners see-through and the middle solid.
    QVERIFY2(qAlpha(image.pixel(0, 0)) < 16, "corner is not transparent");
    QVERIFY2(qAlpha(image.pixel(size - 1, size - 1)) < 16, "corner is not transparent");
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

void IconsTest::windowsIconHoldsTheSameFiveImages_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("png");
    QTest::newRow("256 px, PNG-compressed") << 0 << 256 << true;
    QTest::newRow("48 px, 32-bit bitmap") << 1 << 48 << false;
    QTest::newRow("32 px, 32-bit bitmap") << 2 << 32 << false;
    QTest::newRow("24 px, 32-bit bitmap") << 3 << 24 << false;
    QTest::newRow("16 px, 32-bit bitmap") << 4 << 16 << false;
}

void IconsTest::windowsIconHoldsTheSameFiveImages()
{
    QFETCH(int, index);
    QFETCH(int, size);
    QFETCH(bool, png);

    QFile file(IconPath(QStringLiteral("ovalora.ico")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<IcoEntry> entries = ReadIco(file.readAll());
    QCOMPARE(entries.size(), kIconSizes.size());
    const IcoEntry &entry = entries.at(index);
    QCOMPARE(entry.width, size);
    QCOMPARE(entry.height, size);
    QCOMPARE(entry.bitCount, 32);

    QCOMPARE(entry.data.startsWith("\x89PNG\r\n\x1a\n"), png);
    const QImage image = png ? QImage::fromData(entry.data, "PNG") : BitmapImage(entry.data, size);
    QVERIFY2(!image.isNull(), "image data is not what the directory says");
    // A stale icon file shows here: regenerate it with render-icons.sh.
    QVERIFY(SameLook(image, PngImage(size)));
}

void IconsTest::applicationIconHasEveryEmbeddedSize()
{
    ApplicationScope framework("resources_icons", u"org.ovalora.Test", u"Test");
    const QIcon icon = QApplication::windowIcon();

    QList<int> sizes;
    for (const QSize &size : icon.availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sizes.append(size.width());
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<int>({16, 24, 32, 48, 256}));

    // Each size is drawn from its own image, not scaled from another.
    for (int size : kIconSizes) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        QVERIFY2(SameLook(shown, PngImage(size)), qPrintable(QString::number(size)));
    }
}

void IconsTest::applicationIconFitsSizesItDoesNotHold()
{
    ApplicationScope framework("resources_icons", u"org.ovalora.Test", u"Test");
    const QIcon icon = QApplication::windowIcon();

    // Scaled down from the next larger image; never scaled up past the
    // largest.
    const struct
    {
        int asked, shown, from;
    } cases[] = {{8, 8, 16}, {20, 20, 24}, {40, 40, 48}, {100, 100, 256}, {512, 256, 256}};
    for (const auto &c : cases) {
        const QString row = QString::number(c.asked);
        const QSize asked(c.asked, c.asked);
        QCOMPARE(icon.actualSize(asked), QSize(c.shown, c.shown));
        const QImage shown = icon.pixmap(asked).toImage();
        QVERIFY2(shown.size() == QSize(c.shown, c.shown), qPrintable(row));
        const QImage expected = PngImage(c.from).scaled(c.shown, c.shown, Qt::KeepAspectRatio,
                                                        Qt::SmoothTransformation);
        QVERIFY2(SameLook(shown, expected), qPrintable(row));
    }

    // A disabled icon looks disabled, as the style draws it.
    const QImage normal = icon.pixmap(QSize(32, 32)).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    QCOMPARE(disabled.size(), normal.size());
    QVERIFY(!SameLook(disabled, normal));
}

void IconsTest::deferredIconComesBack_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("withinMs");
    // After the first frame; and, for a window that does not paint (shown
    // minimised, or on another desktop), within a second or so.
    QTest::newRow("after the first frame") << true << 500;
    QTest::newRow("without a frame") << false << 2000;
}

void IconsTest::deferredIconComesBack()
{
    QFETCH(bool, shown);
    QFETCH(int, withinMs);
    ApplicationScope framework("resources_icons", u"org.ovalora.Test", u"Test");
    const QList<QSize> every = QApplication::windowIcon().availableSizes();
    QWidget window;
    DeferIcon(&window);
    QVERIFY(QApplication::windowIcon().isNull());
    if (shown) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::windowIcon().availableSizes(), every, withinMs);
    QCOMPARE(window.windowIcon().availableSizes(), every);
}

QTEST_APPLESS_MAIN(IconsTest)
#include "tst_icons.moc"
