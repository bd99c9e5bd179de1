/*
 * Publishes the colour dialog's settings and runs it through the back end. Execute gives the back
 * end a separate TColorChoice and stores the results only when that call succeeds.
 */
#include "vcl/dialogs.h"

#include "vcl/core/backend.h"
#include "vcl/core/customcolors.h"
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

bool TColorDialog::Execute()
{
    TColorChoice choice{ColorToRGB(FColor), ReadCustomColors(FCustomColors),
                        FOptions.Contains(cdFullOpen), FOptions.Contains(cdPreventFullOpen)};
    if (!ExecuteColorDialog(Owner(), choice))
        return false;
    // From here on the list holds all 16 entries, even if it was empty before.
    FColor = choice.Color;
    FCustomColors = WriteCustomColors(choice.CustomColors);
    return true;
}
