#pragma once

// A form with one of each kind of child: a button, a panel holding a button
// of its own, a colour dialog, and a panel that the form parents but does
// not own. Made with new, for a test that destroys the form itself.

#include "dialogs.h"
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

struct FilledForm
{
    FilledForm()
    {
        button->SetParent(form);
        panel->SetParent(form);
        nested->SetParent(panel);
        new TColorDialog(form);
        held->SetParent(form);
    }

    TForm *form = new TForm(nullptr);
    TButton *button = new TButton(form);
    TPanel *panel = new TPanel(form);
    TButton *nested = new TButton(form);
    // Held but not owned: goes with its parent.
    TPanel *held = new TPanel(nullptr);
};
