#pragma once

// Colours, fonts and the canvas of a paint.

#include "vcltypes.h"

#include <QFont>
#include <QObject>
#include <QPalette>
#include <cstdint>

class QPainter;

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

// The palette role that stands for a colour of the user's scheme, or
// NoRole for a plain colour.
QPalette::ColorRole SystemColorRole(TColor color);

// The plain colour in force for any TColor: colours of the scheme come from
// the application palette as it is now.
TColor ColorToRGB(TColor color);
QColor ColorToQColor(TColor color);

using TFontCharset = std::uint8_t;
constexpr TFontCharset DEFAULT_CHARSET = 1;
constexpr TFontCharset SHIFTJIS_CHARSET = 128;

class TFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int Charset READ Charset WRITE SetCharset)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(Vcl::TFontStyles Style READ Style WRITE SetStyle)

public:
    explicit TFont(QObject *parent = nullptr);

    // Recorded for the design; Qt picks glyphs for each script by itself.
    TFontCharset Charset() const { return FCharset; }
    void SetCharset(int charset);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    // Negative: the height of the characters in pixels. Positive: the height
    // of the whole character cell, internal leading included.
    int Height() const { return FHeight; }
    void SetHeight(int height);

    QString Name() const { return FName; }
    void SetName(const QString &name);

    TFontStyles Style() const { return FStyle; }
    void SetStyle(TFontStyles style);

    QFont ToQFont() const;

signals:
    void Changed();

private:
    TFontCharset FCharset = DEFAULT_CHARSET;
    TColor FColor = clWindowText;
    int FHeight = -11;
    QString FName = QStringLiteral("Tahoma");
    TFontStyles FStyle;
};

// The surface of one paint. Handle is the device context: valid only while
// the control paints.
class TCanvas
{
public:
    // The same type the drawing library takes as a device context.
    using HDC = QPainter *;

    HDC Handle() const { return FHandle; }

private:
    friend class TCustomControl;
    HDC FHandle = nullptr;
};
