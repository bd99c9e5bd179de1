// The flat interface: statuses, outputs and the objects it keeps.

#include "gdipapi.h"
#include "shapegeometry.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Any colour will do where the colour is not the point.
constexpr ARGB Black = ColorLiterals::Argb(0x00, 0x00, 0x00);

// Handles made while the library runs, for calls that need them.
struct Handles
{
    // Points at the test's own FPainter and is not owned here; the three below are library objects
    // that have to be deleted through the flat interface.
    QPainter *painter = nullptr;
    GpGraphics *graphics = nullptr;
    GpPen *pen = nullptr;
    GpBrush *brush = nullptr;
    // What a creating call left in its output variable.
    void *out = nullptr;
};

using Call = GpStatus (*)(Handles &);

// Runs a creating call on an output variable that holds garbage, as a
// caller's uninitialised variable would, and keeps what the call left there.
template <typename T, typename Create> GpStatus create(Handles &h, Create &&call)
{
    // Not null on purpose: a failing call that leaves its output alone is then caught when the
    // test compares out with nullptr.
    T *object = reinterpret_cast<T *>(std::uintptr_t{0x10});
    const GpStatus status = call(&object);
    h.out = object;
    return status;
}

} // namespace

// Lets Qt Test store a Call in a data column and fetch it again. The rows wrap each lambda in
// Call(...) so that the streamed value has exactly this type.
Q_DECLARE_METATYPE(Call)

class tst_GdipApi : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs init before and cleanup after each test function, and for each data row of
    // those that have a _data slot.
    void init();
    void cleanup();

    void startup_data();
    void startup();
    void shutdownEndsTheLibrary();

    void invalidParameters_data();
    void invalidParameters();

    void callsWhileDown_data();
    void callsWhileDown();

    void objectsAreCountedUntilDeleted();
    void objectsDeletedAfterShutdownAreReleased();

private:
    void MakeHandles();
    void FreeHandles();

    // Declared before FPainter, so it is destroyed after it and a painter never outlives the image
    // it paints on.
    QImage FImage{16, 16, QImage::Format_ARGB32_Premultiplied};
    QPainter FPainter;
    Handles FHandles;
    // Zero when the test has no startup left to end; tests that shut the library down themselves
    // set it back to 0 for cleanup.
    ULONG_PTR FToken = 0;
};

// Checks first that the test before left the library down and no object alive, then starts it, so
// each test begins with a running library.
void tst_GdipApi::init()
{
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    const GdiplusStartupInput input;
    QCOMPARE(GdiplusStartup(&FToken, &input, nullptr), Ok);
}

