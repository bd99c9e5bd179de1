/*
 * Keeps a form and its window-system peer in step. Caption and border setters store the value in
 * the form, then pass it to the peer. Client sizes are not stored here: they are read from the
 * peer and set through it. Position waits in the form until the first Show hands it over, and
 * FrameChanged brings a moved or resized frame back into the form's bounds.
 */
#include "vcl/forms.h"

#include "vcl/core/backend.h"
#include "vcl/published.h"

namespace {

// The cast is unchecked. It relies on the constructor having given TWinControl the peer that
// CreateFormPeer made.
TFormPeer &FormPeerOf(const TForm &form)
{
    return static_cast<TFormPeer &>(*form.Peer());
}

} // namespace

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, CreateFormPeer(*this))
{
    // No setter has run yet, so the peer must be told the members' default border and colour here.
    FormPeerOf(*this).SetBorder(FBorderStyle, FBorderIcons);
    Peer()->SetColor(Color());
}

void TForm::SetCaption(const String &caption)
{
    FCaption = caption;
    Peer()->SetText(caption);
}

int TForm::ClientWidth() const
{
    return Peer()->ClientSize().cx;
}

int TForm::ClientHeight() const
{
    return Peer()->ClientSize().cy;
}

void TForm::SetClientWidth(int value)
{
    // The peer takes width and height together, so the height is read back from it to stay as it
    // is.
    FormPeerOf(*this).SetClientSize(TSize{value, ClientHeight()});
}

void TForm::SetClientHeight(int value)
{
    FormPeerOf(*this).SetClientSize(TSize{ClientWidth(), value});
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    FBorderIcons = icons;
    FormPeerOf(*this).SetBorder(FBorderStyle, FBorderIcons);
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    FBorderStyle = style;
    FormPeerOf(*this).SetBorder(FBorderStyle, FBorderIcons);
}

void TForm::Show()
{
    // FShown is set once and not cleared here, so a later Show leaves the form where it stands.
    // The main form itself, or a form without one, passes null and has nothing to be centred over.
    if (!FShown) {
        FShown = true;
        TFormPeer *over = FMainForm && FMainForm != this ? &FormPeerOf(*FMainForm) : nullptr;
        FormPeerOf(*this).PlaceForFirstShow(FPosition, over);
    }
    Peer()->Show();
}

void TForm::Close()
{
    FormPeerOf(*this).Close();
}

void TForm::ApplyBounds()
{
    // A form's bounds are its outer frame's, parent or not.
    Peer()->SetBounds(BoundsRect());
}

void TForm::Publish(TPublisher &P)
{
    TWinControl::Publish(P);
    P.Text(u"Caption", [this](const String &v) { SetCaption(v); });
    P.Integer(u"ClientWidth", [this](int v) { SetClientWidth(v); });
    P.Integer(u"ClientHeight", [this](int v) { SetClientHeight(v); });
    P.Set(u"BorderIcons", BorderIconIdents,
          [this](unsigned v) { SetBorderIcons(TBorderIcons::FromBits(v)); });
    P.Enumeration(u"BorderStyle", FormBorderStyleIdents,
                  [this](int v) { SetBorderStyle(static_cast<TFormBorderStyle>(v)); });
    P.Enumeration(u"Position", PositionIdents,
                  [this](int v) { SetPosition(static_cast<TPosition>(v)); });
    // This value and the next three go straight into fields; the peer is not told of them.
    P.Boolean(u"OldCreateOrder", [this](bool v) { FOldCreateOrder = v; });
    P.Boolean(u"Scaled", [this](bool v) { FScaled = v; });
    P.Integer(u"PixelsPerInch", [this](int v) { FPixelsPerInch = v; });
    P.Integer(u"TextHeight", [this](int v) { FTextHeight = v; });
    P.Event(u"OnCreate", OnCreate);
}

void TForm::DoCreate()
{
    DoEvent(OnCreate, this);
}

// The frame is stored without a call of ApplyBounds, so it is not sent back to the peer it came
// from.
void TForm::FrameChanged(const TRect &frame)
{
    // Left, Top, Width and Height follow the frame wherever the user takes it.
    FBounds = frame;
    UpdateAnchorRules();
}
