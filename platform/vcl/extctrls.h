#pragma once

#include "controls.h"

// A rectangular area with a bevelled edge, filled with its own colour.
// It draws no caption.
class TCustomPanel : public TCustomControl
{
    Q_OBJECT
    Q_PROPERTY(Vcl::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(Vcl::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(bool ParentBackground READ ParentBackground WRITE SetParentBackground)
    Q_PROPERTY(bool FullRepaint READ FullRepaint WRITE SetFullRepaint)

public:
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut cut);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut cut);
    int BevelWidth() const { return FBevelWidth; }
    void SetBevelWidth(int width);

    // True: the parent's background shows through instead of Color.
    bool ParentBackground() const { return FParentBackground; }
    void SetParentBackground(bool value);

    // True: every change of size repaints the whole panel, so the bevel
    // follows the edges.
    bool FullRepaint() const { return FFullRepaint; }
    void SetFullRepaint(bool value);

protected:
    explicit TCustomPanel(TComponent *AOwner);

    void Paint() override;

private:
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    bool FParentBackground = true;
    bool FFullRepaint = true;
};

class TPanel : public TCustomPanel
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TPanel(TComponent *AOwner);
};
