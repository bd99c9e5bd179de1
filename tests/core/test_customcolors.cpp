// The custom colours in their text form, "ColorA=BBGGRR" to "ColorP=BBGGRR".

#include "colorliterals.h"
#include "printing.h"
#include "vcl/core/customcolors.h"

#include <doctest/doctest.h>

using ColorLiterals::ColorRefValue;

// The result has a value for each slot whatever the entries say, so a row can look at a slot that
// no entry mentions. Entries that cannot be read are passed over without an error and leave their
// slot as it was.
TEST_CASE("reading the custom colours")
{
    struct Row
    {
        const char *name;
        std::vector<String> entries;
        // Index of the slot to look at: 0 for ColorA up to 15 for ColorP.
        int slot;
        // Red is in the low byte, so the hex text is this number as written: "563412" is 0x563412,
        // with red 12, green 34 and blue 56.
        std::uint32_t expected;
    };
    // A short value is padded on the left, so FF is 0000FF, pure red. 1000000 is one above FFFFFF
    // and leaves the slot unset; nine digits are refused even when their value is 1. ColorQ must
    // not spill into slot 15, and the unreadable xyz must not wipe out the 222222 read before it.
    const Row rows[] = {
        {"none", {}, 0, UnsetCustomColor},
        {"first slot", {u"ColorA=FFFFFF"}, 0, ColorRefValue(0xFF, 0xFF, 0xFF)},
        {"last slot", {u"ColorP=0000FF"}, 15, ColorRefValue(0xFF, 0x00, 0x00)},
        {"the layout is BBGGRR", {u"ColorB=563412"}, 1, ColorRefValue(0x12, 0x34, 0x56)},
        {"any case", {u"colorb=00ff00"}, 1, ColorRefValue(0x00, 0xFF, 0x00)},
        {"blanks round the parts", {u"  ColorC = 0000FF "}, 2, ColorRefValue(0xFF, 0x00, 0x00)},
        {"# prefix", {u"ColorD=#ABCDEF"}, 3, ColorRefValue(0xEF, 0xCD, 0xAB)},
        {"$ prefix", {u"ColorD=$ABCDEF"}, 3, ColorRefValue(0xEF, 0xCD, 0xAB)},
        {"0x prefix", {u"ColorD=0xABCDEF"}, 3, ColorRefValue(0xEF, 0xCD, 0xAB)},
        {"0X prefix", {u"ColorD=0XABCDEF"}, 3, ColorRefValue(0xEF, 0xCD, 0xAB)},
        {"short value", {u"ColorE=FF"}, 4, ColorRefValue(0xFF, 0x00, 0x00)},
        {"black", {u"ColorE=0"}, 4, ColorRefValue(0x00, 0x00, 0x00)},
        {"unset written out", {u"ColorF=FFFFFFFF"}, 5, UnsetCustomColor},
        {"beyond the colours", {u"ColorF=1000000"}, 5, UnsetCustomColor},
        {"more than eight digits", {u"ColorF=000000001"}, 5, UnsetCustomColor},
        {"not hex", {u"ColorG=12345G"}, 6, UnsetCustomColor},
        {"a sign", {u"ColorG=-1"}, 6, UnsetCustomColor},
        {"blank inside", {u"ColorG=12 34"}, 6, UnsetCustomColor},
        {"empty value", {u"ColorG="}, 6, UnsetCustomColor},
        {"a prefix alone", {u"ColorG=0x"}, 6, UnsetCustomColor},
        {"no =", {u"ColorH"}, 7, UnsetCustomColor},
        {"slot past P", {u"ColorQ=123456"}, 15, UnsetCustomColor},
        {"other name", {u"ColourA=123456"}, 0, UnsetCustomColor},
        {"last valid entry wins",
         {u"ColorA=111111", u"ColorA=222222", u"ColorA=xyz"},
         0,
         ColorRefValue(0x22, 0x22, 0x22)},
        {"others untouched", {u"ColorA=111111"}, 1, UnsetCustomColor},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(ReadCustomColors(row.entries)[std::size_t(row.slot)] == row.expected);
    }
}

TEST_CASE("writing the custom colours gives all 16 entries, and reads back")
{
    CustomColorSlots colors;
    // Gives the slots not set below a known value, on which the comparison at the end depends.
    colors.fill(UnsetCustomColor);
    colors[0] = ColorRefValue(0xFF, 0x00, 0x00);
    // Black is 0 and a colour like any other; it must not be taken for an unset slot.
    colors[2] = ColorRefValue(0x00, 0x00, 0x00);
    colors[15] = ColorRefValue(0xEF, 0xCD, 0xAB);
    const std::vector<String> entries = WriteCustomColors(colors);
    // Stops the case before entries[15] could reach past the end.
    REQUIRE(entries.size() == 16);
    CHECK(entries[0] == u"ColorA=0000FF");
    // An unset slot is written out with eight digits, which no colour has, so it reads back as
    // unset.
    CHECK(entries[1] == u"ColorB=FFFFFFFF");
    CHECK(entries[2] == u"ColorC=000000");
    CHECK(entries[15] == u"ColorP=ABCDEF");
    CHECK(ReadCustomColors(entries) == colors);
}
