#pragma once

// Common dialogs: components that show a modal dialog when executed.

#include "classes.h"
#include "colorchoicedialog.h"
#include "graphics.h"
#include "vcltypes.h"

#include <QStringList>

class TCommonDialog : public TComponent
{
    Q_OBJECT

public:
    // Shows the dialog modally, owned by the main form; true if and only if
    // the user closed it with OK.
    virtual bool Execute() = 0;

protected:
    explicit TCommonDialog(TComponent *AOwner);
};

class TColorDialog : public TCommonDialog
{
    Q_OBJECT
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(Vcl::TColorDialogOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(QStringList CustomColors READ CustomColors WRITE SetCustomColors)

public:
    Q_INVOKABLE explicit TColorDialog(TComponent *AOwner);

    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

    TColorDialogOptions Options() const { return FOptions; }
    void SetOptions(TColorDialogOptions options) { FOptions = options; }

    // One entry per custom slot, "ColorA=BBGGRR" to "ColorP=BBGGRR", the
    // value in COLORREF layout as hex; a slot without a valid entry is unset.
    QStringList CustomColors() const { return FCustomColors; }
    void SetCustomColors(const QStringList &colors) { FCustomColors = colors; }

    // Options that have no effect: there is never a Help button, and every
    // colour is solid.
    bool Execute() override;

private:
    TColor FColor = clBlack;
    TColorDialogOptions FOptions;
    QStringList FCustomColors;
};

// The custom slots as CustomColors holds them. Reading takes names in any
// case, blanks round the parts, an optional "#", "$" or "0x" before the
// digits, and the last valid entry for a slot; an entry it cannot read is
// passed over, and a slot without a valid one is unset. Writing gives all
// 16 entries, unset slots as FFFFFFFF.
CustomColorSlots ReadCustomColors(const QStringList &entries);
QStringList WriteCustomColors(const CustomColorSlots &colors);
