/*
 * Draws a panel as an outer bevel, an inner bevel and a filled middle. The bevel setters store
 * their value and ask for a repaint, and Paint then works from what is stored. DrawBevel returns
 * the rectangle left inside it, so each stage stays within the one before.
 */
#include "vcl/extctrls.h"

#include "vcl/core/controlpeer.h"
#include "vcl/published.h"

#include <algorithm>

namespace {

// One bevel: its top and left edges in one colour, its right and bottom
// edges in the other, each `width` pixels deep; returns what lies inside.
TRect DrawBevel(TCanvas &canvas, TRect rect, TBevelCut cut, int width)
{
    if (cut == bvNone)
        return rect;
    const TColor topLeft = cut == bvRaised ? clBtnHighlight : clBtnShadow;
    const TColor bottomRight = cut == bvRaised ? clBtnShadow : clBtnHighlight;
    // Each turn draws a ring one pixel deep and shrinks the rectangle: 185 by 41 with a width of 2
    // leaves 181 by 37. The size test ends the loop early when no room is left.
    for (int i = 0; i < width && rect.Width() > 0 && rect.Height() > 0; ++i) {
        canvas.FillRect(TRect{rect.Left, rect.Top, rect.Right, rect.Top + 1}, topLeft);
        canvas.FillRect(TRect{rect.Left, rect.Top, rect.Left + 1, rect.Bottom}, topLeft);
        // Drawn after the top and left edges, so the shared corners at top right and bottom left
        // take this colour.
        canvas.FillRect(TRect{rect.Right - 1, rect.Top, rect.Right, rect.Bottom}, bottomRight);
        canvas.FillRect(TRect{rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom}, bottomRight);
        rect = TRect{rect.Left + 1, rect.Top + 1, rect.Right - 1, rect.Bottom - 1};
    }
    return rect;
}

} // namespace

TCustomPanel::TCustomPanel(TComponent *AOwner) : TCustomControl(AOwner)
{
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelOuter(TBevelCut cut)
{
    FBevelOuter = cut;
    Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut cut)
{
    FBevelInner = cut;
    Invalidate();
}

void TCustomPanel::SetBevelWidth(int width)
{
    // A width below 1 counts as 1; a bevel is turned off with bvNone instead.
    FBevelWidth = std::max(1, width);
    Invalidate();
}

void TCustomPanel::SetParentBackground(bool value)
{
    FParentBackground = value;
    // A panel that fills itself needs nothing drawn beneath it first.
    Peer()->SetOpaque(!value);
    Invalidate();
}

void TCustomPanel::SetFullRepaint(bool value)
{
    FFullRepaint = value;
    Peer()->SetFullRepaint(value);
}

void TCustomPanel::Paint()
{
    // Negative sizes count as zero, so the rectangle is never inside out.
    const TRect bounds = Bounds(0, 0, std::max(0, Width()), std::max(0, Height()));
    TRect inside = DrawBevel(*Canvas(), bounds, FBevelOuter, FBevelWidth);
    inside = DrawBevel(*Canvas(), inside, FBevelInner, FBevelWidth);
    // With the parent's background the middle is left unpainted.
    if (!FParentBackground && inside.Width() > 0 && inside.Height() > 0)
        Canvas()->FillRect(inside, Color());
}

void TCustomPanel::Publish(TPublisher &P)
{
    TCustomControl::Publish(P);
    P.Enumeration(u"BevelOuter", BevelCutIdents,
                  [this](int v) { SetBevelOuter(static_cast<TBevelCut>(v)); });
    P.Enumeration(u"BevelInner", BevelCutIdents,
                  [this](int v) { SetBevelInner(static_cast<TBevelCut>(v)); });
    P.Integer(u"BevelWidth", [this](int v) { SetBevelWidth(v); });
    P.Boolean(u"ParentBackground", [this](bool v) { SetParentBackground(v); });
    P.Boolean(u"FullRepaint", [this](bool v) { SetFullRepaint(v); });
}

TPanel::TPanel(TComponent *AOwner) : TCustomPanel(AOwner)
{}
