// The two conversions between the fill colour's ARGB and TColor's COLORREF
// layout, bit for bit.

#include "colorconversion.h"
#include "colorliterals.h"

#include <QTest>
#include <random>

using ColorLiterals::Argb;
using ColorLiterals::ColorRef;

// Usable where a constant is needed.
static_assert(ArgbToTColor(Argb(0x00, 0xFF, 0x00)) == ColorRef(0x00, 0xFF, 0x00));
// Green fills the middle byte in both layouts, so these two checks prove that the functions work
// at compile time and that the way back adds alpha FF. The exchange of the red and blue bytes is
// left to the rows below.
static_assert(TColorToArgb(ColorRef(0x00, 0xFF, 0x00)) == Argb(0x00, 0xFF, 0x00));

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
    QTest::newRow("opaque green, the first fill")
        << Argb(0x00, 0xFF, 0x00) << ColorRef(0x00, 0xFF, 0x00);
    // The ARGB value 0xFFFF0000 has to become 0x000000FF: red leaves bits 16 to 23 for bits 0 to
    // 7, and the alpha byte is cleared.
    QTest::newRow("red moves to the low byte")
        << Argb(0xFF, 0x00, 0x00) << ColorRef(0xFF, 0x00, 0x00);
    QTest::newRow("blue moves to the third byte")
        << Argb(0x00, 0x00, 0xFF) << ColorRef(0x00, 0x00, 0xFF);
    // Three different channel values show up a swap that pure colours could hide: 0xFF123456
    // becomes 0x00563412.
    QTest::newRow("channels kept apart") << Argb(0x12, 0x34, 0x56) << ColorRef(0x12, 0x34, 0x56);
    QTest::newRow("alpha dropped: transparent")
        << Argb(0x00, 0x12, 0x34, 0x56) << ColorRef(0x12, 0x34, 0x56);
    QTest::newRow("alpha dropped: half")
        << Argb(0x80, 0x12, 0x34, 0x56) << ColorRef(0x12, 0x34, 0x56);
    QTest::newRow("white") << Argb(0xFF, 0xFF, 0xFF) << ColorRef(0xFF, 0xFF, 0xFF);
    QTest::newRow("all zero") << Argb(0x00, 0x00, 0x00, 0x00) << ColorRef(0x00, 0x00, 0x00);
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
    QTest::newRow("green") << ColorRef(0x00, 0xFF, 0x00) << Argb(0x00, 0xFF, 0x00);
    QTest::newRow("pure red") << ColorRef(0xFF, 0x00, 0x00) << Argb(0xFF, 0x00, 0x00);
    QTest::newRow("pure blue") << ColorRef(0x00, 0x00, 0xFF) << Argb(0x00, 0x00, 0xFF);
    QTest::newRow("black is opaque") << ColorRef(0x00, 0x00, 0x00) << Argb(0x00, 0x00, 0x00);
    QTest::newRow("channels kept apart") << ColorRef(0x12, 0x34, 0x56) << Argb(0x12, 0x34, 0x56);
    QTest::newRow("top byte ignored: 01")
        << (ColorRef(0x12, 0x34, 0x56) | 0x01000000) << Argb(0x12, 0x34, 0x56);
    QTest::newRow("top byte ignored: 7F")
        << (ColorRef(0x12, 0x34, 0x56) | 0x7F000000) << Argb(0x12, 0x34, 0x56);
    // With bit 31 set the value is negative as a signed 32-bit number. Widening or shifting it
    // must not let the sign spread into the channels, which are still 12, 34 and 56.
    QTest::newRow("top byte ignored: 80, negative")
        << TColor(std::int32_t(0x80563412u)) << Argb(0x12, 0x34, 0x56);
    // The bits are taken as they are, with no lookup of a system colour: the low byte 0F becomes
    // red, which gives 0xFF0F0000.
    QTest::newRow("top byte ignored: FF, a system colour's bits")
        << TColor(std::int32_t(0xFF00000Fu)) << Argb(0x0F, 0x00, 0x00);
}

void tst_ColorConversion::tColorToArgb()
{
    QFETCH(TColor, color);
    QFETCH(ARGB, expected);
    QCOMPARE(TColorToArgb(color), expected);
}

void tst_ColorConversion::roundTrips()
{
    // A fixed seed: the same million values every run, edges included.
    std::mt19937 generator(20240601);
    // Extremes of the unsigned and signed ranges, and bytes that differ from 00 and FF by one, go
    // ahead of the random values.
    std::vector<std::uint32_t> values{0,          0xFFFFFFFF, 0x00FFFFFF, 0xFF000000,
                                      0x80000000, 0x7FFFFFFF, 0x01010101, 0xFEFEFEFE};
    for (int i = 0; i < 1 << 20; ++i)
        values.push_back(generator());
    for (const std::uint32_t v : values) {
        // A COLORREF has no room for alpha, so the way back can only make the colour opaque:
        // 0x80123456 goes to 0x00563412 and returns as 0xFF123456.
        if (TColorToArgb(ArgbToTColor(v)) != (v | 0xFF000000u))
            QFAIL(qPrintable(QStringLiteral("ARGB %1 does not come back").arg(v, 8, 16)));
        // The same bits are now read as a TColor. Its top byte is lost on the way through ARGB, so
        // 0x80563412 comes back as 0x00563412.
        const auto c = static_cast<TColor>(v);
        if (ArgbToTColor(TColorToArgb(c)) != TColor(v & 0x00FFFFFFu))
            QFAIL(qPrintable(QStringLiteral("TColor %1 does not come back").arg(v, 8, 16)));
    }
}

QTEST_APPLESS_MAIN(tst_ColorConversion)
#include "tst_colorconversion.moc"
