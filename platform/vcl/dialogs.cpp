/*
 * Passes a dialog's owner up to TComponent.
 */
#include "dialogs.h"

TCommonDialog::TCommonDialog(TComponent *AOwner) : TComponent(AOwner) {}

TColorDialog::TColorDialog(TComponent *AOwner) : TCommonDialog(AOwner) {}

bool TColorDialog::Execute()
{
    return false;
}
