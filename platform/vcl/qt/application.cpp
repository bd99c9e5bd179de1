// The Qt back end's application: it owns the QApplication, catches what
// escapes an event, and shows errors in a message box.

#include "vcl/application.h"

#include "vcl/core/standardclasses.h"
#include "vcl/forms.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/frameextents.h"
#include "vcl/qt/mainicon.h"
#include "vcl/qt/peer.h"
#include "vcl/qt/sessionend.h"
#include "vcl/qt/startup.h"
#include "vcl/qt/translations.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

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

// The message of the exception being handled.
QString currentExceptionMessage()
{
    try {
        throw;
    } catch (const Exception &e) {
        return ToQString(e.Message());
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        if (!type)
            return QCoreApplication::translate("TApplication", "Unknown exception.");
        int status = 0;
        char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        const QString name = QString::fromLocal8Bit(status == 0 ? demangled : type->name());
        std::free(demangled);
        return QCoreApplication::translate("TApplication", "Exception of type %1.").arg(name);
    }
}

// Ends in Chinese or Japanese writing, whose full stop is its own.
bool isCjk(const QString &text)
{
    if (text.isEmpty())
        return false;
    switch (text.back().script()) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
        return true;
    default:
        return false;
    }
}

} // namespace

// What the application holds of Qt.
class TApplicationPeer : public QObject
{
public:
    explicit TApplicationPeer(TApplication &application) : application(application) {}

    void ShowNextException();

    TApplication &application;
    std::unique_ptr<QApplication> qApplication;
    // From the start to the end of the framework, not only while the loop
    // runs: a session that ends during start-up or take-down still ends
    // with exit code 0.
    std::unique_ptr<SessionEndWatcher> sessionEnd;
    QPointer<QWidget> mainWindow;
    QStringList pendingExceptions;
    QString shownException;
    bool showingException = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == mainWindow && event->type() == QEvent::Close)
            application.Terminate();
        return false;
    }
};

void TApplicationPeer::ShowNextException()
{
    if (showingException || pendingExceptions.isEmpty())
        return;
    showingException = true;
    shownException = pendingExceptions.takeFirst();
    QMessageBox box(QMessageBox::Critical, ToQString(application.Title()), shownException,
                    QMessageBox::Ok, mainWindow);
    box.exec();
    shownException.clear();
    showingException = false;
    if (!pendingExceptions.isEmpty())
        QTimer::singleShot(0, this, [this] { ShowNextException(); });
}

TApplication::TApplication(const char *programName, const String &appId, const String &title)
    : TComponent(nullptr), FPeer(std::make_unique<TApplicationPeer>(*this)), FTitle(title)
{
    const StartupGuard startup(programName);
    // The program reads no command line: Qt gets a fixed one.
    static int argc = 1;
    static char name[64];
    qstrncpy(name, programName, sizeof name);
    static char *argv[] = {name, nullptr};

    RegisterStandardClasses();
    SetExceptionHandler([this](TObject *Sender) { HandleException(Sender); });
    FPeer->sessionEnd = std::make_unique<SessionEndWatcher>(
        [peer = FPeer.get()]() -> QWidget * { return peer->mainWindow; });
    QCoreApplication::setApplicationName(ToQString(appId));
    QGuiApplication::setDesktopFileName(ToQString(appId));
    FPeer->qApplication = std::make_unique<GuardedApplication>(argc, argv);
    InstallTranslations(QLocale::system());
    // The main form ends the program when it closes, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FPeer->sessionEnd->Listen();
    // The main form's placement needs the window frame: its question to the
    // window manager travels while the rest starts.
    PrefetchFrameExtents();
    QApplication::setWindowIcon(MainIcon());
}

TApplication::~TApplication()
{
    DestroyComponents();
    SetExceptionHandler(nullptr);
    FPeer->sessionEnd.reset();
    FPeer->qApplication.reset();
}

void TApplication::Run()
{
    if (!FMainForm)
        return;
    FMainForm->Show();
    QCoreApplication::exec();
    FMainForm = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{
    // Posted, so a close before the loop runs still ends it.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

void TApplication::HandleException(TObject * /*Sender*/)
{
    QString message = currentExceptionMessage();
    // A message ends as a sentence does, with the full stop of its script.
    static const QString sentenceEnds = QStringLiteral(".!?\u3002\uFF01\uFF1F\u061F");
    if (message.isEmpty() || !sentenceEnds.contains(message.back()))
        message += isCjk(message) ? u'\u3002' : u'.';
    // One box at a time, and the same message once: a paint that fails
    // every time must not bury the user in boxes.
    TApplicationPeer &peer = *FPeer;
    if (message == peer.shownException || peer.pendingExceptions.contains(message))
        return;
    peer.pendingExceptions.append(message);
    QTimer::singleShot(0, &peer, [&peer] { peer.ShowNextException(); });
}

void TApplication::WatchMainForm()
{
    FPeer->mainWindow = WidgetOf(FMainForm);
    if (FPeer->mainWindow)
        FPeer->mainWindow->installEventFilter(FPeer.get());
}
