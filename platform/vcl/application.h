#pragma once

// The application object, and the program's start-up and take-down.

#include "classes.h"

#include <deque>
#include <memory>

class TApplicationPeer;
class TForm;

class TApplication : public TComponent
{
public:
    // programName is the name of the executable, appId names the program to
    // the desktop (window class, desktop file, icon), title heads its
    // message boxes.
    TApplication(const char *programName, const String &appId, const String &title);
    ~TApplication() override;

    // The framework has no start-up hook of its own to run.
    void Initialize() {}

    // The main window has the program's one taskbar entry and owns its
    // dialogs.
    bool MainFormOnTaskBar() const { return FMainFormOnTaskBar; }
    void SetMainFormOnTaskBar(bool value) { FMainFormOnTaskBar = value; }

    // Creates a form of class TFormClass owned by the application, stores it
    // in reference as soon as the object exists, loads its stored design,
    // runs its OnCreate handler, and makes the first form the main form.
    template <typename TFormClass, typename TReference> void CreateForm(TReference *&reference)
    {
        auto *form = new TFormClass(this);
        reference = form;
        InitializeForm(form);
    }

    // Cleared when the main form is destroyed, whoever destroys it.
    TForm *MainForm() const { return FMainForm; }
    const String &Title() const { return FTitle; }

    // Shows the main form and runs the message loop until the main form is
    // closed; then destroys the forms.
    void Run();
    void Terminate();

    // Shows the exception being handled in an error box, once the event that
    // raised it is over; the loop goes on. One box shows at a time, and a
    // message already showing or waiting is not queued again. Call only
    // from a catch block.
    void HandleException(TObject *Sender);

    // The back end's side of the application.
    TApplicationPeer *Peer() const { return FPeer.get(); }

protected:
    void Notification(TComponent *AComponent, TOperation Operation) override;

private:
    void InitializeForm(TForm *form);
    void ShowNextException();

    std::unique_ptr<TApplicationPeer> FPeer;
    String FTitle;
    TForm *FMainForm = nullptr;
    bool FMainFormOnTaskBar = false;
    // The error boxes' texts still to show, and the one showing now.
    std::deque<String> FPendingExceptions;
    String FShownException;
    bool FShowingException = false;
};

extern TApplication *Application;

// The framework runs while an object of this class lives: it creates the
// application object and frees it again.
class ApplicationScope
{
public:
    ApplicationScope(const char *programName, const String &appId, const String &title);
    ~ApplicationScope();
    ApplicationScope(const ApplicationScope &) = delete;
    ApplicationScope &operator=(const ApplicationScope &) = delete;
};
