#pragma once

// Common dialogs: components that show a modal dialog when executed.

#include "classes.h"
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

    QStringList CustomColors() const { return FCustomColors; }
    void SetCustomColors(const QStringList &colors) { FCustomColors = colors; }

    bool Execute() override;

private:
    TColor FColor = clBlack;
    TColorDialogOptions FOptions;
    QStringList FCustomColors;
};
