// The application object: start-up and take-down around the back end's
// peer, the forms and the main form, and the error box that shows what
// escapes a handler.

#include "vcl/application.h"

#include "vcl/core/backend.h"
#include "vcl/core/colortext.h"
#include "vcl/core/designloader.h"
#include "vcl/core/standardclasses.h"
#include "vcl/core/typename.h"
#include "vcl/forms.h"
#include "vcl/sysutils.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <utility>
#if defined(__GNUC__)
#include <cxxabi.h>
#endif

TApplication *Application = nullptr;

TApplicationPeer::~TApplicationPeer() = default;

namespace {

// The type of the exception being handled, as the source spells it; empty
// where the runtime cannot tell.
String CurrentExceptionTypeName()
{
#if defined(__GNUC__)
    if (const std::type_info *type = abi::__cxa_current_exception_type())
        return TypeName(*type);
#endif
    return {};
}

// The code point that ends text, a surrogate pair read as one.
char32_t LastCodePoint(const String &text)
{
    const char16_t last = text.back();
    if (last >= 0xDC00 && last <= 0xDFFF && text.size() >= 2) {
        const char16_t high = text[text.size() - 2];
        if (high >= 0xD800 && high <= 0xDBFF)
            return 0x10000 + ((char32_t(high) - 0xD800) << 10) + (last - 0xDC00);
    }
    return last;
}

// Chinese or Japanese writing, whose full stop is its own: kana and the
// ideographs.
bool IsHanOrKana(char32_t c)
{
    return (c >= 0x3005 && c <= 0x3007) || (c >= 0x3040 && c <= 0x30FF) ||
           (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF66 && c <= 0xFF9F) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Ends text as a sentence ends: what already ends in a full stop, a
// question or an exclamation mark (or an ellipsis) of any script stays as it
// is; the rest gets the full stop of the script it ends in.
String EndSentence(String text)
{
    static constexpr std::u16string_view Ends = u".!?\u2026\u3002\uFF01\uFF0E\uFF1F\uFF61\u061F";
    if (text.empty() || Ends.find(text.back()) != std::u16string_view::npos)
        return text;
    text += IsHanOrKana(LastCodePoint(text)) ? u'\u3002' : u'.';
    return text;
}

// The error box's text for the exception being handled: its message, or
// for an exception without one the words that name its type; ending as a
// sentence, without blanks round it.
String CurrentExceptionMessage()
{
    String message;
    try {
        throw;
    } catch (const Exception &e) {
        message = e.Message();
    } catch (const std::exception &e) {
        message = Utf8ToString(e.what());
    } catch (...) {
    }
    message = String(TrimBlanks(message));
    if (message.empty()) {
        const String type = CurrentExceptionTypeName();
        message = type.empty() ? UnknownExceptionText() : ExceptionOfTypeText(type);
    }
    return EndSentence(std::move(message));
}

} // namespace

TApplication::TApplication(const char *programName, const String &appId, const String &title)
    : TComponent(nullptr), FPeer(CreateApplicationPeer(*this, programName, appId)), FTitle(title)
{
    RegisterStandardClasses();
    SetExceptionHandler([this](TObject *Sender) { HandleException(Sender); });
}

TApplication::~TApplication()
{
    // The forms go while the window system is still there, and the peer
    // last.
    DestroyComponents();
    SetExceptionHandler(nullptr);
    FPeer.reset();
}

void TApplication::InitializeForm(TForm *form)
{
    form->FMainForm = FMainForm;
    ReadComponentRes(form->ClassName(), form);
    form->DoCreate();
    if (!FMainForm) {
        FMainForm = form;
        FPeer->WatchMainForm(*form);
    }
}

void TApplication::Run()
{
    if (!FMainForm)
        return;
    FMainForm->Show();
    FPeer->Run();
    FMainForm = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{
    FPeer->Terminate();
}

void TApplication::HandleException(TObject * /*Sender*/)
{
    const String message = CurrentExceptionMessage();
    // The same message once: a paint that fails every time must not bury
    // the user in boxes.
    if ((FShowingException && message == FShownException) ||
        std::find(FPendingExceptions.cbegin(), FPendingExceptions.cend(), message) !=
            FPendingExceptions.cend())
        return;
    FPendingExceptions.push_back(message);
    // Not inside the event that threw: a box shown inside a paint would
    // leave the control stuck mid-paint.
    FPeer->Post([this] { ShowNextException(); });
}

void TApplication::ShowNextException()
{
    // One box at a time: the box's own loop may run this again.
    if (FShowingException || FPendingExceptions.empty())
        return;
    FShowingException = true;
    FShownException = FPendingExceptions.front();
    FPendingExceptions.pop_front();
    FPeer->ShowErrorBox(FTitle, FShownException);
    FShownException.clear();
    FShowingException = false;
    if (!FPendingExceptions.empty())
        FPeer->Post([this] { ShowNextException(); });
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
