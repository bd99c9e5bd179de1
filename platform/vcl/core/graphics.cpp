/*
 * Holds a font's properties and fills canvas areas. Each font setter stores its value and then
 * reports through OnChange, the one way an owner hears of it. Stored designs go through the same
 * setters, so loading a font also raises the event.
 */
#include "vcl/graphics.h"

#include "vcl/core/backend.h"
#include "vcl/published.h"

TColor ColorToRGB(TColor color)
{
    // System colours are the negative values and must be looked up; others pass unchanged.
    return color < 0 ? SystemColorToRGB(color) : color;
}

TFont::TFont() = default;

void TFont::SetCharset(int charset)
{
    FCharset = static_cast<TFontCharset>(charset);
    Changed();
}

void TFont::SetColor(TColor color)
{
    FColor = color;
    Changed();
}

void TFont::SetHeight(int height)
{
    FHeight = height;
    Changed();
}

void TFont::SetName(const String &name)
{
    FName = name;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    FStyle = style;
    Changed();
}

void TFont::Changed()
{
    // Setters do not compare with the old value, so assigning the same one still raises the event.
    if (OnChange)
        OnChange(this);
}

void TFont::Publish(TPublisher &P)
{
    TPersistent::Publish(P);
    P.Integer(u"Charset", [this](int v) { SetCharset(v); });
    P.Integer(u"Color", [this](int v) { SetColor(v); });
    P.Integer(u"Height", [this](int v) { SetHeight(v); });
    P.Text(u"Name", [this](const String &v) { SetName(v); });
    P.Set(u"Style", FontStyleIdents, [this](unsigned v) { SetStyle(TFontStyles::FromBits(v)); });
}

void TCanvas::FillRect(const TRect &rect, TColor color)
{
    FillSolidRect(FHandle, rect, ColorToRGB(color));
}