// Handles go before the shutdown, so that their deletion normally meets a running library. The
// count of 0 at the end is what catches an object a test has leaked.
void tst_GdipApi::cleanup()
{
    FreeHandles();
    GdiplusShutdown(FToken);
    FToken = 0;
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

// Makes three counted objects, graphics, pen and brush, which is where the 3 in the tests comes
// from. A check that fails here returns only from this helper; handles not yet made stay null and
// FreeHandles passes over them.
void tst_GdipApi::MakeHandles()
{
    // A new QImage has undefined pixels, so it needs a known content before the tests compare it.
    FImage.fill(Qt::white);
    // The painter must be painting before the graphics is made, since one that is not is refused
    // with InvalidParameter.
    QVERIFY(FPainter.begin(&FImage));
    FHandles.painter = &FPainter;
    QCOMPARE(GdipCreateFromHDC(&FPainter, &FHandles.graphics), Ok);
    QCOMPARE(GdipCreatePen1(ShapeGeometry::OutlineColor, 13.0f, UnitWorld, &FHandles.pen), Ok);
    QCOMPARE(GdipCreateSolidFill(ColorLiterals::Argb(0x00, 0xFF, 0x00), &FHandles.brush), Ok);
}

// Can be called twice: tests call it before comparing the image and cleanup calls it again. Null
// handles are skipped, so a test that deletes one itself must set it to null, or it would be
// deleted a second time here.
void tst_GdipApi::FreeHandles()
{
    if (FHandles.pen)
        GdipDeletePen(FHandles.pen);
    if (FHandles.brush)
        GdipDeleteBrush(FHandles.brush);
    // The graphics was made on the painter, so it is deleted while the painter is still active.
    if (FHandles.graphics)
        GdipDeleteGraphics(FHandles.graphics);
    if (FPainter.isActive())
        FPainter.end();
    FHandles = Handles{};
}

void tst_GdipApi::startup_data()
{
    // Qt Test matches column types exactly, which is why the rows stream 1u and not 1. The two
    // flags choose between a real pointer and null.
    QTest::addColumn<std::uint32_t>("version");
    QTest::addColumn<bool>("withToken");
    QTest::addColumn<bool>("withInput");
    QTest::addColumn<GpStatus>("status");

    QTest::newRow("version 1 starts") << 1u << true << true << Ok;
    QTest::newRow("version 0 is unsupported") << 0u << true << true << UnsupportedGdiplusVersion;
    QTest::newRow("version 2 is unsupported") << 2u << true << true << UnsupportedGdiplusVersion;
    QTest::newRow("no token") << 1u << false << true << InvalidParameter;
    QTest::newRow("no input") << 1u << true << false << InvalidParameter;
}

void tst_GdipApi::startup()
{
    QFETCH(std::uint32_t, version);
    QFETCH(bool, withToken);
    QFETCH(bool, withInput);
    QFETCH(GpStatus, status);

    // Each row starts from a library that is down.
    GdiplusShutdown(FToken);
    // init has already started the library; left running, it would make IsRunning true even in the
    // rows whose startup must be refused.
    QVERIFY(!GdiplusDiagnostics::IsRunning());

    GdiplusStartupInput input;
    input.GdiplusVersion = version;
    // Starts at 0 so that the checks below can tell a token that was written from none: success
    // must change it, a refusal must not leave a value in it.
    ULONG_PTR second = 0;
    QCOMPARE(GdiplusStartup(withToken ? &second : nullptr, withInput ? &input : nullptr, nullptr),
             status);
    QCOMPARE(GdiplusDiagnostics::IsRunning(), status == Ok);
    if (status == Ok)
        QVERIFY(second != 0);
    else
        QCOMPARE(second, ULONG_PTR{0});
    // Hands the new token to cleanup, which ends this startup; after a refusal it is 0.
    FToken = second;
}

void tst_GdipApi::shutdownEndsTheLibrary()
{
    QVERIFY(FToken != 0);
    GdiplusShutdown(FToken);
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    GpPen *pen = nullptr;
    // The arguments are valid, so being down is the only reason left for the refusal.
    QCOMPARE(GdipCreatePen1(Black, 1.0f, UnitWorld, &pen), GdiplusNotInitialized);
    FToken = 0;
}

// The rows hold functions rather than results because Qt Test runs this before init and
// MakeHandles: the handles exist only once the test passes them in. Each row spoils one argument
// and keeps the others valid, so the status can be put down to that one.
void tst_GdipApi::invalidParameters_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("graphics from no device") << Call([](Handles &h) {
        return create<GpGraphics>(h, [](GpGraphics **g) { return GdipCreateFromHDC(nullptr, g); });
    });
    // The painter itself is valid but begin was never called on it, so a test for null alone would
    // let it through.
    QTest::newRow("graphics from a painter that is not painting") << Call([](Handles &h) {
        QPainter idle;
        return create<GpGraphics>(h, [&](GpGraphics **g) { return GdipCreateFromHDC(&idle, g); });
    });
    QTest::newRow("graphics with no output")
        << Call([](Handles &h) { return GdipCreateFromHDC(h.painter, nullptr); });
    QTest::newRow("pen with no output")
        << Call([](Handles &) { return GdipCreatePen1(Black, 1.0f, UnitWorld, nullptr); });
    QTest::newRow("brush with no output")
        << Call([](Handles &) { return GdipCreateSolidFill(Black, nullptr); });
    QTest::newRow("colour of no pen")
        << Call([](Handles &) { return GdipSetPenColor(nullptr, Black); });
    QTest::newRow("width of no pen")
        << Call([](Handles &) { return GdipSetPenWidth(nullptr, 1.0f); });
    QTest::newRow("fill on no graphics")
        << Call([](Handles &h) { return GdipFillEllipseI(nullptr, h.brush, 0, 0, 4, 4); });
    QTest::newRow("fill with no brush")
        << Call([](Handles &h) { return GdipFillEllipseI(h.graphics, nullptr, 0, 0, 4, 4); });
    QTest::newRow("ellipse on no graphics")
        << Call([](Handles &h) { return GdipDrawEllipseI(nullptr, h.pen, 0, 0, 4, 4); });
    QTest::newRow("ellipse with no pen")
        << Call([](Handles &h) { return GdipDrawEllipseI(h.graphics, nullptr, 0, 0, 4, 4); });
    QTest::newRow("rectangle on no graphics")
        << Call([](Handles &h) { return GdipDrawRectangleI(nullptr, h.pen, 0, 0, 4, 4); });
    QTest::newRow("rectangle with no pen")
        << Call([](Handles &h) { return GdipDrawRectangleI(h.graphics, nullptr, 0, 0, 4, 4); });
    // Unlike delete in C++, deleting null is an error here and not a silent success.
    QTest::newRow("delete no pen") << Call([](Handles &) { return GdipDeletePen(nullptr); });
    QTest::newRow("delete no brush") << Call([](Handles &) { return GdipDeleteBrush(nullptr); });
    QTest::newRow("delete no graphics")
        << Call([](Handles &) { return GdipDeleteGraphics(nullptr); });
}

