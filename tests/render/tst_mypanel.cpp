// The shape panel's pixels, rendered off screen and checked against the
// geometry: ellipse centre (135, 85), semi-axes 115 and 65, a 13-px outline
// centred on the curve, a 1-px frame on x = 20, x = 250, y = 20, y = 150.
// Every pixel is held to shapegeometry.h; the named points below say what
// each part of the picture is.

#include "forms.h"
#include "gdipobj.h"
#include "mypanel.h"
#include "shapepicture.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/peer.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QSet>
#include <QTest>
#include <optional>

namespace {

using ColorLiterals::Argb;
using ShapeGeometry::FrameColor;
using ShapeGeometry::InteriorColor;
using ShapeGeometry::OutlineColor;

// The fill must differ from the other five colours of the picture: the tests tell filled pixels by
// comparing with it.
constexpr ARGB Green = Argb(0x00, 0xFF, 0x00);
// A scheme whose bevel colours differ from white, so the bevel shows.
const QColor Highlight(0xF0, 0xE0, 0xD0);
const QColor Shadow(0x40, 0x40, 0x80);

using ShapeGeometry::PanelColors;
using ShapeGeometry::Region;
// The colours every panel here is expected to show; initTestCase puts the two bevel colours into
// the palette to match.
const PanelColors Colors{Green, Highlight.rgb(), Shadow.rgb()};

// Works on a copy, so the shared Colors stay as they are when a caller asks for another fill.
QRgb ExpectedColor(Region region, ARGB fill)
{
    PanelColors colors = Colors;
    colors.fill = fill;
    return ShapeGeometry::ColorOf(region, colors);
}

// The panel as the main window sets it up, on a bare form of its own.
class Panel
{
public:
    explicit Panel(QSize size)
    {
        // The form is passed as owner as well as set as parent, and Panel itself never deletes the
        // pointer.
        FPanel = new TMyPanel(&FForm);
        FPanel->SetParent(&FForm);
        FPanel->SetBounds(0, 0, size.width(), size.height());
        FPanel->SetColor(clWhite);
        FPanel->SetParentBackground(false);
        FPanel->SetDoubleBuffered(true);
        // A plain field: writing it triggers nothing, and the colour shows when the panel is next
        // painted.
        FPanel->FBrushColor = Green;
    }

    // Paints from scratch into a new image on each call, so two results can be compared without
    // one paint showing through the other.
    QImage Render() const
    {
        QImage image(WidgetOf(FPanel)->size(), QImage::Format_ARGB32_Premultiplied);
        // Anything the paint leaves out shows in magenta.
        image.fill(Qt::magenta);
        // QWidget::render paints into the image without the window being shown on a screen.
        WidgetOf(FPanel)->render(&image);
        return image;
    }

    TForm FForm{nullptr};
    TMyPanel *FPanel;
};

} // namespace

Q_DECLARE_METATYPE(Region)

class tst_MyPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void pixels_data();
    void pixels();
    void everyPixelFollowsTheGeometry_data();
    void everyPixelFollowsTheGeometry();
    void onlyShapeAndPanelColors_data();
    void onlyShapeAndPanelColors();

    void repaintIsIdentical();
    void newFillShowsAtTheNextPaint_data();
    void newFillShowsAtTheNextPaint();

    void paintsReleaseTheirObjects();
    void paintWhileGdiplusIsDown();

private:
    // Kept by the test object so that the library stays up from one test to the next. An optional,
    // because paintWhileGdiplusIsDown has to stop and restart it.
    std::optional<GdiplusScope> FGdiplus;
};

// Runs once before the other tests. The palette has to be in place before any panel is painted, or
// the bevels would come out in the desktop's own colours.
void tst_MyPanel::initTestCase()
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Light, Highlight);
    palette.setColor(QPalette::Dark, Shadow);
    QApplication::setPalette(palette);
    // Confirms that the palette's Light and Dark arrive as the two button colours; if not, the run
    // stops here and not at a puzzling bevel pixel.
    QCOMPARE(ColorToQColor(clBtnHighlight), Highlight);
    QCOMPARE(ColorToQColor(clBtnShadow), Shadow);
    FGdiplus.emplace();
}

