// Where windows open and how they fit: the main window centred on the
// primary screen's whole area, divisions truncated toward zero, the top-left
// corner kept inside the virtual desktop; a frame moved into a work area
// only as far as needed; a scroll area no larger than its room.

#include "placement.h"

#include <QTest>

class tst_Placement : public QObject
{
    Q_OBJECT

private slots:
    void mainFormCenter_data();
    void mainFormCenter();
    void fitInside_data();
    void fitInside();
    void scrollAreaSize_data();
    void scrollAreaSize();
};

void tst_Placement::mainFormCenter_data()
{
    QTest::addColumn<QRect>("primary");
    QTest::addColumn<QRect>("desktop");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<QPoint>("position");

    const QRect fullHd(0, 0, 1920, 1080);
    QTest::newRow("even differences") << fullHd << fullHd << QSize(350, 300) << QPoint(785, 390);
    QTest::newRow("odd differences truncate")
        << fullHd << fullHd << QSize(351, 301) << QPoint(784, 389);
    QTest::newRow("window as large as the screen")
        << fullHd << fullHd << QSize(1920, 1080) << QPoint(0, 0);
    QTest::newRow("screen smaller than the window: top-left of the desktop")
        << QRect(0, 0, 300, 200) << QRect(0, 0, 300, 200) << QSize(350, 301) << QPoint(0, 0);

    // A monitor left of and above the primary: the desktop starts at
    // negative coordinates, so a window larger than the primary screen may
    // start there too, and negative halves truncate toward zero.
    const QRect around(-1280, -600, 3200, 1680);
    QTest::newRow("negative odd differences truncate toward zero")
        << fullHd << around << QSize(1971, 1181) << QPoint(-25, -50);
    QTest::newRow("negative even differences")
        << fullHd << around << QSize(2000, 1200) << QPoint(-40, -60);
    QTest::newRow("clamped to a desktop left of the primary")
        << fullHd << QRect(-1280, 0, 3200, 1080) << QSize(5000, 1200) << QPoint(-1280, 0);
    QTest::newRow("fits: a monitor left of the primary changes nothing")
        << fullHd << QRect(-1280, 0, 3200, 1080) << QSize(350, 301) << QPoint(785, 389);

    // A primary screen that does not start at 0,0 centres on itself.
    QTest::newRow("primary right of another monitor")
        << QRect(1280, 0, 1920, 1080) << QRect(0, 0, 3200, 1080) << QSize(350, 301)
        << QPoint(2065, 389);
    QTest::newRow("primary right of another monitor, window wider than it")
        << QRect(1280, 0, 1920, 1080) << QRect(0, 0, 3200, 1080) << QSize(2001, 300)
        << QPoint(1240, 390);
    QTest::newRow("primary below another monitor, window taller than the desktop")
        << QRect(0, 1024, 1280, 1024) << QRect(0, 0, 1280, 2048) << QSize(300, 5001)
        << QPoint(490, 0);
}

void tst_Placement::mainFormCenter()
{
    QFETCH(QRect, primary);
    QFETCH(QRect, desktop);
    QFETCH(QSize, window);
    QFETCH(QPoint, position);
    QCOMPARE(MainFormCenterPosition(primary, desktop, window), position);
}

void tst_Placement::fitInside_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<QRect>("monitor");
    QTest::addColumn<QPoint>("position");

    const QRect sxga(0, 0, 1280, 1024);
    QTest::newRow("fits: stays") << QRect(490, 274, 300, 200) << sxga << sxga << QPoint(490, 274);
    QTest::newRow("fits exactly at the bottom-right")
        << QRect(980, 824, 300, 200) << sxga << sxga << QPoint(980, 824);
    QTest::newRow("past the right edge: moved left only")
        << QRect(1100, 274, 300, 200) << sxga << sxga << QPoint(980, 274);
    QTest::newRow("past the bottom: moved up only")
        << QRect(490, 900, 300, 200) << sxga << sxga << QPoint(490, 824);
    QTest::newRow("left of the work area")
        << QRect(-30, 10, 300, 200) << sxga << sxga << QPoint(0, 10);
    QTest::newRow("wider than the work area: its left edge")
        << QRect(-30, 10, 1400, 200) << sxga << sxga << QPoint(0, 10);
    QTest::newRow("taller than the monitor: never above it")
        << QRect(100, -20, 300, 1100) << sxga << sxga << QPoint(100, 0);
    // A panel along the top and one along the left edge.
    const QRect panels(40, 30, 1240, 994);
    QTest::newRow("inside a work area with panels")
        << QRect(10, 5, 300, 200) << panels << sxga << QPoint(40, 30);
    // A small monitor to the right of a large one.
    const QRect vga(1280, 0, 640, 480);
    QTest::newRow("second monitor: past the desktop's right edge")
        << QRect(1500, 40, 520, 400) << vga << vga << QPoint(1400, 40);
    QTest::newRow("second monitor: too wide, at its left edge")
        << QRect(1300, 40, 700, 400) << vga << vga << QPoint(1280, 40);
    QTest::newRow("monitor left of and above the origin")
        << QRect(-300, -100, 400, 300) << QRect(-1024, -768, 1024, 768)
        << QRect(-1024, -768, 1024, 768) << QPoint(-400, -300);
}

void tst_Placement::fitInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, workArea);
    QFETCH(QRect, monitor);
    QFETCH(QPoint, position);
    QCOMPARE(FitInside(frame, workArea, monitor), position);
}

void tst_Placement::scrollAreaSize_data()
{
    QTest::addColumn<QSize>("content");
    QTest::addColumn<QSize>("room");
    QTest::addColumn<QSize>("area");
    const QSize bars(15, 15);
    QTest::newRow("fits: its own size") << QSize(300, 200) << QSize(800, 600) << QSize(300, 200);
    QTest::newRow("fits exactly") << QSize(300, 200) << QSize(300, 200) << QSize(300, 200);
    QTest::newRow("too tall: the room's height, a bar's width more")
        << QSize(300, 700) << QSize(800, 600) << QSize(315, 600);
    QTest::newRow("too wide: the room's width, a bar's height more")
        << QSize(900, 200) << QSize(800, 600) << QSize(800, 215);
    QTest::newRow("too tall, and the bar makes it too wide")
        << QSize(790, 700) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("too wide, and the bar makes it too tall")
        << QSize(900, 590) << QSize(800, 600) << QSize(800, 600);
    QTest::newRow("too large both ways") << QSize(900, 700) << QSize(400, 300) << QSize(400, 300);
}

void tst_Placement::scrollAreaSize()
{
    QFETCH(QSize, content);
    QFETCH(QSize, room);
    QFETCH(QSize, area);
    QCOMPARE(ScrollAreaSize(content, room, QSize(15, 15)), area);
}

QTEST_APPLESS_MAIN(tst_Placement)
#include "tst_placement.moc"
