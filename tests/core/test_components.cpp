// Components and their owners, controls and their parents, tab order,
// anchors, and the dispatch of handlers.

#include "classes.h"
#include "extctrls.h"
#include "fakebackend.h"
#include "filledform.h"
#include "forms.h"
#include "printing.h"
#include "stdctrls.h"
#include "vcl/core/anchors.h"

#include <doctest/doctest.h>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Writes its name into a log as it goes, and what it hears as an owner.
class TLogged : public TComponent
{
public:
    // The base constructor runs first and tells the owner at once, so the owner's "got" entry is
    // written before this object has its log or name.
    TLogged(TComponent *AOwner, std::vector<std::string> &log, std::string name)
        : TComponent(AOwner), log(log), name(std::move(name))
    {}
    // Runs ahead of ~TComponent, which leaves the owner and destroys the owned components; a
    // component's own entry therefore comes before those of its children and before its owner's
    // "lost".
    ~TLogged() override { log.push_back("destroyed " + name); }

protected:
    // An added component is not made yet, a removed one mostly gone: only
    // its address may be used.
    void Notification(TComponent *AComponent, TOperation Operation) override
    {
        // The count is the one after the change: the first component added logs 1, and losing one
        // of two logs 1 as well.
        log.push_back(name + (Operation == opInsert ? " got " : " lost ") +
                      std::to_string(ComponentCount()));
        static_cast<void>(AComponent);
    }

private:
    // A reference, so the vector must be declared before the components that write to it and
    // outlive them.
    std::vector<std::string> &log;
    std::string name;
};

} // namespace

TEST_CASE("an owner destroys what it owns, last made first")
{
    std::vector<std::string> log;
    auto *owner = new TLogged(nullptr, log, "owner");
    new TLogged(owner, log, "first");
    auto *second = new TLogged(owner, log, "second");
    // Only the direct owner hears of it: "second got 1" is logged, and nothing for owner.
    new TLogged(second, log, "grandchild");
    CHECK(owner->ComponentCount() == 2);
    CHECK(log == std::vector<std::string>{"owner got 1", "owner got 2", "second got 1"});
    log.clear();

    delete owner;
    // There is no "lost" entry here. The children go in ~TComponent, when the TLogged part of
    // their owner has already been destroyed and its Notification can no longer be called.
    const std::vector<std::string> expected{"destroyed owner", "destroyed second",
                                            "destroyed grandchild", "destroyed first"};
    CHECK(log == expected);
}

TEST_CASE("a component destroyed first leaves its owner, which hears of it")
{
    std::vector<std::string> log;
    TLogged owner(nullptr, log, "owner");
    auto *a = new TLogged(&owner, log, "a");
    auto *b = new TLogged(&owner, log, "b");
    log.clear();
    delete a;
    CHECK(owner.Components() == std::vector<TComponent *>{b});
    CHECK(log == std::vector<std::string>{"destroyed a", "owner lost 1"});
}

TEST_CASE("FindComponent finds by name, ignoring case")
{
    TComponent owner(nullptr);
    auto *button = new TComponent(&owner);
    button->SetName(u"Button1");
    CHECK(owner.FindComponent(u"Button1") == button);
    CHECK(owner.FindComponent(u"BUTTON1") == button);
    CHECK(owner.FindComponent(u"Button2") == nullptr);
}

TEST_CASE("a form takes its controls, and their windows, with it")
{
    // The counts below are absolute, so a peer left over from an earlier test would spoil them.
    REQUIRE(FakePeer::Live == 0);
    const auto [form, button, panel, nested, held] = FilledForm();

    CHECK(form->ComponentCount() == 4);
    // Being owned and being a child are separate things: nested has the panel as its parent, so it
    // is missing from the form's list of controls.
    CHECK(form->Controls() == std::vector<TControl *>{button, panel, held});
    CHECK(panel->Controls() == std::vector<TControl *>{nested});
    CHECK(PeerOf(nested).Parent == &PeerOf(panel));
    CHECK(PeerOf(held).Parent == &PeerOf(form));
    CHECK(PeerOf(button).Shown);
    // One peer for the form and one for each of the four controls.
    CHECK(FakePeer::Live == 5);

    delete form;
    CHECK(FakePeer::Live == 0);
}

TEST_CASE("a control destroyed first leaves its parent")
{
    TForm form(nullptr);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);

    delete button;
    CHECK(form.Controls() == std::vector<TControl *>{panel});
    CHECK(form.Components() == std::vector<TComponent *>{panel});
    CHECK(FakePeer::Live == 2);
}

TEST_CASE("a control whose owner goes first leaves its parent")
{
    TForm holder(nullptr);
    auto *owner = new TForm(nullptr);
    auto *panel = new TPanel(owner);
    panel->SetParent(&holder);
    // The panel belongs to owner but sits on holder, which lives on. It has to take itself off
    // holder's list as it goes, or holder would keep a pointer to a destroyed control.
    delete owner;
    CHECK(holder.Controls().empty());
    CHECK(FakePeer::Live == 1);
}

