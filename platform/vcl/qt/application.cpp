// The Qt back end's application: it owns the QApplication, catches what
// escapes an event, and shows errors in a message box.

#include "vcl/application.h"

#include "vcl/core/backend.h"
#include "vcl/forms.h"
#include "vcl/qt/colorscheme.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/frameextents.h"
#include "vcl/qt/mainicon.h"
#include "vcl/qt/peer.h"
#include "vcl/qt/sessionend.h"
#include "vcl/qt/startup.h"
#include "vcl/qt/translations.h"

#include <QApplication>
#include <QDBusConnection>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace {

// No exception may unwind through Qt's own frames: what escapes an event
// that our dispatch did not already catch is caught here.
class GuardedApplication : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (...) {
            HandleException(nullptr);
            return false;
        }
    }
};

// What the application holds of Qt.
class QtApplicationPeer : public QObject, public TApplicationPeer
{
public:
    QtApplicationPeer(const char *programName, const String &appId);
    ~QtApplicationPeer() override;

    void Run() override { QCoreApplication::exec(); }

    void Terminate() override
    {
        // Posted, so a close before the loop runs still ends it.
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }

    void WatchMainForm(TForm &form) override
    {
        FMainWindow = WidgetOf(&form);
        if (FMainWindow)
            FMainWindow->installEventFilter(this);
    }

    void Post(std::function<void()> call) override { QTimer::singleShot(0, this, std::move(call)); }

    void ShowErrorBox(const String &caption, const String &text) override
    {
        QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                        FMainWindow);
        box.exec();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FMainWindow && event->type() == QEvent::Close)
            Terminate();
        return false;
    }

private:
    // From the start to the end of the framework, not only while the loop
    // runs: a session that ends during start-up or take-down still ends
    // with exit code 0.
    std::unique_ptr<SessionEndWatcher> FSessionEnd;
    std::unique_ptr<QApplication> FQApplication;
    std::unique_ptr<ColorSchemeFollower> FColorScheme;
    QPointer<QWidget> FMainWindow;
};

QtApplicationPeer::QtApplicationPeer(const char *programName, const String &appId)
    : FSessionEnd(
          std::make_unique<SessionEndWatcher>([this]() -> QWidget * { return FMainWindow; }))
{
    const StartupGuard startup(programName);
    // The program reads no command line: Qt gets a fixed one.
    static int argc = 1;
    static char name[64];
    qstrncpy(name, programName, sizeof name);
    static char *argv[] = {name, nullptr};

    QCoreApplication::setApplicationName(ToQString(appId));
    QGuiApplication::setDesktopFileName(ToQString(appId));
    FQApplication = std::make_unique<GuardedApplication>(argc, argv);
    InstallTranslations(QLocale::system());
    // The main form ends the program when it closes, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FSessionEnd->Listen();
    // The main form's placement needs the window frame: its question to the
    // window manager travels while the rest starts.
    PrefetchFrameExtents();
    QApplication::setWindowIcon(MainIcon());
    // The desktop's light or dark preference, asked for before the first
    // window shows; the session bus is the one the start allows, or none.
    FColorScheme = std::make_unique<ColorSchemeFollower>(QDBusConnection::sessionBus());
}

QtApplicationPeer::~QtApplicationPeer()
{
    FColorScheme.reset();
    FSessionEnd.reset();
    FQApplication.reset();
}

} // namespace

std::unique_ptr<TApplicationPeer>
CreateApplicationPeer(TApplication & /*application*/, const char *programName, const String &appId)
{
    return std::make_unique<QtApplicationPeer>(programName, appId);
}

String ExceptionOfTypeText(const String &typeName)
{
    return FromQString(QCoreApplication::translate("TApplication", "Exception of type %1.")
                           .arg(ToQString(typeName)));
}

String UnknownExceptionText()
{
    return FromQString(QCoreApplication::translate("TApplication", "Unknown exception."));
}
