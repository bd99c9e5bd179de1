/*
 * Stands in for the window system: peers record what the framework asks of them, and the User and
 * Paints methods pass a test's events back into the framework. Posted calls wait in one shared
 * queue, which RunFakeEvents drains on the caller's thread, whether a test, the application's Run
 * or an open error box asked for it. Fills, error boxes and design texts sit in globals that a
 * test reads or fills directly.
 */
#include "fakebackend.h"

#include "controls.h"
#include "forms.h"
#include "stdctrls.h"
#include "sysutils.h"

#include <algorithm>
#include <deque>

int FakePeer::Live = 0;
// Nothing here empties the recorded lists or resets the box maximum, so they carry over from one
// application to the next until a test clears them.
std::vector<FakeFill> FakeFills;
std::map<String, std::string> FakeDesignResources;
std::vector<FakeErrorBox> FakeErrorBoxes;
std::function<void()> FakeWhileBoxShows;
int FakeMostBoxesAtOnce = 0;

namespace {

std::deque<std::function<void()>> Posted;
int BoxesUp = 0;

// No loop runs: the main form shows, and the user closes it at once, once
// the events already posted have run.
class FakeApplicationPeer : public TApplicationPeer
{
public:
    void Run() override { RunFakeEvents(); }
    void Terminate() override {}
    void WatchMainForm(TForm &) override {}
    void Post(std::function<void()> call) override { Posted.push_back(std::move(call)); }

    void ShowErrorBox(const String &caption, const String &text) override
    {
        FakeErrorBoxes.push_back(FakeErrorBox{caption, text});
        // A box raised while another is up, from the hook or from a posted call, nests here:
        // BoxesUp goes 1, 2, 1, 0 and the maximum stays 2.
        FakeMostBoxesAtOnce = std::max(FakeMostBoxesAtOnce, ++BoxesUp);
        if (FakeWhileBoxShows)
            FakeWhileBoxShows();
        // A modal box runs the event loop until the user closes it.
        RunFakeEvents();
        --BoxesUp;
    }

    // The queue outlives this peer, so calls left in it would otherwise run under a later
    // application.
    ~FakeApplicationPeer() override { Posted.clear(); }
};

} // namespace

void RunFakeEvents()
{
    while (!Posted.empty()) {
        // The call leaves the queue before it runs, because it may post more or open an error box
        // that drains the queue again; left at the front, it would be run a second time from
        // there.
        const std::function<void()> call = std::move(Posted.front());
        Posted.pop_front();
        call();
    }
}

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
    // No frame is deducted, and a negative extent is clamped: a width of -6 gives a client width
    // of 0, while Bounds keeps what was passed.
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
    ++TabChainings;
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
    // Set before the notification, so that a handler asking for ClientSize gets the new size.
    Client = client;
    Resized(Control);
}

void FakePeer::UserMovesFrameTo(const TRect &frame)
{
    // Throws std::bad_cast if the control is not a form.
    FrameChanged(dynamic_cast<TForm &>(Control), frame);
}

void FakePeer::Paints()
{
    // The null device context is enough for solid fills, since FillSolidRect ignores it and only
    // records.
    Paint(dynamic_cast<TCustomControl &>(Control), nullptr);
}

FakePeer &PeerOf(const TControl *control)
{
    // The control must already have its peer; the pointer is not checked.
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

TColor SystemColorToRGB(TColor color)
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
        return clBlack;
    }
}

void FillSolidRect(HDC, const TRect &rect, TColor color)
{
    FakeFills.push_back(FakeFill{rect, color});
}

bool LoadDesignResource(const String &name, String &text)
{
    const auto found = FakeDesignResources.find(name);
    // A missing design leaves text as it was.
    if (found == FakeDesignResources.end())
        return false;
    text = Utf8ToString(found->second);
    return true;
}

// There is no dialog to show: that counts as a Cancel.
bool ExecuteColorDialog(TComponent *, TColorChoice &)
{
    return false;
}

std::unique_ptr<TApplicationPeer> CreateApplicationPeer(TApplication &, const char *,
                                                        const String &)
{
    return std::make_unique<FakeApplicationPeer>();
}

String ExceptionOfTypeText(const String &typeName)
{
    return u"Exception of type " + typeName + u".";
}

String UnknownExceptionText()
{
    return u"Unknown exception.";
}
