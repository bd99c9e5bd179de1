// The wrapper classes: the status each keeps, the objects each owns, and a
// drawing surface that starts from the library's defaults.

#include "gdipobj.h"
#include "shapegeometry.h"

#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTest>
#include <memory>
#include <optional>

namespace {

using PainterSetup = void (*)(QPainter &);

// What a row of lastStatus does. Data rows can only carry values, so the switch in the test turns
// each one into the real construction or call.
enum class Call
{
    Pen,
    Brush,
    Graphics,
    GraphicsOnNoDevice,
    FillWithNoBrush,
    OutlineWithNoPen
};

using ColorLiterals::Argb;
using ShapeGeometry::FrameColor;
using ShapeGeometry::OutlineColor;

constexpr ARGB Fill = Argb(0x00, 0xFF, 0x00);
// ARGB and QRgb both hold a colour as 0xAARRGGBB, so the constants pass between the two without
// conversion.
constexpr QRgb Background = ShapeGeometry::InteriorColor;

// What the panel draws, on a surface of 64 x 40.
QImage DrawShape(PainterSetup setup)
{
    QImage image(64, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Background);
    QPainter painter(&image);
    // Runs before the surface exists, so TGPGraphics meets a painter that already carries foreign
    // settings.
    setup(painter);
    {
        // The inner block ends the wrappers before the painter they draw through.
        TGPPen pen(OutlineColor, 5.0f, UnitWorld);
        TGPSolidBrush brush(Fill);
        TGPGraphics graphics(&painter);
        // Spans x 8 to 55 and y 6 to 33. With half of the 5-px pen outside the curve the shape
        // reaches 5.5 to 57.5 and 3.5 to 35.5, so it fits on the 64 x 40 image with background all
        // round.
        const TGPRect rect = MakeRect(8, 6, 47, 27);
        graphics.FillEllipse(&brush, rect);
        graphics.DrawEllipse(&pen, rect);
        pen.SetColor(FrameColor);
        pen.SetWidth(1.0f);
        graphics.DrawRectangle(&pen, rect);
    }
    return image;
}

// A snapshot of the painter settings that the setups change, to be compared before and after a
// surface has used the painter. A setup that touches another setting needs a field here too.
struct PainterState
{
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition;
    QPen pen;
    QBrush brush;

    explicit PainterState(const QPainter &p)
        : hints(p.renderHints()), composition(p.compositionMode()), pen(p.pen()), brush(p.brush())
    {}
    // Compares member by member, so a field added above is covered without further code.
    bool operator==(const PainterState &) const = default;
};

} // namespace

// Lets the types travel through QTest's data columns. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(PainterSetup)
Q_DECLARE_METATYPE(Call)

class tst_GdipObj : public QObject
{
    Q_OBJECT

private slots:
    void scopeRunsTheLibrary();

    void lastStatus_data();
    void lastStatus();
    void lastStatusFollowsTheLastCall();
    void wrappersReleaseTheirObjects();

    void drawsWithTheLibraryDefaults_data();
    void drawsWithTheLibraryDefaults();
};

// The first check also shows that nothing has started the library before the scope does.
void tst_GdipObj::scopeRunsTheLibrary()
{
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    {
        GdiplusScope scope;
        QVERIFY(GdiplusDiagnostics::IsRunning());
    }
    QVERIFY(!GdiplusDiagnostics::IsRunning());
}

void tst_GdipObj::lastStatus_data()
{
    QTest::addColumn<bool>("running");
    QTest::addColumn<Call>("call");
    QTest::addColumn<GpStatus>("status");

    QTest::newRow("pen while running") << true << Call::Pen << Ok;
    QTest::newRow("brush while running") << true << Call::Brush << Ok;
    QTest::newRow("graphics while running") << true << Call::Graphics << Ok;
    QTest::newRow("graphics on no device") << true << Call::GraphicsOnNoDevice << InvalidParameter;
    QTest::newRow("fill with no brush") << true << Call::FillWithNoBrush << InvalidParameter;
    QTest::newRow("outline with no pen") << true << Call::OutlineWithNoPen << InvalidParameter;
    // The same calls as the first three rows, so only the library's state accounts for the other
    // status.
    QTest::newRow("pen while down") << false << Call::Pen << GdiplusNotInitialized;
    QTest::newRow("brush while down") << false << Call::Brush << GdiplusNotInitialized;
    QTest::newRow("graphics while down") << false << Call::Graphics << GdiplusNotInitialized;
}

