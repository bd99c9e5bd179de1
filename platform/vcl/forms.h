#pragma once

// Forms, the application object, and the program's start-up and take-down.

#include "controls.h"

#include <QStringList>
#include <memory>

class QApplication;
class SessionEndWatcher;

// A top-level window, built from the stored design of its class. Left and
// Top place its outer frame; ClientWidth and ClientHeight size the area
// inside the frame.
class TForm : public TWinControl
{
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(Vcl::TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(Vcl::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Vcl::TPosition Position MEMBER FPosition)
    Q_PROPERTY(bool OldCreateOrder MEMBER FOldCreateOrder)
    Q_PROPERTY(bool Scaled MEMBER FScaled)
    Q_PROPERTY(int PixelsPerInch MEMBER FPixelsPerInch)
    Q_PROPERTY(int TextHeight MEMBER FTextHeight)
    Q_PROPERTY(TNotifyEvent OnCreate READ GetOnCreate WRITE SetOnCreate)

public:
    explicit TForm(TComponent *AOwner);

    QString Caption() const;
    void SetCaption(const QString &caption);

    void SetBounds(int ALeft, int ATop, int AWidth, int AHeight) override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int value);
    void SetClientHeight(int value);

    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);

    TPosition Position() const { return FPosition; }

    // Shows the window; the first show places it as Position says.
    void Show();
    // Closes the window, as the window system's close command does.
    void Close();

    TNotifyEvent OnCreate;

protected:
    void ColorChanged() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class TApplication;
    TNotifyEvent GetOnCreate() const { return OnCreate; }
    void SetOnCreate(const TNotifyEvent &event) { OnCreate = event; }
    void LoadDesign();
    void DoCreate();
    void PlaceForFirstShow();
    void ApplyWindowFlags();

    TBorderIcons FBorderIcons = TBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    bool FOldCreateOrder = false;
    bool FScaled = true;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FShown = false;
};

class TApplication : public TComponent
{
    Q_OBJECT

public:
    // programName is the name of the executable, appId names the program to
    // the desktop (window class, desktop file, icon), title heads its
    // message boxes.
    TApplication(const char *programName, const QString &appId, const QString &title);
    ~TApplication() override;

    // The framework has no start-up hook of its own to run.
    void Initialize() {}

    // The main window has the program's one taskbar entry and owns its
    // dialogs. Every top-level window here has its own entry anyway: there
    // is no hidden application window to give one to.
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

    TForm *MainForm() const { return FMainForm; }
    QString Title() const { return FTitle; }

    // Shows the main form and runs the message loop until the main form is
    // closed; then destroys the forms.
    void Run();
    void Terminate();

    // Shows the exception being handled in an error box, once the event that
    // raised it is over; the loop goes on. Call only from a catch block.
    void HandleException(TObject *Sender);

private:
    void InitializeForm(TForm *form);
    void ShowNextException();

    std::unique_ptr<QApplication> FQApplication;
    // From the start to the end of the framework, not only while the loop
    // runs: a session that ends during start-up or take-down still ends
    // with exit code 0.
    std::unique_ptr<SessionEndWatcher> FSessionEnd;
    QString FTitle;
    // Cleared when the main form is destroyed, whoever destroys it.
    QPointer<TForm> FMainForm;
    bool FMainFormOnTaskBar = false;
    QStringList FPendingExceptions;
    QString FShownException;
    bool FShowingException = false;
};

extern TApplication *Application;

// The framework runs while an object of this class lives: it creates the
// application object and frees it again.
class ApplicationScope
{
public:
    ApplicationScope(const char *programName, const QString &appId, const QString &title);
    ~ApplicationScope();
    ApplicationScope(const ApplicationScope &) = delete;
    ApplicationScope &operator=(const ApplicationScope &) = delete;
};

// Makes a component class known to stored designs by its class name.
void RegisterClass(const QMetaObject &componentClass);