// Each row names a panel size, a point and the region that must win there. Where regions overlap,
// the later drawn one does: fill over bevel, band over fill, frame over band.
void tst_MyPanel::pixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<Region>("region");

    // The band reaches 6.5 px to either side of the curve. At the top the curve is at y = 20 and
    // the band covers 13.5 to 26.5, so 16 and 24 are band and 31 is fill.
    const QSize initial(324, 222);
    QTest::newRow("centre is filled") << initial << QPoint(135, 85) << Region::Fill;
    QTest::newRow("fill just inside the band at the top")
        << initial << QPoint(135, 31) << Region::Fill;
    QTest::newRow("fill just inside the band at the left")
        << initial << QPoint(31, 85) << Region::Fill;
    QTest::newRow("band outside the curve at the top")
        << initial << QPoint(135, 16) << Region::Band;
    QTest::newRow("band inside the curve at the top") << initial << QPoint(135, 24) << Region::Band;
    QTest::newRow("band inside the curve at the bottom")
        << initial << QPoint(135, 146) << Region::Band;
    QTest::newRow("band outside the curve at the bottom")
        << initial << QPoint(135, 154) << Region::Band;
    QTest::newRow("band outside the curve at the left")
        << initial << QPoint(16, 85) << Region::Band;
    QTest::newRow("band inside the curve at the left") << initial << QPoint(24, 85) << Region::Band;
    // The curve's right end is at x = 250, so the band covers 243.5 to 256.5 and the points 246
    // and 254 fall on either side of the frame.
    QTest::newRow("band inside the curve at the right")
        << initial << QPoint(246, 85) << Region::Band;
    QTest::newRow("band outside the curve at the right")
        << initial << QPoint(254, 85) << Region::Band;
    QTest::newRow("frame over the band at the top") << initial << QPoint(135, 20) << Region::Frame;
    QTest::newRow("frame over the band at the bottom")
        << initial << QPoint(135, 150) << Region::Frame;
    QTest::newRow("frame over the band at the left") << initial << QPoint(20, 85) << Region::Frame;
    QTest::newRow("frame over the band at the right")
        << initial << QPoint(250, 85) << Region::Frame;
    QTest::newRow("frame top-left corner") << initial << QPoint(20, 20) << Region::Frame;
    QTest::newRow("frame bottom-right corner") << initial << QPoint(250, 150) << Region::Frame;
    // At x = 40 the curve has already dropped well below y = 20, so the line is seen here against
    // the panel's white.
    QTest::newRow("frame top line clear of the band") << initial << QPoint(40, 20) << Region::Frame;
    QTest::newRow("frame right line clear of the band")
        << initial << QPoint(250, 130) << Region::Frame;
    QTest::newRow("white between frame and curve") << initial << QPoint(24, 24) << Region::Interior;
    QTest::newRow("white right of the band") << initial << QPoint(270, 85) << Region::Interior;
    QTest::newRow("white below the band") << initial << QPoint(135, 170) << Region::Interior;
    QTest::newRow("white far from the shape") << initial << QPoint(310, 200) << Region::Interior;
    // The bevel is one pixel wide: (0, 0) belongs to it and (1, 1) no longer does.
    QTest::newRow("white just inside the bevel") << initial << QPoint(1, 1) << Region::Interior;
    QTest::newRow("left bevel") << initial << QPoint(0, 85) << Region::BevelLight;
    QTest::newRow("top bevel") << initial << QPoint(135, 0) << Region::BevelLight;
    QTest::newRow("top-left corner of the bevel") << initial << QPoint(0, 0) << Region::BevelLight;
    // The last column is the width less one, 324 - 1 = 323, and the last row likewise 222 - 1 =
    // 221.
    QTest::newRow("right bevel") << initial << QPoint(323, 85) << Region::BevelDark;
    QTest::newRow("bottom bevel") << initial << QPoint(135, 221) << Region::BevelDark;
    QTest::newRow("bottom-right corner of the bevel")
        << initial << QPoint(323, 221) << Region::BevelDark;

    // Smaller than the shape: cut off, and the shape covers the bevel.
    const QSize small(200, 100);
    // (199, 85) is 64 px right of the centre, well inside the semi-axis of 115, so the fill runs
    // over the panel's last column.
    QTest::newRow("narrow panel: fill covers the right bevel")
        << small << QPoint(199, 85) << Region::Fill;
    QTest::newRow("low panel: fill covers the bottom bevel")
        << small << QPoint(135, 99) << Region::Fill;
    // The shape starts at x = 13.5 and y = 13.5, so the left and top bevels stay clear of it at
    // any panel size.
    QTest::newRow("small panel: left bevel stays") << small << QPoint(0, 50) << Region::BevelLight;
    QTest::newRow("small panel: top bevel stays") << small << QPoint(100, 0) << Region::BevelLight;
    // One pixel too small for the right and bottom frame lines: the last column is 249 and the
    // last row 149, while those lines are at 250 and 150. The band, starting 6.5 px further in,
    // still reaches the edge.
    const QSize justShort(250, 150);
    QTest::newRow("band covers the right bevel") << justShort << QPoint(249, 85) << Region::Band;
    QTest::newRow("band covers the bottom bevel") << justShort << QPoint(135, 149) << Region::Band;
    QTest::newRow("right bevel where the shape does not reach")
        << justShort << QPoint(249, 5) << Region::BevelDark;
    QTest::newRow("bottom bevel where the shape does not reach")
        << justShort << QPoint(5, 149) << Region::BevelDark;

    // Larger: the shape stays at the top left, the rest is white.
    const QSize large(500, 400);
    QTest::newRow("large panel: centre filled") << large << QPoint(135, 85) << Region::Fill;
    QTest::newRow("large panel: band at the right") << large << QPoint(254, 85) << Region::Band;
    QTest::newRow("large panel: frame at the bottom") << large << QPoint(135, 150) << Region::Frame;
    QTest::newRow("large panel: white beyond the shape")
        << large << QPoint(400, 300) << Region::Interior;
    // This column was the bevel of the 324-px panel. Here it must be plain white, which shows that
    // the bevel follows the panel's size.
    QTest::newRow("large panel: white at the small panel's edge")
        << large << QPoint(323, 85) << Region::Interior;
    QTest::newRow("large panel: right bevel at its edge")
        << large << QPoint(499, 200) << Region::BevelDark;
    QTest::newRow("large panel: bottom bevel at its edge")
        << large << QPoint(250, 399) << Region::BevelDark;
}

