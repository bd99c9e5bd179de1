#pragma once

// The back end's side of a control: the window that shows it. Each back end
// (qt/, msw/) implements these, made by the factories of vcl/core/backend.h;
// the framework's classes call only these, and a peer reports what the
// window system did through the protected functions.
//
// A peer may make its window only once the window has its place: a child's
// once its parent's window is made, a form's once it first shows. Until
// then it keeps what it is told and answers from that (ClientSize gives the
// size of the bounds it was given), so the framework can set a control up
// a property at a time without a change on screen for each.

#include "vcl/graphics.h"
#include "vcl/vcltypes.h"

class TControl;
class TCustomControl;
class TFont;
class TForm;
class TWinControl;

class TControlPeer
{
public:
    virtual ~TControlPeer();

    // Shows the window inside the parent's client area; nullptr takes it
    // out of any.
    virtual void SetParent(TControlPeer *parent) = 0;
    // A child's place in its parent's client area; a form's outer frame on
    // the desktop. Sizes below zero count as zero.
    virtual void SetBounds(const TRect &bounds) = 0;
    virtual TSize ClientSize() const = 0;
    virtual void SetFont(const TFont &font) = 0;
    // The next window in the tab order after previous.
    virtual void SetTabOrderAfter(TControlPeer &previous) = 0;
    virtual void Show() = 0;
    virtual void Invalidate() = 0;

    // What only some windows have; ignored by the others.
    virtual void SetText(const String &) {}
    virtual void SetColor(TColor) {}
    // The control paints every pixel of itself.
    virtual void SetOpaque(bool) {}
    // A change of size repaints all of the window, not only what is new.
    virtual void SetFullRepaint(bool) {}

protected:
    static void Click(TControl &control);
    static void Resized(TWinControl &control);
    static void Paint(TCustomControl &control, HDC dc);
    static void FrameChanged(TForm &form, const TRect &frame);
};

class TFormPeer : public TControlPeer
{
public:
    virtual void SetClientSize(TSize size) = 0;
    virtual void SetBorder(TFormBorderStyle style, TBorderIcons icons) = 0;
    // Places the window before it is first shown: its outer frame centred on
    // the primary screen, or over mainForm's frame for poMainFormCenter when
    // there is one. poDesigned leaves it where its bounds say.
    virtual void PlaceForFirstShow(TPosition position, TFormPeer *mainForm) = 0;
    virtual void Close() = 0;
};
