#pragma once

#include "dialogs.h"
#include "forms.h"
#include "mypanel.h"
#include "stdctrls.h"

// The main window: a button that chooses the fill colour, and the shape
// panel below it.
class TForm1 : public TForm
{
    Q_OBJECT
    Q_PROPERTY(TButton *Button1 MEMBER Button1)
    Q_PROPERTY(TColorDialog *ColorDialog1 MEMBER ColorDialog1)

public:
    using TForm::TForm;

    TButton *Button1 = nullptr;
    TColorDialog *ColorDialog1 = nullptr;

    Q_INVOKABLE void FormCreate(TObject *Sender);
    Q_INVOKABLE void Button1Click(TObject *Sender);

private:
    TMyPanel *MyPanel = nullptr;
};

extern TForm1 *Form1;
