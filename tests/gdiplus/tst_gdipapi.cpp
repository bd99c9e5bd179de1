// The flat interface: statuses, outputs and the objects it keeps.

#include "gdipapi.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

// Handles made while the library runs, for calls that need them.
struct Handles
{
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
    T *object = reinterpret_cast<T *>(std::uintptr_t{0x10});
    const GpStatus status = call(&object);
    h.out = object;
    return status;
}

} // namespace

Q_DECLARE_METATYPE(Call)

class tst_GdipApi : public QObject
{
    Q_OBJECT

private slots:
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
    void makeHandles();
    void freeHandles();

    QImage image{16, 16, QImage::Format_ARGB32_Premultiplied};
    QPainter painter;
    Handles handles;
    ULONG_PTR token = 0;
};

void tst_GdipApi::init()
{
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    const GdiplusStartupInput input;
    QCOMPARE(GdiplusStartup(&token, &input, nullptr), Ok);
}

void tst_GdipApi::cleanup()
{
    freeHandles();
    GdiplusShutdown(token);
    token = 0;
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

void tst_GdipApi::makeHandles()
{
    image.fill(Qt::white);
    QVERIFY(painter.begin(&image));
    handles.painter = &painter;
    QCOMPARE(GdipCreateFromHDC(&painter, &handles.graphics), Ok);
    QCOMPARE(GdipCreatePen1(0xFF87CEEB, 13.0f, UnitWorld, &handles.pen), Ok);
    QCOMPARE(GdipCreateSolidFill(0xFF00FF00, &handles.brush), Ok);
}

void tst_GdipApi::freeHandles()
{
    if (handles.pen)
        GdipDeletePen(handles.pen);
    if (handles.brush)
        GdipDeleteBrush(handles.brush);
    if (handles.graphics)
        GdipDeleteGraphics(handles.graphics);
    if (painter.isActive())
        painter.end();
    handles = Handles{};
}

void tst_GdipApi::startup_data()
{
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
    GdiplusShutdown(token);
    QVERIFY(!GdiplusDiagnostics::IsRunning());

    GdiplusStartupInput input;
    input.GdiplusVersion = version;
    ULONG_PTR second = 0;
    QCOMPARE(GdiplusStartup(withToken ? &second : nullptr, withInput ? &input : nullptr, nullptr),
             status);
    QCOMPARE(GdiplusDiagnostics::IsRunning(), status == Ok);
    if (status == Ok)
        QVERIFY(second != 0);
    else
        QCOMPARE(second, ULONG_PTR{0});
    token = second;
}

void tst_GdipApi::shutdownEndsTheLibrary()
{
    QVERIFY(token != 0);
    GdiplusShutdown(token);
    QVERIFY(!GdiplusDiagnostics::IsRunning());
    GpPen *pen = nullptr;
    QCOMPARE(GdipCreatePen1(0xFF000000, 1.0f, UnitWorld, &pen), GdiplusNotInitialized);
    token = 0;
}

void tst_GdipApi::invalidParameters_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("graphics from no device") << Call([](Handles &h) {
        return create<GpGraphics>(h, [](GpGraphics **g) { return GdipCreateFromHDC(nullptr, g); });
    });
    QTest::newRow("graphics from a painter that is not painting") << Call([](Handles &h) {
        QPainter idle;
        return create<GpGraphics>(h, [&](GpGraphics **g) { return GdipCreateFromHDC(&idle, g); });
    });
    QTest::newRow("graphics with no output")
        << Call([](Handles &h) { return GdipCreateFromHDC(h.painter, nullptr); });
    QTest::newRow("pen with no output")
        << Call([](Handles &) { return GdipCreatePen1(0xFF000000, 1.0f, UnitWorld, nullptr); });
    QTest::newRow("brush with no output")
        << Call([](Handles &) { return GdipCreateSolidFill(0xFF000000, nullptr); });
    QTest::newRow("colour of no pen")
        << Call([](Handles &) { return GdipSetPenColor(nullptr, 0xFF000000); });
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
    QTest::newRow("delete no pen") << Call([](Handles &) { return GdipDeletePen(nullptr); });
    QTest::newRow("delete no brush") << Call([](Handles &) { return GdipDeleteBrush(nullptr); });
    QTest::newRow("delete no graphics")
        << Call([](Handles &) { return GdipDeleteGraphics(nullptr); });
}

void tst_GdipApi::invalidParameters()
{
    QFETCH(Call, call);
    makeHandles();
    const QImage before = image;
    const int refused = GdiplusDiagnostics::RefusedCallCount();

    QCOMPARE(call(handles), InvalidParameter);
    // A refused call draws nothing and creates nothing, and a failed creation
    // leaves no garbage behind for the caller to delete.
    QCOMPARE(handles.out, nullptr);
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
    QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused);
    freeHandles();
    QCOMPARE(image, before);
}

void tst_GdipApi::callsWhileDown_data()
{
    QTest::addColumn<Call>("call");

    QTest::newRow("create graphics") << Call([](Handles &h) {
        return create<GpGraphics>(h,
                                  [&](GpGraphics **g) { return GdipCreateFromHDC(h.painter, g); });
    });
    QTest::newRow("create pen") << Call([](Handles &h) {
        return create<GpPen>(
            h, [](GpPen **p) { return GdipCreatePen1(0xFF000000, 1.0f, UnitWorld, p); });
    });
    QTest::newRow("create brush") << Call([](Handles &h) {
        return create<GpBrush>(h, [](GpBrush **b) { return GdipCreateSolidFill(0xFF000000, b); });
    });
    QTest::newRow("set pen colour")
        << Call([](Handles &h) { return GdipSetPenColor(h.pen, 0xFF000000); });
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
    makeHandles();
    const QImage before = image;
    GdiplusShutdown(token);
    token = 0;
    const int refused = GdiplusDiagnostics::RefusedCallCount();

    QCOMPARE(call(handles), GdiplusNotInitialized);
    QCOMPARE(handles.out, nullptr);
    QCOMPARE(GdiplusDiagnostics::RefusedCallCount(), refused + 1);
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
    freeHandles();
    QCOMPARE(image, before);
}

void tst_GdipApi::objectsAreCountedUntilDeleted()
{
    makeHandles();
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 3);
    QCOMPARE(GdipDeletePen(handles.pen), Ok);
    handles.pen = nullptr;
    QCOMPARE(GdipDeleteBrush(handles.brush), Ok);
    handles.brush = nullptr;
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 1);
    QCOMPARE(GdipDeleteGraphics(handles.graphics), Ok);
    handles.graphics = nullptr;
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
}

void tst_GdipApi::objectsDeletedAfterShutdownAreReleased()
{
    makeHandles();
    GdiplusShutdown(token);
    token = 0;
    // Deleting still frees the object and gives the painter back, and says
    // that the library was down.
    QCOMPARE(GdipDeletePen(handles.pen), GdiplusNotInitialized);
    handles.pen = nullptr;
    QCOMPARE(GdipDeleteBrush(handles.brush), GdiplusNotInitialized);
    handles.brush = nullptr;
    QCOMPARE(GdipDeleteGraphics(handles.graphics), GdiplusNotInitialized);
    handles.graphics = nullptr;
    QCOMPARE(GdiplusDiagnostics::LiveObjectCount(), 0);
    QVERIFY(painter.end());
}

QTEST_MAIN(tst_GdipApi)
#include "tst_gdipapi.moc"