void tst_GdipObj::lastStatus()
{
    QFETCH(bool, running);
    QFETCH(Call, call);
    QFETCH(GpStatus, status);

    // Filled only for the rows that want the library up. Declared first, so it shuts down after
    // the painter and image are gone.
    std::optional<GdiplusScope> scope;
    if (running)
        scope.emplace();
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    switch (call) {
    case Call::Pen:
        // The wrapper is a temporary that ends with the comparison, so it is already released when
        // the live objects are counted at the end.
        QCOMPARE(TGPPen(OutlineColor, 13.0f).GetLastStatus(), status);
        break;
    case Call::Brush:
        QCOMPARE(TGPSolidBrush(Fill).GetLastStatus(), status);
        break;
    case Call::Graphics:
        QCOMPARE(TGPGraphics(&painter).GetLastStatus(), status);
        break;
    case Call::GraphicsOnNoDevice:
        QCOMPARE(TGPGraphics(nullptr).GetLastStatus(), status);
        break;
    case Call::FillWithNoBrush: {
        TGPGraphics graphics(&painter);
        // The failure has to be both returned by the call and kept by the wrapper.
        QCOMPARE(graphics.FillEllipse(nullptr, MakeRect(0, 0, 4, 4)), status);
        QCOMPARE(graphics.GetLastStatus(), status);
        break;
    }
    case Call::OutlineWithNoPen: {
        TGPGraphics graphics(&painter);
        QCOMPARE(graphics.DrawEllipse(nullptr, MakeRect(0, 0, 4, 4)), status);
        QCOMPARE(graphics.GetLastStatus(), status);
        break;
    }
    }
    // Holds for every row: successful wrappers have ended with their case, and failed ones must
    // not have left an object counted.
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

void tst_GdipObj::lastStatusFollowsTheLastCall()
{
    GdiplusScope scope;
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    TGPGraphics graphics(&painter);
    TGPPen pen(OutlineColor);
    // Sets an error first, so that the Ok afterwards proves a later success replaces it and the
    // status does not stick.
    QCOMPARE(graphics.DrawRectangle(nullptr, MakeRect(0, 0, 4, 4)), InvalidParameter);
    QCOMPARE(graphics.DrawRectangle(&pen, MakeRect(0, 0, 4, 4)), Ok);
    QCOMPARE(graphics.GetLastStatus(), Ok);
}

void tst_GdipObj::wrappersReleaseTheirObjects()
{
    GdiplusScope scope;
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    {
        TGPPen pen(OutlineColor);
        TGPSolidBrush brush(Fill);
        TGPGraphics graphics(&painter);
        QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
        // A brush owned through its base class is released all the same.
        std::unique_ptr<TGPBrush> base = std::make_unique<TGPSolidBrush>(Fill);
        // The fourth is the brush held as TGPBrush. The zero after the block shows that deleting
        // it through the base reaches its release.
        QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 4);
    }
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

void tst_GdipObj::drawsWithTheLibraryDefaults_data()
{
    QTest::addColumn<PainterSetup>("setup");

    QTest::newRow("antialiasing on")
        << PainterSetup([](QPainter &p) { p.setRenderHint(QPainter::Antialiasing); });
    QTest::newRow("every hint on") << PainterSetup([](QPainter &p) {
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform |
                         QPainter::TextAntialiasing);
    });
    // Xor of two opaque colours gives a transparent pixel, so the shape would punch holes in the
    // background if this mode stayed in force.
    QTest::newRow("composition replaces the destination's alpha")
        << PainterSetup([](QPainter &p) { p.setCompositionMode(QPainter::CompositionMode_Xor); });
    // Neither red nor blue belongs to the reference picture, so a pen or brush taken over from the
    // painter would change pixels.
    QTest::newRow("a thick red pen and a blue brush set") << PainterSetup([](QPainter &p) {
        p.setPen(QPen(Qt::red, 9));
        p.setBrush(Qt::blue);
    });
}

void tst_GdipObj::drawsWithTheLibraryDefaults()
{
    QFETCH(PainterSetup, setup);
    GdiplusScope scope;

    // An empty setup leaves the painter as Qt makes it; the other setups are measured against this
    // picture.
    const QImage reference = DrawShape([](QPainter &) {});
    // Aliased: nothing but the shape's own colours, no blended edge pixels.
    QSet<QRgb> colors;
    for (int y = 0; y < reference.height(); ++y) {
        for (int x = 0; x < reference.width(); ++x)
            colors.insert(reference.pixel(x, y));
    }
    // Equality of the sets works both ways: no colour may be added, and each of the four has to
    // appear.
    QCOMPARE(colors, (QSet<QRgb>{Background, Fill, OutlineColor, FrameColor}));

    // Whatever the painter was set to beforehand, the picture has to match the reference pixel for
    // pixel.
    QCOMPARE(DrawShape(setup), reference);

    // The painter gets back what it had once the surface is gone.
    QImage image(8, 8, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    setup(painter);
    // Taken after the setup and before the surface, so it records the foreign settings and not
    // Qt's defaults.
    const PainterState before(painter);
    {
        TGPGraphics graphics(&painter);
        TGPPen pen(OutlineColor, 3.0f);
        TGPSolidBrush brush(Fill);
        graphics.FillEllipse(&brush, MakeRect(0, 0, 8, 8));
        graphics.DrawEllipse(&pen, MakeRect(0, 0, 8, 8));
    }
    // Checked after the block, since the settings need only be back once TGPGraphics is destroyed.
    QVERIFY(PainterState(painter) == before);
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

QTEST_MAIN(tst_GdipObj)
#include "tst_gdipobj.moc"
