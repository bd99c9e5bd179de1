// Every crossing between the framework's colour layouts that needs no Qt,
// held against the same colours spelt part by part in each layout.

#include "colorliterals.h"
#include "printing.h"
#include "vcl/core/colorlayouts.h"
#include "vcl/core/customcolors.h"

#include <doctest/doctest.h>
#include <optional>

using ColorLiterals::ColorRef;
using ColorLiterals::ColorRefValue;

TEST_CASE("each plain colour crosses between the layouts part for part")
{
    struct Row
    {
        const char *name;
        TRgb parts;
        TColor color;           // COLORREF, red low
        std::uint32_t colorRef; // the same bits unsigned
        std::uint32_t rrggbb;   // hex text's order, red high
    };
    const Row rows[] = {
        {"black", {0x00, 0x00, 0x00}, clBlack, ColorRefValue(0x00, 0x00, 0x00), 0x000000},
        {"white", {0xFF, 0xFF, 0xFF}, clWhite, ColorRefValue(0xFF, 0xFF, 0xFF), 0xFFFFFF},
        {"red is low in a COLORREF, high in hex",
         {0xFF, 0x00, 0x00},
         ColorRef(0xFF, 0x00, 0x00),
         ColorRefValue(0xFF, 0x00, 0x00),
         0xFF0000},
        {"blue is high in a COLORREF, low in hex",
         {0x00, 0x00, 0xFF},
         ColorRef(0x00, 0x00, 0xFF),
         ColorRefValue(0x00, 0x00, 0xFF),
         0x0000FF},
        {"the parts kept apart",
         {0x12, 0x34, 0x56},
         ColorRef(0x12, 0x34, 0x56),
         ColorRefValue(0x12, 0x34, 0x56),
         0x123456},
    };
    for (const Row &row : rows) {
        INFO(row.name);
        CHECK(PackRgb(row.parts) == row.color);
        CHECK(UnpackRgb(row.color) == row.parts);
        CHECK(ColorFromRrggbb(row.rrggbb) == row.color);
        CHECK(ToColorRef(row.color) == row.colorRef);
        CHECK(ColorFromColorRef(row.colorRef) == row.color);
        CHECK(SlotColor(row.colorRef) == std::optional<TColor>(row.color));
    }
}

TEST_CASE("what lies beyond the plain colours")
{
    // The top byte of a packed colour is not a part.
    CHECK(PackRgb(TRgb{0x12, 0x34, 0x56}) == ColorRef(0x12, 0x34, 0x56));
    CHECK(UnpackRgb(clBtnFace) == TRgb{0x0F, 0x00, 0x00});
    CHECK(ColorFromRrggbb(0xFF123456) == ColorRef(0x12, 0x34, 0x56));
    // A scheme colour's bits go to Win32 as they are; what comes back is
    // taken as a plain colour.
    CHECK(ToColorRef(clBtnFace) == 0xFF00000Fu);
    CHECK(ColorFromColorRef(0xFF00000Fu) == ColorRef(0x0F, 0x00, 0x00));
    CHECK(ColorFromColorRef(0x01563412u) == ColorRef(0x12, 0x34, 0x56));
    // A slot above the plain colours holds none.
    CHECK(SlotColor(UnsetCustomColor) == std::nullopt);
    CHECK(SlotColor(0x01000000u) == std::nullopt);
    CHECK(SlotColor(0x00FFFFFFu) == clWhite);
}
