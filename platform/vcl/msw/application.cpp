// The Win32 back end's application: the message loop, and errors shown in
// the system's message box.

#include "vcl/application.h"

#include "vcl/core/standardclasses.h"
#include "vcl/forms.h"
#include "vcl/msw/peer.h"

#include <deque>

namespace {

constexpr UINT ShowExceptionMessage = WM_APP + 1;

// The message of the exception being handled.
String CurrentExceptionMessage()
{
    try {
        throw;
    } catch (const Exception &e) {
        return e.Message();
    } catch (const std::exception &e) {
        return Utf8ToString(e.what());
    } catch (...) {
        return u"Unknown exception";
    }
}

} // namespace

// What the application holds of Windows: a message-only window through
// which error boxes are queued behind the event that raised them.
class TApplicationPeer
{
public:
    explicit TApplicationPeer(TApplication &application) : FApplication(application)
    {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = WindowProc;
        windowClass.hInstance = ProgramInstance();
        windowClass.lpszClassName = L"TApplication";
        RegisterClassExW(&windowClass);
        FWindow = CreateWindowExW(0, L"TApplication", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                  ProgramInstance(), this);
    }
    ~TApplicationPeer() { DestroyWindow(FWindow); }
    TApplicationPeer(const TApplicationPeer &) = delete;
    TApplicationPeer &operator=(const TApplicationPeer &) = delete;

    void QueueException(const String &message)
    {
        // One box at a time, and the same message once: a paint that fails
        // every time must not bury the user in boxes.
        if (message == FShown)
            return;
        for (const String &pending : FPending)
            if (pending == message)
                return;
        FPending.push_back(message);
        PostMessageW(FWindow, ShowExceptionMessage, 0, 0);
    }

    HWND MainWindow() const
    {
        TForm *form = FApplication.MainForm();
        auto *peer = form ? static_cast<TWinPeer *>(form->Peer()) : nullptr;
        return peer ? peer->Handle() : nullptr;
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NCCREATE) {
            auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto *peer = reinterpret_cast<TApplicationPeer *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (peer && message == ShowExceptionMessage) {
            peer->ShowNextException();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    void ShowNextException()
    {
        if (!FShown.empty() || FPending.empty())
            return;
        FShown = FPending.front();
        FPending.pop_front();
        String text = FShown;
        if (!text.empty() && text.back() != u'.')
            text += u'.';
        MessageBoxW(MainWindow(), WideText(text), WideText(FApplication.Title()),
                    MB_OK | MB_ICONERROR);
        FShown.clear();
        if (!FPending.empty())
            PostMessageW(FWindow, ShowExceptionMessage, 0, 0);
    }

    TApplication &FApplication;
    HWND FWindow = nullptr;
    std::deque<String> FPending;
    String FShown;
};

TApplication::TApplication(const char * /*programName*/, const String & /*appId*/,
                           const String &title)
    : TComponent(nullptr), FPeer(std::make_unique<TApplicationPeer>(*this)), FTitle(title)
{
    RegisterStandardClasses();
    SetExceptionHandler([this](TObject *Sender) { HandleException(Sender); });
}

TApplication::~TApplication()
{
    DestroyComponents();
    SetExceptionHandler(nullptr);
}

void TApplication::Run()
{
    if (!FMainForm)
        return;
    FMainForm->Show();
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    FMainForm = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{
    PostQuitMessage(0);
}

void TApplication::HandleException(TObject * /*Sender*/)
{
    FPeer->QueueException(CurrentExceptionMessage());
}

void TApplication::WatchMainForm()
{
    if (auto *peer = static_cast<TWinPeer *>(FMainForm->Peer()))
        peer->OnClose = [this] { Terminate(); };
}
