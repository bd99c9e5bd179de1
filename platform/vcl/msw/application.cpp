// The Win32 back end's application: the message loop, and errors shown in
// the system's message box.

#include "vcl/application.h"

#include "vcl/core/backend.h"
#include "vcl/forms.h"
#include "vcl/msw/peer.h"

#include <deque>
#include <utility>

namespace {

// WM_APP starts the range Windows leaves to applications, so no system message has this number.
constexpr UINT RunPostedCall = WM_APP + 1;

// What the application holds of Windows: a message-only window through
// which calls are queued behind the event being handled.
class WinApplicationPeer : public TApplicationPeer
{
public:
    explicit WinApplicationPeer(TApplication &application) : FApplication(application) {}
    ~WinApplicationPeer() override
    {
        if (FWindow)
            DestroyWindow(FWindow);
    }
    // The window stores this object's address, so the object must stay where it was made.
    WinApplicationPeer(const WinApplicationPeer &) = delete;
    WinApplicationPeer &operator=(const WinApplicationPeer &) = delete;

    void Run() override
    {
        MSG message;
        // Zero means WM_QUIT and -1 an error; either ends the loop.
        while (GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // Only asks for the end: Run returns once GetMessageW delivers WM_QUIT, after the messages
    // already posted.
    void Terminate() override { PostQuitMessage(0); }

    void WatchMainForm(TForm &form) override
    {
        // A form without a peer is left unwatched. The handler replaces any earlier OnClose and
        // captures this, so this object must still exist whenever the form closes.
        if (auto *peer = static_cast<WinPeer *>(form.Peer()))
            peer->OnClose = [this] { Terminate(); };
    }

    void Post(std::function<void()> call) override
    {
        // One message goes out per queued call, and each message runs one call, so calls run in
        // the order posted. The queue has no lock: post from the thread that runs the loop.
        FPosted.push_back(std::move(call));
        PostMessageW(Window(), RunPostedCall, 0, 0);
    }

    void ShowErrorBox(const String &caption, const String &text) override
    {
        // The box runs a message loop of its own until it is dismissed, so posted calls can run
        // while it is open.
        MessageBoxW(MainWindow(), WideText(text), WideText(caption), MB_OK | MB_ICONERROR);
    }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        // CreateWindowExW passes this object as the creation parameter. Storing it here lets later
        // messages find it; until then peer is null and messages get the default handling.
        if (message == WM_NCCREATE) {
            auto *create = reinterpret_cast<const CREATESTRUCTW *>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        auto *peer =
            reinterpret_cast<WinApplicationPeer *>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (peer && message == RunPostedCall) {
            peer->RunNextCall();
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    // Made as the first call is queued: a program that queues none is
    // spared a window.
    HWND Window()
    {
        if (!FWindow) {
            WNDCLASSEXW windowClass{};
            windowClass.cbSize = sizeof(windowClass);
            windowClass.lpfnWndProc = WindowProc;
            windowClass.hInstance = ProgramInstance();
            windowClass.lpszClassName = L"TApplication";
            RegisterClassExW(&windowClass);
            // A child of HWND_MESSAGE is never visible and receives no broadcasts; it only takes
            // messages sent or posted to it.
            FWindow = CreateWindowExW(0, L"TApplication", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      ProgramInstance(), this);
        }
        return FWindow;
    }

    void RunNextCall()
    {
        if (FPosted.empty())
            return;
        // The call leaves the queue before it runs. It may post more, or open a message box whose
        // loop comes back here, and that nested round must take the next call, not this one again.
        const std::function<void()> call = std::move(FPosted.front());
        FPosted.pop_front();
        call();
    }

    HWND MainWindow() const
    {
        // Without a main form, or before it has a peer, the result is null and the error box has
        // no owner.
        TForm *form = FApplication.MainForm();
        auto *peer = form ? static_cast<WinPeer *>(form->Peer()) : nullptr;
        return peer ? peer->Handle() : nullptr;
    }

    TApplication &FApplication;
    HWND FWindow = nullptr;
    std::deque<std::function<void()>> FPosted;
};

} // namespace

std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplication &application,
                                                        const char * /*programName*/,
                                                        const String & /*appId*/)
{
    return std::make_unique<WinApplicationPeer>(application);
}

// The Windows build carries no translations: its words are English.
String ExceptionOfTypeText(const String &typeName)
{
    return u"Exception of type " + typeName + u".";
}

String UnknownExceptionText()
{
    return u"Unknown exception.";
}