TEST_CASE("a control moved to another parent leaves the first")
{
    TForm form(nullptr);
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    // The button has to leave the form's list in the same call, or it would be the child of two
    // parents.
    button->SetParent(panel);
    CHECK(form.Controls() == std::vector<TControl *>{panel});
    CHECK(panel->Controls() == std::vector<TControl *>{button});
    CHECK(PeerOf(button).Parent == &PeerOf(panel));
}

TEST_CASE("tab order: numbered as added, and the windows chained by it")
{
    TForm form(nullptr);
    auto *a = new TButton(&form);
    auto *b = new TButton(&form);
    auto *c = new TButton(&form);
    for (TButton *button : {a, b, c})
        button->SetParent(&form);
    CHECK(a->TabOrder() == 0);
    CHECK(b->TabOrder() == 1);
    CHECK(c->TabOrder() == 2);
    CHECK(PeerOf(b).TabPrevious == &PeerOf(a));
    CHECK(PeerOf(c).TabPrevious == &PeerOf(b));

    c->SetTabOrder(-1);
    // The order is now c (-1), a (0), b (1). Nothing is checked for c, since a peer can be told
    // which one it follows but not that it follows none.
    CHECK(PeerOf(a).TabPrevious == &PeerOf(c));
    CHECK(PeerOf(b).TabPrevious == &PeerOf(a));
}

TEST_CASE("sizes of zero or less are kept, the window gets none")
{
    TForm form(nullptr);
    auto *button = new TButton(&form);
    button->SetParent(&form);
    button->SetBounds(10, 4, -5, 0);
    CHECK(button->Width() == -5);
    CHECK(button->Height() == 0);
    // The framework hands the negative width on as it is, and the peer turns it into an empty
    // client. Clamping in the control instead would lose the -5 that Width() has to give back.
    CHECK(PeerOf(button).Client == TSize{0, 0});
    CHECK(PeerOf(button).Bounds == Bounds(10, 4, -5, 0));
}

TEST_CASE("a form's bounds are its frame, and follow the window")
{
    TForm form(nullptr);
    form.SetBounds(100, 50, 400, 300);
    CHECK(PeerOf(&form).Bounds == Bounds(100, 50, 400, 300));
    // This reports the new frame without touching the peer's own Bounds. Those change only through
    // SetBounds, so the old values further down prove that the framework did not answer with such
    // a call.
    PeerOf(&form).UserMovesFrameTo(Bounds(30, 20, 410, 320));
    CHECK(form.BoundsRect() == Bounds(30, 20, 410, 320));
    // Moved by the user: nothing is put back on the window.
    CHECK(PeerOf(&form).Bounds == Bounds(100, 50, 400, 300));
}

TEST_CASE("anchors: where a control goes when its parent's client changes")
{
    struct Row
    {
        const char *name;
        TAnchors anchors;
        TSize now;
        TRect expected;
    };
    const TRect bounds = Bounds(5, 35, 324, 222);
    const TSize before{334, 262};
    // From 334 by 262 to 600 by 400 the parent grows by 266 and 138. Stretching adds that to the
    // size, 324 + 266 = 590 and 222 + 138 = 360; moving adds it to the position, 5 + 266 = 271 and
    // 35 + 138 = 173. Without anchors 267 / 2 gives 133, and -3 / 2 gives -1, where a shift to the
    // right would give -2. Sizes are not stopped at zero: 324 - 334 = -10.
    const Row rows[] = {
        {"left and top stay", TAnchors{akLeft, akTop}, {600, 400}, bounds},
        {"all four stretch",
         TAnchors{akLeft, akTop, akRight, akBottom},
         {600, 400},
         Bounds(5, 35, 590, 360)},
        {"right and bottom move",
         TAnchors{akRight, akBottom},
         {600, 400},
         Bounds(271, 173, 324, 222)},
        {"no anchor: half the change, truncated",
         TAnchors{},
         {601, 399},
         Bounds(5 + 133, 35 + 68, 324, 222)},
        {"no anchor, shrinking: truncated toward zero",
         TAnchors{},
         {331, 259},
         Bounds(5 - 1, 35 - 1, 324, 222)},
        {"stretched below nothing",
         TAnchors{akLeft, akTop, akRight, akBottom},
         {0, 0},
         Bounds(5, 35, -10, -40)},
    };
    for (const Row &row : rows) {
        CAPTURE(row.name);
        CHECK(AnchoredBounds(bounds, before, row.now, row.anchors) == row.expected);
    }
}

