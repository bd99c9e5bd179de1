// The part of the application object that both back ends share; the rest
// is each back end's own.

#include "vcl/application.h"

#include "vcl/core/designloader.h"
#include "vcl/forms.h"

TApplication *Application = nullptr;

void TApplication::InitializeForm(TForm *form)
{
    form->FMainForm = FMainForm;
    ReadComponentRes(form->ClassName(), form);
    form->DoCreate();
    if (!FMainForm) {
        FMainForm = form;
        WatchMainForm();
    }
}

void TApplication::Notification(TComponent *AComponent, TOperation Operation)
{
    TComponent::Notification(AComponent, Operation);
    if (Operation != opRemove || AComponent != FMainForm)
        return;
    FMainForm = nullptr;
    for (TComponent *component : Components()) {
        if (auto *form = dynamic_cast<TForm *>(component); form && form->FMainForm == AComponent)
            form->FMainForm = nullptr;
    }
}

ApplicationScope::ApplicationScope(const char *programName, const String &appId,
                                   const String &title)
{
    Application = new TApplication(programName, appId, title);
}

ApplicationScope::~ApplicationScope()
{
    delete Application;
    Application = nullptr;
}
