#pragma once

// The framework's basic types: its string, geometry, sets and enumerations,
// and the names a stored design gives their values.

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

// UTF-16, as the window systems keep their text: Qt's QString and Windows'
// wide strings take it without conversion.
using String = std::u16string;

struct TPoint
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

struct TSize
{
    int cx = 0;
    int cy = 0;
    friend bool operator==(const TSize &, const TSize &) = default;
};

// Right and Bottom lie just outside the rectangle, as in Windows' RECT.
struct TRect
{
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    constexpr int Width() const { return Right - Left; }
    constexpr int Height() const { return Bottom - Top; }
    constexpr TSize Size() const { return TSize{Width(), Height()}; }
    friend bool operator==(const TRect &, const TRect &) = default;
};

constexpr TRect Bounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    return TRect{ALeft, ATop, ALeft + AWidth, ATop + AHeight};
}

// A set of the values of an enumeration whose values are single bits.
template <typename E> class TSet
{
public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E member : members)
            FBits |= static_cast<unsigned>(member);
    }
    static constexpr TSet FromBits(unsigned bits)
    {
        TSet set;
        set.FBits = bits;
        return set;
    }

    constexpr bool Contains(E member) const { return (FBits & static_cast<unsigned>(member)) != 0; }
    constexpr unsigned Bits() const { return FBits; }
    constexpr TSet operator|(TSet other) const { return FromBits(FBits | other.FBits); }
    friend constexpr bool operator==(TSet, TSet) = default;

private:
    unsigned FBits = 0;
};

enum TFontStyle : unsigned
{
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8
};
using TFontStyles = TSet<TFontStyle>;

enum TAnchorKind : unsigned
{
    akLeft = 0x1,
    akTop = 0x2,
    akRight = 0x4,
    akBottom = 0x8
};
using TAnchors = TSet<TAnchorKind>;

enum TBevelCut
{
    bvNone,
    bvLowered,
    bvRaised
};

enum TBorderIcon : unsigned
{
    biSystemMenu = 0x1,
    biMinimize = 0x2,
    biMaximize = 0x4
};
using TBorderIcons = TSet<TBorderIcon>;

enum TFormBorderStyle
{
    bsNone,
    bsSizeable
};

enum TPosition
{
    poDesigned,
    poScreenCenter,
    poMainFormCenter
};

enum TColorDialogOption : unsigned
{
    cdFullOpen = 0x1,
    cdPreventFullOpen = 0x2,
    cdShowHelp = 0x4,
    cdSolidColor = 0x8,
    cdAnyColor = 0x10,
};
using TColorDialogOptions = TSet<TColorDialogOption>;

// A value and the name a stored design gives it.
struct TIdentMapEntry
{
    int Value;
    const char16_t *Name;
};
using TIdentMap = std::span<const TIdentMapEntry>;

// The names of each enumeration's values (of a set: of its members).
extern const TIdentMap FontStyleIdents;
extern const TIdentMap AnchorKindIdents;
extern const TIdentMap BevelCutIdents;
extern const TIdentMap BorderIconIdents;
extern const TIdentMap FormBorderStyleIdents;
extern const TIdentMap PositionIdents;
extern const TIdentMap ColorDialogOptionIdents;
