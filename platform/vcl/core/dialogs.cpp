#include "vcl/dialogs.h"

#include "vcl/published.h"

TCommonDialog::TCommonDialog(TComponent *AOwner) : TComponent(AOwner)
{}

TColorDialog::TColorDialog(TComponent *AOwner) : TCommonDialog(AOwner)
{}

void TColorDialog::Publish(TPublisher &P)
{
    TCommonDialog::Publish(P);
    P.Integer(u"Color", [this](int v) { SetColor(v); });
    P.Set(u"Options", ColorDialogOptionIdents,
          [this](unsigned v) { SetOptions(TColorDialogOptions::FromBits(v)); });
}
