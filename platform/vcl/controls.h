#pragma once

// Controls: components with a window on screen. Each control has a peer,
// the back end's window that shows it; the control keeps its bounds itself,
// so a size that is zero or less is kept as it was set even though the
// window cannot be smaller than nothing.

#include "classes.h"
#include "graphics.h"
#include "vcltypes.h"

#include <memory>
#include <vector>

class TControlPeer;
class TWinControl;

class TControl : public TComponent
{
public:
    ~TControl() override;

    TWinControl *Parent() const { return FParent; }
    virtual void SetParent(TWinControl *parent);

    int Left() const { return FBounds.Left; }
    int Top() const { return FBounds.Top; }
    int Width() const { return FBounds.Width(); }
    int Height() const { return FBounds.Height(); }
    TRect BoundsRect() const { return FBounds; }
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    virtual int ClientWidth() const;
    virtual int ClientHeight() const;

    // Edges of the parent whose distance to this control's edges stays fixed
    // when the parent is resized.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    TFont *Font() const { return FFont.get(); }

    // Marks the whole control for repainting at the next paint.
    void Invalidate();

    TNotifyEvent OnClick;

    // The back end's window that shows the control; owned by the control.
    TControlPeer *Peer() const { return FPeer.get(); }

protected:
    TControl(TComponent *AOwner, std::unique_ptr<TControlPeer> peer);

    virtual void Click();
    // Puts the bounds on screen.
    virtual void ApplyBounds();
    void Publish(TPublisher &P) override;

private:
    friend class TControlPeer;
    friend class TWinControl;
    friend class TForm;

    void UpdateAnchorRules();
    void AnchorTo(TSize parentClient);

    std::unique_ptr<TControlPeer> FPeer;
    TWinControl *FParent = nullptr;
    TRect FBounds;
    TAnchors FAnchors = TAnchors{akLeft, akTop};
    // The bounds and the parent's client size when the anchors last took
    // their distances: every later layout is computed from these, so
    // resizing never accumulates rounding. cx < 0: no parent then.
    TRect FAnchorBounds;
    TSize FAnchorParentClient{-1, -1};
    TColor FColor = clBtnFace;
    std::unique_ptr<TFont> FFont;
};

class TWinControl : public TControl
{
public:
    ~TWinControl() override;

    // The controls whose parent this is, in the order they were added.
    const std::vector<TControl *> &Controls() const { return FControls; }

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order);

    // Between these, controls added and tab orders set wait to be put on
    // screen until the end, so that adding many controls stays linear.
    void BeginTabOrderUpdate() { FTabOrderDeferred = true; }
    void EndTabOrderUpdate();

    // Every paint reaches the screen in one step on both window systems as
    // they are driven here, so the property only records the wish.
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }

    // The client area has a new size: anchored controls follow it.
    void AlignControls();

protected:
    TWinControl(TComponent *AOwner, std::unique_ptr<TControlPeer> peer);

    void Publish(TPublisher &P) override;

private:
    friend class TControl;
    void ApplyTabOrder();
    void RemoveControl(TControl *control);

    std::vector<TControl *> FControls;
    std::size_t FWinControls = 0; // of FControls
    int FTabOrder = -1;
    bool FTabOrderDeferred = false;
    bool FDoubleBuffered = false;
};

// A control that paints itself: Paint runs at every paint with Canvas bound
// to the surface being painted.
class TCustomControl : public TWinControl
{
public:
    TCanvas *Canvas() { return &FCanvas; }

protected:
    explicit TCustomControl(TComponent *AOwner);

    virtual void Paint() {}

private:
    friend class TControlPeer;
    void PaintWindow(HDC dc);

    TCanvas FCanvas;
};
