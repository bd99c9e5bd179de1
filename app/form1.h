#pragma once

#include "dialogs.h"
#include "forms.h"
#include "mypanel.h"
#include "published.h"
#include "stdctrls.h"

// The main window: a button that chooses the fill colour, and the shape
// panel below it.
class TForm1 : public TForm
{
public:
    using TForm::TForm;

    TButton *Button1 = nullptr;
    TColorDialog *ColorDialog1 = nullptr;

    void FormCreate(TObject *Sender);
    void Button1Click(TObject *Sender);

private:
    TMyPanel *MyPanel = nullptr;

    // What the stored design may bind, by name.
    void Publish(TPublisher &P) override
    {
        TForm::Publish(P);
        P.Field(u"Button1", Button1);
        P.Field(u"ColorDialog1", ColorDialog1);
        P.Method(u"FormCreate", this, &TForm1::FormCreate);
        P.Method(u"Button1Click", this, &TForm1::Button1Click);
    }
};

extern TForm1 *Form1;
