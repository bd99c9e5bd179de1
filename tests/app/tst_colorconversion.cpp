// The two conversions between the fill colour's ARGB and TColor's COLORREF
// layout, bit for bit.

#include "colorconversion.h"

#include <QTest>
#include <random>

// Usable where a constant is needed.
static_assert(ArgbToTColor(0xFF00FF00) == 0x0000FF00);
// The alpha, which TColor does not carry, comes back as FF.
static_assert(TColorToArgb(0x0000FF00) == 0xFF00FF00);

// Qt Test pairs each _data function with the test of the same name and runs that once per row;
// roundTrips covers the values no row names.
class tst_ColorConversion : public QObject
{
    Q_OBJECT

private slots:
    void argbToTColor_data();
    void argbToTColor();
    void tColorToArgb_data();
    void tColorToArgb();
    void roundTrips();
};

void tst_ColorConversion::argbToTColor_data()
{
    QTest::addColumn<ARGB>("argb");
    QTest::addColumn<TColor>("expected");
    QTest::newRow("opaque green, the first fill") << ARGB(0xFF00FF00) << TColor(0x0000FF00);
    QTest::newRow("red moves to the low byte") << ARGB(0xFFFF0000) << TColor(0x000000FF);
    QTest::newRow("blue moves to the third byte") << ARGB(0xFF0000FF) << TColor(0x00FF0000);
    // Three different bytes expose any swap: red 12 goes to the low byte, green 34 stays, blue 56
    // goes to the third.
    QTest::newRow("channels kept apart") << ARGB(0xFF123456) << TColor(0x00563412);
    QTest::newRow("alpha dropped: transparent") << ARGB(0x00123456) << TColor(0x00563412);
    QTest::newRow("alpha dropped: half") << ARGB(0x80123456) << TColor(0x00563412);
    QTest::newRow("white") << ARGB(0xFFFFFFFF) << TColor(0x00FFFFFF);
    QTest::newRow("all zero") << ARGB(0) << TColor(0);
}

void tst_ColorConversion::argbToTColor()
{
    QFETCH(ARGB, argb);
    QFETCH(TColor, expected);
    QCOMPARE(ArgbToTColor(argb), expected);
}

void tst_ColorConversion::tColorToArgb_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<ARGB>("expected");
    QTest::newRow("green") << TColor(0x0000FF00) << ARGB(0xFF00FF00);
    QTest::newRow("pure red") << TColor(0x000000FF) << ARGB(0xFFFF0000);
    QTest::newRow("pure blue") << TColor(0x00FF0000) << ARGB(0xFF0000FF);
    // Zero must still gain alpha FF, or black would be transparent.
    QTest::newRow("black is opaque") << TColor(0) << ARGB(0xFF000000);
    QTest::newRow("channels kept apart") << TColor(0x00563412) << ARGB(0xFF123456);
    QTest::newRow("top byte ignored: 01") << TColor(0x01563412) << ARGB(0xFF123456);
    QTest::newRow("top byte ignored: 7F") << TColor(0x7F563412) << ARGB(0xFF123456);
    QTest::newRow("top byte ignored: 80, negative")
        << TColor(std::int32_t(0x80563412u)) << ARGB(0xFF123456);
    // Only the low byte 0F survives, as red; the value is not looked up as a system colour.
    QTest::newRow("top byte ignored: FF, a system colour's bits")
        << TColor(std::int32_t(0xFF00000Fu)) << ARGB(0xFF0F0000);
}

void tst_ColorConversion::tColorToArgb()
{
    QFETCH(TColor, color);
    QFETCH(ARGB, expected);
    QCOMPARE(TColorToArgb(color), expected);
}

// Neither direction restores the top byte: ARGB comes back with alpha FF, TColor with zero.
void tst_ColorConversion::roundTrips()
{
    // A fixed seed: the same million values every run, edges included.
    std::mt19937 generator(20240601);
    std::vector<std::uint32_t> values{0,          0xFFFFFFFF, 0x00FFFFFF, 0xFF000000,
                                      0x80000000, 0x7FFFFFFF, 0x01010101, 0xFEFEFEFE};
    // 1 << 20 is 1,048,576 values, on top of the eight edges.
    for (int i = 0; i < 1 << 20; ++i)
        values.push_back(generator());
    for (const std::uint32_t v : values) {
        // For example 0x01010101 becomes TColor 0x00010101 and returns as 0xFF010101. QFAIL leaves
        // the function at the first mismatch.
        if (TColorToArgb(ArgbToTColor(v)) != (v | 0xFF000000u))
            QFAIL(qPrintable(QStringLiteral("ARGB %1 does not come back").arg(v, 8, 16)));
        const auto c = static_cast<TColor>(v);
        // The other way, 0xFEFEFEFE becomes ARGB 0xFFFEFEFE and returns as 0x00FEFEFE.
        if (ArgbToTColor(TColorToArgb(c)) != TColor(v & 0x00FFFFFFu))
            QFAIL(qPrintable(QStringLiteral("TColor %1 does not come back").arg(v, 8, 16)));
    }
}

// The conversions need no application object, so none is created.
QTEST_APPLESS_MAIN(tst_ColorConversion)
#include "tst_colorconversion.moc"