void tst_GdipApi::invalidParameters()
{
    QFETCH(Call, call);
    MakeHandles();
    const QImage before = FImage;
    // Taken as a baseline, since only the difference made by the one call matters.
    const int refused = GdiplusDiagnostics::RefusedCallCount();

    QCOMPARE(call(FHandles), InvalidParameter);
    // A refused call draws nothing and creates nothing, and a failed creation
    // leaves no garbage behind for the caller to delete.
    QCOMPARE(FHandles.out, nullptr);
    // Still the three from MakeHandles; a failed creation that kept its object would make it 4.
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
    // The refused count is for calls made while the library is down; a bad parameter does not add
    // to it, as callsWhileDown shows by expecting one more.
    QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused);
    FreeHandles();
    // Compared after FreeHandles has ended the painter, so that whatever was drawn has reached the
    // image.
    QCOMPARE(FImage, before);
}

// Every argument is valid here, so only the library being down can cause the refusal. The shapes
// lie within the 16 by 16 image, where anything drawn by mistake would show.
void tst_GdipApi::callsWhileDown_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("create graphics") << Call([](Handles &h) {
        return create<GpGraphics>(h,
                                  [&](GpGraphics **g) { return GdipCreateFromHDC(h.painter, g); });
    });
    QTest::newRow("create pen") << Call([](Handles &h) {
        return create<GpPen>(h,
                             [](GpPen **p) { return GdipCreatePen1(Black, 1.0f, UnitWorld, p); });
    });
    QTest::newRow("create brush") << Call([](Handles &h) {
        return create<GpBrush>(h, [](GpBrush **b) { return GdipCreateSolidFill(Black, b); });
    });
    QTest::newRow("set pen colour")
        << Call([](Handles &h) { return GdipSetPenColor(h.pen, Black); });
    QTest::newRow("set pen width") << Call([](Handles &h) { return GdipSetPenWidth(h.pen, 1.0f); });
    QTest::newRow("fill ellipse") << Call(
        [](Handles &h) { return GdipFillEllipseI(h.graphics, h.brush, 0, 0, 16, 16); });
    QTest::newRow("draw ellipse") << Call(
        [](Handles &h) { return GdipDrawEllipseI(h.graphics, h.pen, 0, 0, 16, 16); });
    QTest::newRow("draw rectangle")
        << Call([](Handles &h) { return GdipDrawRectangleI(h.graphics, h.pen, 2, 2, 8, 8); });
}

void tst_GdipApi::callsWhileDown()
{
    QFETCH(Call, call);
    MakeHandles();
    const QImage before = FImage;
    // Has to follow MakeHandles, which needs a running library. The objects outlive the shutdown,
    // so the calls get real handles.
    GdiplusShutdown(FToken);
    FToken = 0;
    const int refused = GdiplusDiagnostics::RefusedCallCount();

    QCOMPARE(call(FHandles), GdiplusNotInitialized);
    QCOMPARE(FHandles.out, nullptr);
    // Checked before FreeHandles, whose deletions also run while the library is down.
    QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused + 1);
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
    FreeHandles();
    QCOMPARE(FImage, before);
}

void tst_GdipApi::objectsAreCountedUntilDeleted()
{
    MakeHandles();
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
    QCOMPARE(GdipDeletePen(FHandles.pen), Ok);
    FHandles.pen = nullptr;
    QCOMPARE(GdipDeleteBrush(FHandles.brush), Ok);
    FHandles.brush = nullptr;
    // Only the graphics is left of the three.
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 1);
    QCOMPARE(GdipDeleteGraphics(FHandles.graphics), Ok);
    FHandles.graphics = nullptr;
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

// Shutting down does not free objects: each must still be deleted by its owner, and the deletion
// works although its status is GdiplusNotInitialized.
void tst_GdipApi::objectsDeletedAfterShutdownAreReleased()
{
    MakeHandles();
    GdiplusShutdown(FToken);
    FToken = 0;
    // Deleting still frees the object and gives the painter back, and says
    // that the library was down.
    QCOMPARE(GdipDeletePen(FHandles.pen), GdiplusNotInitialized);
    FHandles.pen = nullptr;
    QCOMPARE(GdipDeleteBrush(FHandles.brush), GdiplusNotInitialized);
    FHandles.brush = nullptr;
    QCOMPARE(GdipDeleteGraphics(FHandles.graphics), GdiplusNotInitialized);
    FHandles.graphics = nullptr;
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    // QPainter::end returns false on an inactive painter, so this shows that deleting the graphics
    // left it painting. FreeHandles then finds it inactive and skips it.
    QVERIFY(FPainter.end());
}

QTEST_MAIN(tst_GdipApi)
#include "tst_gdipapi.moc"
