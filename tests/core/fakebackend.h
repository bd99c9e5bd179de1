#pragma once

// A back end without a window system for the core's tests: each peer keeps
// what the framework asked of it, and the test plays the window system's
// part (a click, a resize, a paint, a turn of the event loop). Built on both
// platforms.

#include "colorliterals.h"
#include "vcl/core/backend.h"
#include "vcltypes.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class FakePeer : public TFormPeer
{
public:
    explicit FakePeer(TWinControl &control);
    ~FakePeer() override;

    // Peers alive now, of every kind.
    static int Live;

    void SetParent(TControlPeer *parent) override;
    void SetBounds(const TRect &bounds) override;
    TSize ClientSize() const override { return Client; }
    void SetFont(const TFont &font) override;
    void SetTabOrderAfter(TControlPeer &previous) override;
    void Show() override { Shown = true; }
    void Invalidate() override { ++Invalidations; }
    void SetText(const String &text) override { Text = text; }
    void SetColor(TColor color) override { Color = color; }
    void SetOpaque(bool value) override { Opaque = value; }
    void SetFullRepaint(bool value) override { FullRepaint = value; }
    void SetClientSize(TSize size) override { Client = size; }
    void SetBorder(TFormBorderStyle style, TBorderIcons icons) override;
    void PlaceForFirstShow(TPosition position, TFormPeer *mainForm) override;
    void Close() override { Closed = true; }

    // What the window system would do.
    void UserClicks();
    void UserResizesClientTo(TSize client);
    void UserMovesFrameTo(const TRect &frame);
    void Paints();

    TWinControl &Control;
    FakePeer *Parent = nullptr;
    FakePeer *TabPrevious = nullptr;
    TRect Bounds;
    TSize Client;
    String Text;
    TColor Color = 0;
    String FontName;
    int FontHeight = 0;
    bool Opaque = false;
    bool FullRepaint = true;
    bool Shown = false;
    bool Closed = false;
    int Invalidations = 0;
    TFormBorderStyle BorderStyle = bsNone;
    TBorderIcons BorderIcons;
    bool Placed = false;
    TPosition PlacedFor = poDesigned;
    FakePeer *PlacedOver = nullptr;
};

FakePeer &PeerOf(const TControl *control);

// What TCanvas::FillRect was asked to fill, in order.
struct FakeFill
{
    TRect Rect;
    TColor Color;
    friend bool operator==(const FakeFill &, const FakeFill &) = default;
};
extern std::vector<FakeFill> FakeFills;

// The designs compiled into the fake program, by class name.
extern std::map<String, std::string> FakeDesignResources;

// Runs what the application posted to the event loop, in order, until
// nothing is left; the application's Run does it too.
void RunFakeEvents();

// The error boxes shown, in order.
struct FakeErrorBox
{
    String Caption;
    String Text;
    friend bool operator==(const FakeErrorBox &, const FakeErrorBox &) = default;
};
extern std::vector<FakeErrorBox> FakeErrorBoxes;
// Runs while each error box is up, before the box's own loop runs what is
// posted; the most boxes that were up at once.
extern std::function<void()> FakeWhileBoxShows;
extern int FakeMostBoxesAtOnce;

// The plain colours the fake back end gives the scheme's colours, none of
// them a colour the tests set.
constexpr TColor FakeBtnFace = ColorLiterals::ColorRef(0xF0, 0xF0, 0xF0);
constexpr TColor FakeBtnShadow = ColorLiterals::ColorRef(0xA0, 0xA0, 0xA0);
constexpr TColor FakeBtnHighlight = ColorLiterals::ColorRef(0xFE, 0xFE, 0xFE);
constexpr TColor FakeWindowText = ColorLiterals::ColorRef(0x00, 0x00, 0x00);