void tst_MyPanel::pixels()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, point);
    QFETCH(Region, region);

    const Panel panel(size);
    const QImage image = panel.Render();
    QCOMPARE(image.size(), size);
    // QColor drops the alpha of a QRgb, so this compares red, green and blue only, and a mismatch
    // is printed as colours.
    QCOMPARE(QColor(image.pixel(point)), QColor(ExpectedColor(region, Green)));
}

void tst_MyPanel::everyPixelFollowsTheGeometry_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("initial panel") << QSize(324, 222);
    QTest::newRow("panel smaller than the shape") << QSize(200, 100);
    QTest::newRow("panel just short of the frame") << QSize(250, 150);
    QTest::newRow("panel larger than the shape") << QSize(500, 400);
}

void tst_MyPanel::everyPixelFollowsTheGeometry()
{
    QFETCH(QSize, size);
    // Goes over the whole image and not just named points. The list holds the pixels that do not
    // fit, so an empty one passes and Summary shortens a long one for the message.
    const QStringList wrong = PixelsOffTheGeometry(Panel(size).Render(), Colors);
    QVERIFY2(wrong.isEmpty(), qPrintable(Summary(wrong)));
}

void tst_MyPanel::onlyShapeAndPanelColors_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("initial panel") << QSize(324, 222);
    // Even here all six colours remain: the right column shows the dark bevel above the frame line
    // at y = 20, since the curve at x = 199 is only at about y = 31.
    QTest::newRow("panel smaller than the shape") << QSize(200, 100);
    QTest::newRow("panel larger than the shape") << QSize(500, 400);
}

void tst_MyPanel::onlyShapeAndPanelColors()
{
    QFETCH(QSize, size);
    const QImage image = Panel(size).Render();
    // No antialiasing: no blended edge pixels, and every pixel painted.
    QSet<QRgb> colors;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            colors.insert(image.pixel(x, y));
    }
    // Magenta is not in the set, so a single pixel the paint left out fails the test, as does a
    // listed colour that never appears.
    const QSet<QRgb> expected{Green,         OutlineColor,    FrameColor,
                              InteriorColor, Highlight.rgb(), Shadow.rgb()};
    QCOMPARE(colors, expected);
}

