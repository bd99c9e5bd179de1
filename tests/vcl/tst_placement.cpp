// Where the main window opens: centred on the primary screen's whole area,
// divisions truncated toward zero, the top-left corner kept inside the
// virtual desktop.

#include "placement.h"

#include <QTest>

class tst_Placement : public QObject
{
    Q_OBJECT

private slots:
    void mainFormCenter_data();
    void mainFormCenter();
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

QTEST_APPLESS_MAIN(tst_Placement)
#include "tst_placement.moc"
