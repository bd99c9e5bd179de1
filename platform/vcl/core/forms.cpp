#include "forms.h"

#include "designloader.h"
#include "frameextents.h"
#include "placement.h"
#include "sessionend.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cxxabi.h>
#include <typeinfo>

TApplication *Application = nullptr;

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
            HandleException(receiver);
            return false;
        }
    }
};

// The message of the exception being handled.
QString currentExceptionMessage()
{
    try {
        throw;
    } catch (const std::exception &e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        const std::type_info *type = abi::__cxa_current_exception_type();
        if (!type)
            return QStringLiteral("Unknown exception");
        int status = 0;
        char *demangled = abi::__cxa_demangle(type->name(), nullptr, nullptr, &status);
        const QString name = QString::fromLocal8Bit(status == 0 ? demangled : type->name());
        std::free(demangled);
        return QStringLiteral("Exception of type %1").arg(name);
    }
}

QIcon mainIcon()
{
    QIcon icon;
    const QDir images(QStringLiteral(":/MAINICON"));
    for (const QString &file : images.entryList(QDir::Files))
        icon.addFile(images.filePath(file));
    return icon;
}

} // namespace

void HandleException(TObject *Sender)
{
    if (!Application)
        throw;
    Application->HandleException(Sender);
}

TForm::TForm(TComponent *AOwner) : TWinControl(AOwner, new QWidget)
{
    ApplyWindowFlags();
    ColorChanged();
}

QString TForm::Caption() const
{
    return Widget()->windowTitle();
}

void TForm::SetCaption(const QString &caption)
{
    Widget()->setWindowTitle(caption);
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The bounds are the outer frame's: the client area is what the frame
    // leaves.
    TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
    QWidget *w = Widget();
    const QSize border = w->frameGeometry().size() - w->size();
    w->move(ALeft, ATop);
    w->resize(std::max(0, AWidth - border.width()), std::max(0, AHeight - border.height()));
}

int TForm::ClientWidth() const
{
    return Widget()->width();
}

int TForm::ClientHeight() const
{
    return Widget()->height();
}

void TForm::SetClientWidth(int value)
{
    Widget()->resize(value, Widget()->height());
}

void TForm::SetClientHeight(int value)
{
    Widget()->resize(Widget()->width(), value);
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    FBorderIcons = icons;
    ApplyWindowFlags();
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    FBorderStyle = style;
    ApplyWindowFlags();
}

void TForm::Show()
{
    if (!FShown) {
        FShown = true;
        PlaceForFirstShow();
    }
    Widget()->show();
}

void TForm::Close()
{
    Widget()->close();
}

void TForm::ColorChanged()
{
    QWidget *w = Widget();
    const QPalette::ColorRole role = SystemColorRole(Color());
    if (role != QPalette::NoRole) {
        // A colour of the user's scheme follows the scheme.
        w->setBackgroundRole(role);
    } else {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Window, ColorToQColor(Color()));
        w->setPalette(palette);
        w->setBackgroundRole(QPalette::Window);
    }
    w->setAutoFillBackground(true);
}

bool TForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Widget() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        // Left, Top, Width and Height follow the frame wherever the user takes it.
        const QRect frame = Widget()->frameGeometry();
        TWinControl::SetBounds(frame.x(), frame.y(), frame.width(), frame.height());
    }
    if (watched == Widget() && event->type() == QEvent::Close && Application &&
        Application->MainForm() == this) {
        Application->Terminate();
    }
    return TWinControl::eventFilter(watched, event);
}

void TForm::LoadDesign()
{
    ReadComponentRes(QString::fromLatin1(metaObject()->className()), this);
}

void TForm::DoCreate()
{
    DoEvent(OnCreate, this);
}

void TForm::PlaceForFirstShow()
{
    if (FPosition == poDesigned || QGuiApplication::platformName().startsWith(u"wayland"))
        return; // there the compositor places windows
    QWidget *w = Widget();
    const QMargins frame = ExpectedFrameExtents();
    const QSize outer = w->size().grownBy(frame);
    TForm *mainForm = Application ? Application->MainForm() : nullptr;
    if (FPosition == poMainFormCenter && mainForm && mainForm != this) {
        const QRect over = mainForm->Widget()->frameGeometry();
        w->move(over.x() + (over.width() - outer.width()) / 2,
                over.y() + (over.height() - outer.height()) / 2);
        return;
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    w->move(MainFormCenterPosition(screen->geometry(), screen->virtualGeometry(), outer));
}

void TForm::ApplyWindowFlags()
{
    Qt::WindowFlags flags = Qt::Window;
    if (FBorderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderIcons.testFlag(biSystemMenu)) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (FBorderIcons.testFlag(biMinimize))
                flags |= Qt::WindowMinimizeButtonHint;
            if (FBorderIcons.testFlag(biMaximize))
                flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    Widget()->setWindowFlags(flags);
}

TApplication::TApplication(const char *programName, const QString &appId, const QString &title)
    : TComponent(nullptr), FTitle(title)
{
    // The program reads no command line: Qt gets a fixed one.
    static int argc = 1;
    static char name[64];
    qstrncpy(name, programName, sizeof name);
    static char *argv[] = {name, nullptr};

    FSessionEnd = std::make_unique<SessionEndWatcher>(
        [this]() -> QWidget * { return FMainForm ? FMainForm->Widget() : nullptr; });
    QCoreApplication::setApplicationName(appId);
    QGuiApplication::setDesktopFileName(appId);
    FQApplication = std::make_unique<GuardedApplication>(argc, argv);
    // The main form ends the program when it closes, whatever else is open.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    FSessionEnd->Listen();
    // The main form's placement needs the window frame: its question to the
    // window manager travels while the rest starts.
    PrefetchFrameExtents();
    QApplication::setWindowIcon(mainIcon());
}

TApplication::~TApplication()
{
    DestroyComponents();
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
    if (!message.endsWith(u'.'))
        message += u'.';
    // One box at a time, and the same message once: a paint that fails
    // every time must not bury the user in boxes.
    if (message == FShownException || FPendingExceptions.contains(message))
        return;
    FPendingExceptions.append(message);
    QTimer::singleShot(0, this, &TApplication::ShowNextException);
}

void TApplication::ShowNextException()
{
    if (FShowingException || FPendingExceptions.isEmpty())
        return;
    FShowingException = true;
    FShownException = FPendingExceptions.takeFirst();
    QMessageBox box(QMessageBox::Critical, FTitle, FShownException, QMessageBox::Ok,
                    FMainForm ? FMainForm->Widget() : nullptr);
    box.exec();
    FShownException.clear();
    FShowingException = false;
    if (!FPendingExceptions.isEmpty())
        QTimer::singleShot(0, this, &TApplication::ShowNextException);
}

void TApplication::InitializeForm(TForm *form)
{
    form->LoadDesign();
    form->DoCreate();
    if (!FMainForm)
        FMainForm = form;
}

ApplicationScope::ApplicationScope(const char *programName, const QString &appId,
                                   const QString &title)
{
    Application = new TApplication(programName, appId, title);
}

ApplicationScope::~ApplicationScope()
{
    delete Application;
    Application = nullptr;
}