void tst_MyPanel::repaintIsIdentical()
{
    // The pen turns black and thin for the frame; the next paint's outline
    // is sky blue and 13 px again.
    const Panel panel(QSize(324, 222));
    const QImage first = panel.Render();
    // The second paint would show a pen left black and thin by the first; the third would show a
    // change that builds up from paint to paint.
    QCOMPARE(panel.Render(), first);
    QCOMPARE(panel.Render(), first);
}

void tst_MyPanel::newFillShowsAtTheNextPaint_data()
{
    QTest::addColumn<ARGB>("fill");
    QTest::newRow("red") << Argb(0xFF, 0x00, 0x00);
    QTest::newRow("blue") << Argb(0x00, 0x00, 0xFF);
    // This row and the next use a colour already in the picture, so the new fill cannot be told by
    // its colour alone. The test therefore goes by where the old green was.
    QTest::newRow("black like the frame") << FrameColor;
    QTest::newRow("white like the background") << InteriorColor;
}

void tst_MyPanel::newFillShowsAtTheNextPaint()
{
    QFETCH(ARGB, fill);
    Panel panel(QSize(324, 222));
    const QImage before = panel.Render();
    panel.FPanel->FBrushColor = fill;
    const QImage after = panel.Render();

    // Exactly the pixels that showed the old fill show the new one.
    int changed = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            // Green pixels must take the new colour and all others must keep theirs. With a red
            // fill, (135, 85) goes from green to red while (135, 20) stays black.
            const QRgb expected = before.pixel(x, y) == Green ? fill : before.pixel(x, y);
            if (after.pixel(x, y) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3, expected %4")
                                     .arg(x)
                                     .arg(y)
                                     .arg(after.pixel(x, y), 8, 16)
                                     .arg(expected, 8, 16)));
            // The comparison counts as 0 or 1, so this adds up the pixels that showed the old
            // fill.
            changed += before.pixel(x, y) == Green;
        }
    }
    // As many as the geometry leaves inside the band, give or take the
    // pixels on its inner edge.
    int least = 0, most = 0;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            const auto e = ShapeGeometry::PanelPixel(before.width(), before.height(), x, y);
            // Counts only pixels for which the geometry allows nothing but fill, which gives the
            // lower bound.
            least += e.region == Region::Fill && e.alternative == Region::Fill;
            // Also counts pixels on the band's inner edge, where fill is one of two accepted
            // regions, which gives the upper bound.
            most += e.Accepts(Region::Fill);
        }
    }
    // Guards against a hollow pass: had the first picture held no green at all, the loop above
    // would have found nothing to object to.
    QVERIFY2(changed >= least && changed <= most,
             qPrintable(QStringLiteral("%1 not in %2..%3").arg(changed).arg(least).arg(most)));
}

void tst_MyPanel::paintsReleaseTheirObjects()
{
    // The counter runs on across tests, so it is compared with its value at the start and not with
    // zero.
    const int refused = GdiplusDiagnostics::RefusedCallCount();
    const Panel panel(QSize(324, 222));
    for (int i = 0; i < 3; ++i) {
        panel.Render();
        // Checked after each paint, so an object left by the first is not hidden by a later one.
        QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    }
    QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused);
}

void tst_MyPanel::paintWhileGdiplusIsDown()
{
    const Panel panel(QSize(324, 222));
    // The panel was built while the library was up; only the paint itself meets it down.
    FGdiplus.reset();
    const int refused = GdiplusDiagnostics::RefusedCallCount();
    const QImage image = panel.Render();
    // Restarted before any check, because a failing QVERIFY or QCOMPARE returns at once and would
    // leave the library down for whatever runs next.
    FGdiplus.emplace();

    // Every call of the paint is refused and says so; the framework's
    // background is still there, the shape is not, and nothing is left over.
    QVERIFY(GdiplusDiagnostics::RefusedCallCount() > refused);
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    // The centre would be green had the fill been drawn; the white here is the panel's own
    // background colour.
    QCOMPARE(QColor(image.pixel(135, 85)), QColor(InteriorColor));
    // The left bevel does not come from the refused calls, so it has to appear even with the
    // library down.
    QCOMPARE(QColor(image.pixel(0, 85)), Highlight);
}

QTEST_MAIN(tst_MyPanel)
#include "tst_mypanel.moc"
