/*
 * Keeps a control's stored state in step with its peer, the object that stands for the native
 * window. Setters write a field first and then pass it on, and bounds wait in FBounds until there
 * is a parent. A window control lists its children, counts those that are window controls and puts
 * their tab order on screen. Setting bounds, anchors or parent records a starting point for
 * anchoring, and AlignControls works from it when the parent changes size. Destruction runs from
 * the children outwards, and a control leaves its parent's list before its peer goes.
 */
#include "vcl/controls.h"

#include "vcl/core/anchors.h"
#include "vcl/core/backend.h"
#include "vcl/published.h"

#include <algorithm>

namespace {

// A control leaves its parent's list; the one removed is mostly the last
// (controls are destroyed last first), so the search starts there.
void Remove(std::vector<TControl *> &controls, TControl *control)
{
    const auto found = std::find(controls.rbegin(), controls.rend(), control);
    // base() of a reverse iterator points one past its element, hence the step: with A, B, C and C
    // found, base() is the end and the next one's base() is C.
    if (found != controls.rend())
        controls.erase(std::next(found).base());
}

} // namespace

TControl::TControl(TComponent *AOwner, std::unique_ptr<TControlPeer> peer)
    : TComponent(AOwner), FPeer(std::move(peer)), FFont(std::make_unique<TFont>())
{
    const TSize size = FPeer->ClientSize();
    FBounds = Bounds(0, 0, size.cx, size.cy);
    // Changes made inside the font object reach the window through this handler.
    FFont->OnChange = [this](TObject *) { FPeer->SetFont(*FFont); };
}

TControl::~TControl()
{
    // What this control owns goes first, while its window still exists.
    DestroyComponents();
    // By now the object is a plain TControl to dynamic_cast, so this call could not lower the
    // parent's FWinControls; ~TWinControl makes its own call for that.
    if (FParent)
        FParent->RemoveControl(this);
    FPeer.reset();
}

void TControl::SetParent(TWinControl *parent)
{
    // Without this test, setting the same parent again would move the control to the end of the
    // list.
    if (parent == FParent)
        return;
    if (FParent)
        FParent->RemoveControl(this);
    FParent = parent;
    FPeer->SetParent(parent ? parent->Peer() : nullptr);
    if (parent) {
        parent->FControls.push_back(this);
        if (auto *self = dynamic_cast<TWinControl *>(this)) {
            ++parent->FWinControls;
            // A negative order means none was given. The count is already raised, so the third
            // window control gets 2.
            if (self->FTabOrder < 0)
                self->FTabOrder = static_cast<int>(parent->FWinControls) - 1;
        }
        parent->ApplyTabOrder();
        // Bounds set before there was a parent reach the peer here, before the window is shown.
        ApplyBounds();
        FPeer->Show();
    }
    UpdateAnchorRules();
}

void TControl::SetLeft(int value)
{
    SetBounds(value, Top(), Width(), Height());
}

void TControl::SetTop(int value)
{
    SetBounds(Left(), value, Width(), Height());
}

void TControl::SetWidth(int value)
{
    SetBounds(Left(), Top(), value, Height());
}

void TControl::SetHeight(int value)
{
    SetBounds(Left(), Top(), Width(), value);
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight)
{
    // The new bounds also become the starting point for anchoring, so a later resize of the parent
    // keeps the distances set here.
    FBounds = Bounds(ALeft, ATop, AWidth, AHeight);
    ApplyBounds();
    UpdateAnchorRules();
}

int TControl::ClientWidth() const
{
    return Width();
}

int TControl::ClientHeight() const
{
    return Height();
}

void TControl::SetAnchors(TAnchors anchors)
{
    FAnchors = anchors;
    UpdateAnchorRules();
}

void TControl::SetColor(TColor color)
{
    if (FColor == color)
        return;
    FColor = color;
    FPeer->SetColor(color);
    Invalidate();
}

void TControl::Invalidate()
{
    FPeer->Invalidate();
}

void TControl::Click()
{
    DoEvent(OnClick, this);
}

void TControl::ApplyBounds()
{
    if (FParent)
        FPeer->SetBounds(FBounds);
}