TEST_CASE("anchored controls follow the parent, from the distances first taken")
{
    TForm form(nullptr);
    FakePeer &window = PeerOf(&form);
    // Sets the size without reporting a resize. It comes before the controls are given bounds and
    // anchors, as their distances are measured against this client.
    window.SetClientSize({334, 262});
    auto *panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(5, 35, 324, 222);
    panel->SetAnchors(TAnchors{akLeft, akTop, akRight, akBottom});
    auto *centered = new TButton(&form);
    centered->SetParent(&form);
    centered->SetBounds(100, 100, 75, 25);
    centered->SetAnchors(TAnchors{});

    window.UserResizesClientTo({600, 400});
    CHECK(panel->BoundsRect() == Bounds(5, 35, 590, 360));
    CHECK(PeerOf(panel).Bounds == Bounds(5, 35, 590, 360));
    // Odd steps there and back: no rounding piles up.
    for (int i = 0; i < 5; ++i) {
        // Worked out from one step to the next, centered would end at 101: +133 on the way to 600,
        // -132 from there to 335, then 0 to 334. Measured from the first distances it returns to
        // 100.
        window.UserResizesClientTo({335 + 2 * i, 263 + 2 * i});
        window.UserResizesClientTo({334, 262});
    }
    CHECK(panel->BoundsRect() == Bounds(5, 35, 324, 222));
    CHECK(centered->BoundsRect() == Bounds(100, 100, 75, 25));
}

TEST_CASE("dispatch: an escaping exception goes to the installed handler")
{
    TComponent sender(nullptr);
    std::vector<std::string> handled;
    TObject *seen = nullptr;
    SetExceptionHandler([&](TObject *Sender) {
        seen = Sender;
        try {
            // Throws the current exception again to find out its type. This works only while the
            // handler is called from inside a catch block; with no exception being handled, a bare
            // throw ends the program.
            throw;
        } catch (const std::exception &e) {
            handled.push_back(e.what());
        }
    });
    bool after = false;
    Dispatch(&sender, [&] {
        throw std::runtime_error("The disk is on fire");
        after = true;
    });
    // The handler is global and refers to local variables of this test, so it has to go before
    // they do. The next test also counts on there being none.
    SetExceptionHandler(nullptr);
    CHECK(handled == std::vector<std::string>{"The disk is on fire"});
    CHECK(seen == &sender);
    CHECK_FALSE(after);
}

TEST_CASE("dispatch without a handler lets the exception go on")
{
    TComponent sender(nullptr);
    // An int is no std::exception, so this also shows that Dispatch does not depend on the type
    // thrown.
    CHECK_THROWS_AS(Dispatch(&sender, [] { throw 42; }), int);
    // An event without a handler is nothing to run.
    CHECK_NOTHROW(DoEvent(TNotifyEvent{}, &sender));
}

TEST_CASE("a click runs OnClick with the control as sender")
{
    TForm form(nullptr);
    auto *button = new TButton(&form);
    std::vector<TObject *> senders;
    button->OnClick = [&](TObject *Sender) { senders.push_back(Sender); };
    PeerOf(button).UserClicks();
    CHECK(senders == std::vector<TObject *>{button});
}

TEST_CASE("properties reach the window")
{
    TForm form(nullptr);
    FakePeer &window = PeerOf(&form);
    // Nothing has been set yet. A FakePeer starts with colour 0, so clBtnFace here shows that the
    // form sends its defaults to a new window. The same goes for bsSizeable below, as the peer
    // starts with bsNone.
    CHECK(window.Color == clBtnFace);
    CHECK(window.BorderIcons == TBorderIcons{biSystemMenu, biMinimize, biMaximize});
    form.SetCaption(u"GDI+ Ovalora");
    form.SetColor(clWhite);
    form.SetBorderIcons(TBorderIcons{biSystemMenu});
    // The font is changed in place, with no setter of the form called; the change has to find its
    // way from the font to the window.
    form.Font()->SetName(u"ＭＳ Ｐゴシック");
    form.Font()->SetHeight(-12);
    CHECK(window.Text == u"GDI+ Ovalora");
    CHECK(window.Color == clWhite);
    CHECK(window.BorderIcons == TBorderIcons{biSystemMenu});
    CHECK(window.BorderStyle == bsSizeable);
    CHECK(window.FontName == u"ＭＳ Ｐゴシック");
    CHECK(window.FontHeight == -12);

    auto *button = new TButton(&form);
    button->SetCaption(u"Button1");
    CHECK(PeerOf(button).Text == u"Button1");
    CHECK(button->Caption() == u"Button1");
}

TEST_CASE("a form is placed at its first show only")
{
    TForm form(nullptr);
    form.SetPosition(poScreenCenter);
    FakePeer &window = PeerOf(&form);
    form.Show();
    CHECK(window.Placed);
    CHECK(window.PlacedFor == poScreenCenter);
    CHECK(window.Shown);
    // Where the user took it, it stays when it shows again.
    window.Placed = false;
    // The peer never clears Placed by itself, so the test did it above; a second placing would set
    // it again.
    form.Show();
    CHECK_FALSE(window.Placed);
}
