#include "fakebackend.h"

#include "application.h"
#include "controls.h"
#include "dialogs.h"
#include "forms.h"
#include "graphics.h"
#include "stdctrls.h"
#include "sysutils.h"
#include "vcl/core/standardclasses.h"

#include <algorithm>
#include <exception>

int FakePeer::Live = 0;
std::vector<FakeFill> FakeFills;
std::map<String, std::string> FakeDesignResources;
std::vector<String> FakeHandledExceptions;

FakePeer::FakePeer(TWinControl &control) : Control(control)
{
    ++Live;
}

FakePeer::~FakePeer()
{
    --Live;
}

void FakePeer::SetParent(TControlPeer *parent)
{
    Parent = static_cast<FakePeer *>(parent);
}

void FakePeer::SetBounds(const TRect &bounds)
{
    Bounds = bounds;
    Client = TSize{std::max(0, bounds.Width()), std::max(0, bounds.Height())};
}

void FakePeer::SetFont(const TFont &font)
{
    FontName = font.Name();
    FontHeight = font.Height();
}

void FakePeer::SetTabOrderAfter(TControlPeer &previous)
{
    TabPrevious = static_cast<FakePeer *>(&previous);
}

void FakePeer::SetBorder(TFormBorderStyle style, TBorderIcons icons)
{
    BorderStyle = style;
    BorderIcons = icons;
}

void FakePeer::PlaceForFirstShow(TPosition position, TFormPeer *mainForm)
{
    Placed = true;
    PlacedFor = position;
    PlacedOver = static_cast<FakePeer *>(mainForm);
}

void FakePeer::UserClicks()
{
    Click(Control);
}

void FakePeer::UserResizesClientTo(TSize client)
{
    Client = client;
    Resized(Control);
}

void FakePeer::UserMovesFrameTo(const TRect &frame)
{
    FrameChanged(dynamic_cast<TForm &>(Control), frame);
}

void FakePeer::Paints()
{
    Paint(dynamic_cast<TCustomControl &>(Control), nullptr);
}

FakePeer &PeerOf(const TControl *control)
{
    return *static_cast<FakePeer *>(control->Peer());
}

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton &button)
{
    return std::make_unique<FakePeer>(button);
}

std::unique_ptr<TControlPeer> CreateCustomControlPeer(TCustomControl &control)
{
    return std::make_unique<FakePeer>(control);
}

std::unique_ptr<TFormPeer> CreateFormPeer(TForm &form)
{
    return std::make_unique<FakePeer>(form);
}

TColor ColorToRGB(TColor color)
{
    switch (color) {
    case clBtnFace:
        return FakeBtnFace;
    case clBtnShadow:
        return FakeBtnShadow;
    case clBtnHighlight:
        return FakeBtnHighlight;
    case clWindowText:
        return FakeWindowText;
    default:
        return color < 0 ? clBlack : color;
    }
}

void TCanvas::FillRect(const TRect &rect, TColor color)
{
    FakeFills.push_back(FakeFill{rect, color});
}

bool LoadDesignResource(const String &name, String &text)
{
    const auto found = FakeDesignResources.find(name);
    if (found == FakeDesignResources.end())
        return false;
    text = Utf8ToString(found->second);
    return true;
}

// There is no dialog to show: that counts as a Cancel.
bool TColorDialog::Execute()
{
    return false;
}

class TApplicationPeer
{};

TApplication::TApplication(const char * /*programName*/, const String & /*appId*/,
                           const String &title)
    : TComponent(nullptr), FPeer(std::make_unique<TApplicationPeer>()), FTitle(title)
{
    RegisterStandardClasses();
    SetExceptionHandler([this](TObject *Sender) { HandleException(Sender); });
}

TApplication::~TApplication()
{
    DestroyComponents();
    SetExceptionHandler(nullptr);
}

// No loop to run: the main form shows, and the user closes it at once.
void TApplication::Run()
{
    if (!FMainForm)
        return;
    FMainForm->Show();
    FMainForm = nullptr;
    DestroyComponents();
}

void TApplication::Terminate()
{}

void TApplication::HandleException(TObject * /*Sender*/)
{
    try {
        throw;
    } catch (const Exception &e) {
        FakeHandledExceptions.push_back(e.Message());
    } catch (const std::exception &e) {
        FakeHandledExceptions.push_back(Utf8ToString(e.what()));
    } catch (...) {
        FakeHandledExceptions.push_back(u"?");
    }
}

void TApplication::WatchMainForm()
{}
