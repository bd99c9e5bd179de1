#pragma once

// What a back end (qt/, msw/) provides to the core, and all it provides:
// the peers that show the framework's windows, the application's event loop
// and error box, the stored designs, the user's scheme colours, the
// canvas's filling and the colour dialog. The core implements every
// function of the API headers over these; a back end implements nothing
// else of the framework.

#include "vcl/core/controlpeer.h"
#include "vcl/core/customcolors.h"
#include "vcl/graphics.h"
#include "vcl/vcltypes.h"

#include <functional>
#include <memory>

class TApplication;
class TButton;
class TComponent;
class TCustomControl;
class TForm;

// Peers ------------------------------------------------------------------

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton &button);
std::unique_ptr<TControlPeer> CreateCustomControlPeer(TCustomControl &control);
std::unique_ptr<TFormPeer> CreateFormPeer(TForm &form);

// The application's side in the window system: its event loop and its
// error box.
class TApplicationPeer
{
public:
    virtual ~TApplicationPeer();

    // Runs the event loop until Terminate.
    virtual void Run() = 0;
    // Ends the event loop; a call before the loop runs ends it at once.
    virtual void Terminate() = 0;
    // From now on, closing the form's window ends the loop.
    virtual void WatchMainForm(TForm &form) = 0;
    // Runs call from the event loop, once the event being handled is over.
    virtual void Post(std::function<void()> call) = 0;
    // Shows a modal error box over the main form and returns when the user
    // has closed it; the event loop runs meanwhile.
    virtual void ShowErrorBox(const String &caption, const String &text) = 0;
};

// Made first as the application starts and freed last, after its forms.
// programName is the name of the executable, appId names the program to the
// desktop.
std::unique_ptr<TApplicationPeer>
CreateApplicationPeer(TApplication &application, const char *programName, const String &appId);

// The error box's words, in the user's language, for an exception that
// carries no message: of the type named as the source spells it, or of a
// type unknown. Each is a sentence with its full stop.
String ExceptionOfTypeText(const String &typeName);
String UnknownExceptionText();

// Stored designs -----------------------------------------------------------

// The text of the design compiled into the program for that class, read
// from its UTF-8 (as Utf8ToString reads it); false if there is none.
bool LoadDesignResource(const String &name, String &text);

// Colours and painting -----------------------------------------------------

// The plain colour that the user's scheme gives a colour of the scheme (a
// negative TColor) now; black for one the back end does not know.
TColor SystemColorToRGB(TColor color);

// Fills a rectangle of a paint's device context with a plain colour;
// outside a paint, with no device context, it fills nothing.
void FillSolidRect(HDC dc, const TRect &rect, TColor color);

// The colour dialog --------------------------------------------------------

// What the colour dialog opens with, and what the user confirmed in it.
struct TColorChoice
{
    TColor Color = clBlack; // a plain colour
    CustomColorSlots CustomColors{};
    bool FullOpen = false;
    bool PreventFullOpen = false;
};

// Shows the colour dialog modally, owned by the window of owner (the form it
// belongs to). On OK, updates choice and returns true; Cancel, and a dialog
// that cannot be shown, change nothing and return false.
bool ExecuteColorDialog(TComponent *owner, TColorChoice &choice);
