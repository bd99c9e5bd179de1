#pragma once

// Controls: components with a window on screen. Each control owns one
// QWidget; the control keeps its bounds itself, so a size that is zero or
// less is kept as it was set even though the widget cannot be smaller than
// nothing.

#include "classes.h"
#include "graphics.h"
#include "vcltypes.h"

#include <QPointer>
#include <QRect>
#include <QWidget>

class TWinControl;

class TControl : public TComponent
{
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Vcl::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(TFont *Font READ Font)
    Q_PROPERTY(TNotifyEvent OnClick READ GetOnClick WRITE SetOnClick)

public:
    ~TControl() override;

    TWinControl *Parent() const { return FParent; }
    virtual void SetParent(TWinControl *parent);

    int Left() const { return FBounds.x(); }
    int Top() const { return FBounds.y(); }
    int Width() const { return FBounds.width(); }
    int Height() const { return FBounds.height(); }
    void SetLeft(int value);
    void SetTop(int value);
    void SetWidth(int value);
    void SetHeight(int value);
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);

    virtual int ClientWidth() const;
    virtual int ClientHeight() const;

    // Edges of the parent whose distance to this control's edges stays fixed
    // when the parent is resized.
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors anchors);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

    TFont *Font() const { return FFont; }

    // Marks the whole control for repainting at the next paint.
    void Invalidate();

    TNotifyEvent OnClick;

    // The widget that shows the control; owned by the control.
    QWidget *Widget() const { return FWidget; }

protected:
    TControl(TComponent *AOwner, QWidget *widget);

    virtual void Click();
    virtual void ColorChanged() {}

private:
    friend class TWinControl;

    TNotifyEvent GetOnClick() const { return OnClick; }
    void SetOnClick(const TNotifyEvent &event) { OnClick = event; }
    void ApplyBounds();
    void UpdateAnchorRules();
    void AnchorTo(QSize parentClient);

    QPointer<QWidget> FWidget;
    TWinControl *FParent = nullptr;
    QRect FBounds;
    TAnchors FAnchors = TAnchors{akLeft, akTop};
    // The bounds and the parent's client size when the anchors last took
    // their distances: every later layout is computed from these, so
    // resizing never accumulates rounding.
    QRect FAnchorBounds;
    QSize FAnchorParentClient;
    TColor FColor = clBtnFace;
    TFont *FFont;
};

class TWinControl : public TControl
{
    Q_OBJECT
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool DoubleBuffered READ DoubleBuffered WRITE SetDoubleBuffered)

public:
    ~TWinControl() override;

    // The controls whose parent this is, in the order they were added.
    const QList<TControl *> &Controls() const { return FControls; }

    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order);

    // Every paint reaches the screen in one step: Qt's backing store
    // already works that way, so the property only records the wish.
    bool DoubleBuffered() const { return FDoubleBuffered; }
    void SetDoubleBuffered(bool value) { FDoubleBuffered = value; }

    // The parent's client area has become this size: anchored controls
    // follow it.
    void AlignControls();

protected:
    TWinControl(TComponent *AOwner, QWidget *widget);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TControl;
    void ApplyTabOrder();

    QList<TControl *> FControls;
    int FTabOrder = -1;
    bool FDoubleBuffered = false;
};

// A control that paints itself: Paint runs at every paint with Canvas bound
// to the surface being painted.
class TCustomControl : public TWinControl
{
    Q_OBJECT

public:
    TCanvas *Canvas() { return &FCanvas; }

protected:
    explicit TCustomControl(TComponent *AOwner);

    virtual void Paint() {}

private:
    friend class CustomControlWidget;
    void PaintWindow(QPainter &painter);

    TCanvas FCanvas;
};
