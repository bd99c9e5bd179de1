#pragma once

// Colours, fonts and the canvas of a paint.

#include "classes.h"
#include "hdc.h"
#include "vcltypes.h"

#include <cstdint>

// A colour in COLORREF layout: red in bits 0-7, green in 8-15, blue in 16-23.
// A negative value refers to a colour of the user's scheme instead.
using TColor = std::int32_t;

namespace ColorSystem {
constexpr std::uint32_t Base = 0xFF000000;
constexpr TColor Ref(std::uint32_t index)
{
    return static_cast<TColor>(Base | index);
}
} // namespace ColorSystem

constexpr TColor clBlack = 0x000000;
constexpr TColor clWhite = 0xFFFFFF;
constexpr TColor clWindowText = ColorSystem::Ref(8);
constexpr TColor clBtnFace = ColorSystem::Ref(15);
constexpr TColor clBtnShadow = ColorSystem::Ref(16);
constexpr TColor clBtnHighlight = ColorSystem::Ref(20);

struct TRgb
{
    std::uint8_t Red = 0;
    std::uint8_t Green = 0;
    std::uint8_t Blue = 0;
    friend bool operator==(const TRgb &, const TRgb &) = default;
};

// A plain colour from its parts, and back; the top byte is ignored.
constexpr TColor PackRgb(TRgb rgb)
{
    return static_cast<TColor>(std::uint32_t(rgb.Red) | std::uint32_t(rgb.Green) << 8 |
                               std::uint32_t(rgb.Blue) << 16);
}
constexpr TRgb UnpackRgb(TColor color)
{
    const auto bits = static_cast<std::uint32_t>(color);
    return TRgb{std::uint8_t(bits & 0xFF), std::uint8_t(bits >> 8 & 0xFF),
                std::uint8_t(bits >> 16 & 0xFF)};
}

// The plain colour in force for any TColor: colours of the scheme as the
// user's scheme has them now.
TColor ColorToRGB(TColor color);

using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;

class TFont : public TPersistent
{
public:
    TFont();

    // Recorded for the design; the window system picks glyphs for each
    // script by itself.
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(int charset);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    // Negative: the height of the characters in pixels. Positive: the height
    // of the whole character cell, internal leading included.
    int Height() const { return FHeight; }
    void SetHeight(int height);

    const String &Name() const { return FName; }
    void SetName(const String &name);

    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);

    // Runs after every change, with the font as sender.
    TNotifyEvent OnChange;

protected:
    void Publish(TPublisher &P) override;

private:
    void Changed();

    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    int FHeight = -11;
    String FName = u"Tahoma";
    TFontStyles FStyle;
};

// The surface of one paint. Handle is the device context: valid only while
// the control paints.
class TCanvas
{
public:
    HDC Handle() const { return FHandle; }

    // Fills a rectangle of the surface with a colour, scheme colours
    // included.
    void FillRect(const TRect &rect, TColor color);

private:
    friend class TCustomControl;
    HDC FHandle = nullptr;
};