void TControl::Publish(TPublisher &P)
{
    TComponent::Publish(P);
    P.Integer(u"Left", [this](int v) { SetLeft(v); });
    P.Integer(u"Top", [this](int v) { SetTop(v); });
    P.Integer(u"Width", [this](int v) { SetWidth(v); });
    P.Integer(u"Height", [this](int v) { SetHeight(v); });
    P.Set(u"Anchors", AnchorKindIdents, [this](unsigned v) { SetAnchors(TAnchors::FromBits(v)); });
    P.Integer(u"Color", [this](int v) { SetColor(v); });
    P.Object(u"Font", *FFont);
    P.Event(u"OnClick", OnClick);
}

void TControl::UpdateAnchorRules()
{
    FAnchorBounds = FBounds;
    // The -1 size marks a control without a parent, which AnchorTo leaves alone.
    FAnchorParentClient =
        FParent ? TSize{FParent->ClientWidth(), FParent->ClientHeight()} : TSize{-1, -1};
}

void TControl::AnchorTo(TSize parentClient)
{
    if (FAnchorParentClient.cx < 0)
        return;
    // Works from the recorded bounds, not the current ones, so rounding does not add up over many
    // resizes. SetBounds would replace the record, so only ApplyBounds follows.
    FBounds = AnchoredBounds(FAnchorBounds, FAnchorParentClient, parentClient, FAnchors);
    ApplyBounds();
}

TWinControl::TWinControl(TComponent *AOwner, std::unique_ptr<TControlPeer> peer)
    : TControl(AOwner, std::move(peer))
{}

TWinControl::~TWinControl()
{
    // Child controls die with their parent, as their windows do.
    DestroyComponents();
    // Children with another owner are still listed. Each one's destructor takes it off the list,
    // which ends the loop.
    while (!FControls.empty())
        delete FControls.back();
    // Here, while it is still a window control to its parent's count.
    if (Parent()) {
        Parent()->RemoveControl(this);
        // Keeps ~TControl from removing it a second time.
        FParent = nullptr;
    }
}

void TWinControl::SetTabOrder(int order)
{
    FTabOrder = order;
    if (Parent())
        Parent()->ApplyTabOrder();
}

void TWinControl::AlignControls()
{
    const TSize client{ClientWidth(), ClientHeight()};
    for (TControl *control : FControls)
        control->AnchorTo(client);
}

void TWinControl::Publish(TPublisher &P)
{
    TControl::Publish(P);
    P.Integer(u"TabOrder", [this](int v) { SetTabOrder(v); });
    P.Boolean(u"DoubleBuffered", [this](bool v) { SetDoubleBuffered(v); });
}

void TWinControl::EndTabOrderUpdate()
{
    // Cleared first, since ApplyTabOrder does nothing while it is set.
    FTabOrderDeferred = false;
    ApplyTabOrder();
}

void TWinControl::RemoveControl(TControl *control)
{
    Remove(FControls, control);
    if (dynamic_cast<TWinControl *>(control))
        --FWinControls;
}

void TWinControl::ApplyTabOrder()
{
    if (FTabOrderDeferred)
        return;
    std::vector<TWinControl *> stops;
    for (TControl *control : FControls) {
        if (auto *win = dynamic_cast<TWinControl *>(control))
            stops.push_back(win);
    }
    // Stable, so controls with equal orders stay in the sequence in which they were added.
    std::stable_sort(stops.begin(), stops.end(), [](const TWinControl *a, const TWinControl *b) {
        return a->FTabOrder < b->FTabOrder;
    });
    // Chains each window behind the one before it: orders 2, 0, 1 for A, B, C put C after B, then
    // A after C.
    for (std::size_t i = 1; i < stops.size(); ++i)
        stops[i]->Peer()->SetTabOrderAfter(*stops[i - 1]->Peer());
}

TCustomControl::TCustomControl(TComponent *AOwner)
    : TWinControl(AOwner, CreateCustomControlPeer(*this))
{}

void TCustomControl::PaintWindow(HDC dc)
{
    // The canvas borrows the caller's dc while Paint runs and gives it up afterwards.
    FCanvas.FHandle = dc;
    Dispatch(this, [this] { Paint(); });
    FCanvas.FHandle = nullptr;
}
