/*
 * Gives a button its starting size and keeps its caption in step with the peer; a stored caption
 * takes the same path as one set in code.
 */
#include "vcl/stdctrls.h"

#include "vcl/core/backend.h"
#include "vcl/published.h"

TButton::TButton(TComponent *AOwner) : TWinControl(AOwner, CreateButtonPeer(*this))
{
    SetBounds(0, 0, 75, 25);
}

void TButton::SetCaption(const String &caption)
{
    FCaption = caption;
    Peer()->SetText(caption);
}

void TButton::Publish(TPublisher &P)
{
    TWinControl::Publish(P);
    P.Text(u"Caption", [this](const String &v) { SetCaption(v); });
}
