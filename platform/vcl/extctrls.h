#pragma once

#include "controls.h"

// A rectangular area with a bevelled edge, filled with its own colour.
// It draws no caption.
class TCustomPanel : public TCustomControl
{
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
    void Publish(TPublisher &P) override;

private:
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    int FBevelWidth = 1;
    bool FParentBackground = true;
    bool FFullRepaint = true;
};

class TPanel : public TCustomPanel
{
public:
    explicit TPanel(TComponent *AOwner);
};
