// Every crossing between the framework's colour layouts and QColor, the
// Qt back end's and the colour dialog's, held against the same colours spelt
// part by part in each layout.

#include "colordialog/colorconvert.h"
#include "colorliterals.h"
#include "vcl/core/customcolors.h"
#include "vcl/qt/convert.h"

#include <QGuiApplication>
#include <QTest>
#include <optional>

using ColorLiterals::ColorRef;
using ColorLiterals::ColorRefValue;

// Holds the color converters of the Qt back end and of the color dialog against one table, where
// each row spells the same color as TRgb parts, TColor, custom slot value, QColor and hex name.
// plainColors converts between QColor and the first three both ways, and to the hex name one way.
// The remaining tests cover what the table cannot: scheme colors that depend on the palette,
// alpha, and slot values that are no plain color. The metatype declaration lets TRgb be a column.
Q_DECLARE_METATYPE(TRgb)

class tst_Convert : public QObject
{
    Q_OBJECT

private slots:
    void plainColors_data();
    void plainColors();
    void schemeColors_data();
    void schemeColors();
    void alphaIsDropped();
    void slotsBeyondThePlainColorsHoldNone();
};

void tst_Convert::plainColors_data()
{
    QTest::addColumn<TRgb>("parts");
    QTest::addColumn<TColor>("color");
    QTest::addColumn<std::uint32_t>("slot");
    QTest::addColumn<QColor>("qcolor");
    QTest::addColumn<QString>("hex");
    QTest::newRow("black") << TRgb{0x00, 0x00, 0x00} << clBlack << ColorRefValue(0x00, 0x00, 0x00)
                           << QColor(0x00, 0x00, 0x00) << "#000000";
    QTest::newRow("white") << TRgb{0xFF, 0xFF, 0xFF} << clWhite << ColorRefValue(0xFF, 0xFF, 0xFF)
                           << QColor(0xFF, 0xFF, 0xFF) << "#FFFFFF";
    QTest::newRow("red is low in a TColor")
        << TRgb{0xFF, 0x00, 0x00} << ColorRef(0xFF, 0x00, 0x00) << ColorRefValue(0xFF, 0x00, 0x00)
        << QColor(0xFF, 0x00, 0x00) << "#FF0000";
    QTest::newRow("blue is high in a TColor")
        << TRgb{0x00, 0x00, 0xFF} << ColorRef(0x00, 0x00, 0xFF) << ColorRefValue(0x00, 0x00, 0xFF)
        << QColor(0x00, 0x00, 0xFF) << "#0000FF";
    // Three different parts reveal any swap. Red is in the low byte, so the TColor is 0x00563412
    // while the hex name reads #123456; black and white would look the same in either order.
    QTest::newRow("the parts kept apart")
        << TRgb{0x12, 0x34, 0x56} << ColorRef(0x12, 0x34, 0x56) << ColorRefValue(0x12, 0x34, 0x56)
        << QColor(0x12, 0x34, 0x56) << "#123456";
    QTest::newRow("hex in capitals")
        << TRgb{0xAB, 0xCD, 0xEF} << ColorRef(0xAB, 0xCD, 0xEF) << ColorRefValue(0xAB, 0xCD, 0xEF)
        << QColor(0xAB, 0xCD, 0xEF) << "#ABCDEF";
}

void tst_Convert::plainColors()
{
    QFETCH(TRgb, parts);
    QFETCH(TColor, color);
    QFETCH(std::uint32_t, slot);
    QFETCH(QColor, qcolor);
    QFETCH(QString, hex);
    // The back end's, which also knows the scheme's colours.
    QCOMPARE(ColorToQColor(color), qcolor);
    QCOMPARE(QColorToColor(qcolor), color);
    // The dialog's, from parts and custom slots.
    QVERIFY(ToQColor(parts) == qcolor);
    QVERIFY(ToRgb(qcolor) == parts);
    QCOMPARE(ColorRefOf(qcolor), slot);
    // ColorOfRef returns an optional because a slot can be empty; a plain color has to come back
    // filled.
    QCOMPARE(ColorOfRef(slot), std::optional<QColor>(qcolor));
    QCOMPARE(HexName(qcolor), hex);
}

void tst_Convert::schemeColors_data()
{
    QTest::addColumn<TColor>("color");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::newRow("window text") << clWindowText << QPalette::WindowText;
    QTest::newRow("button face") << clBtnFace << QPalette::Button;
    QTest::newRow("button shadow") << clBtnShadow << QPalette::Dark;
    QTest::newRow("button highlight") << clBtnHighlight << QPalette::Light;
    // Covers the fallback: without a palette role the color is expected to come out black.
    QTest::newRow("a scheme colour Qt has no role for") << ColorSystem::Ref(3) << QPalette::NoRole;
}

void tst_Convert::schemeColors()
{
    QFETCH(TColor, color);
    QFETCH(QPalette::ColorRole, role);
    QCOMPARE(SystemColorRole(color), role);
    // The expected color is read from the running application's palette, so the test does not
    // depend on the desktop's theme.
    const QColor expected =
        role == QPalette::NoRole ? QColor(Qt::black) : QGuiApplication::palette().color(role);
    QCOMPARE(ColorToQColor(color), expected);
}

void tst_Convert::alphaIsDropped()
{
    const QColor translucent(0x12, 0x34, 0x56, 0x40);
    QCOMPARE(QColorToColor(translucent), ColorRef(0x12, 0x34, 0x56));
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    QVERIFY(ToRgb(translucent) == (TRgb{0x12, 0x34, 0x56}));
    QCOMPARE(ColorRefOf(translucent), ColorRefValue(0x12, 0x34, 0x56));
    QCOMPARE(HexName(translucent), QStringLiteral("#123456"));
}

void tst_Convert::slotsBeyondThePlainColorsHoldNone()
{
    // 0x01000000 is the first value above the 24 bits of a plain color. 0x80563412 has the parts
    // 12, 34 and 56 in its low bytes, so it is refused for its top byte alone and not masked down
    // to a color.
    for (const std::uint32_t slot : {UnsetCustomColor, 0x01000000u, 0x80563412u})
        QVERIFY2(!ColorOfRef(slot), qPrintable(QString::number(slot, 16)));
}

QTEST_MAIN(tst_Convert)
#include "tst_convert.moc"
