#pragma once

// Common dialogs: components that show a modal dialog when executed.

#include "classes.h"
#include "graphics.h"
#include "vcltypes.h"

#include <vector>

class TCommonDialog : public TComponent
{
public:
    // Shows the dialog modally, owned by the window of the dialog's owner
    // (the form it belongs to); true if and only if the user closed it with
    // OK. A dialog that cannot be shown counts as Cancel.
    virtual bool Execute() = 0;

protected:
    explicit TCommonDialog(TComponent *AOwner);
};

class TColorDialog : public TCommonDialog
{
public:
    explicit TColorDialog(TComponent *AOwner);

    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

    TColorDialogOptions Options() const { return FOptions; }
    void SetOptions(TColorDialogOptions options) { FOptions = options; }

    // One entry per custom slot, "ColorA=BBGGRR" to "ColorP=BBGGRR", the
    // value in COLORREF layout as hex; a slot without a valid entry is unset.
    const std::vector<String> &CustomColors() const { return FCustomColors; }
    void SetCustomColors(const std::vector<String> &colors) { FCustomColors = colors; }

    // Options that have no effect: there is never a Help button, and every
    // colour is solid.
    bool Execute() override;

protected:
    void Publish(TPublisher &P) override;

private:
    TColor FColor = clBlack;
    TColorDialogOptions FOptions;
    std::vector<String> FCustomColors;
};
