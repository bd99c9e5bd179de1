#include "controls.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>

// The widget of a control that paints itself.
class CustomControlWidget : public QWidget
{
public:
    explicit CustomControlWidget(TCustomControl *control) : control(control) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        control->PaintWindow(painter);
    }

private:
    TCustomControl *control;
};

namespace {

// Keeps a layout computed from the anchors' distances and a new parent size.
void anchorAxis(bool nearEdge, bool farEdge, int delta, int &position, int &extent)
{
    if (nearEdge && farEdge)
        extent += delta;
    else if (farEdge)
        position += delta;
    else if (!nearEdge)
        position += delta / 2;
}

} // namespace

TControl::TControl(TComponent *AOwner, QWidget *widget)
    : TComponent(AOwner), FWidget(widget), FFont(new TFont(this))
{
    FBounds = QRect(QPoint(0, 0), widget->size());
    connect(FFont, &TFont::Changed, this, [this] {
        FWidget->setFont(FFont->ToQFont());
        if (SystemColorRole(FFont->Color()) != QPalette::WindowText) {
            QPalette palette = FWidget->palette();
            palette.setColor(QPalette::WindowText, ColorToQColor(FFont->Color()));
            palette.setColor(QPalette::ButtonText, ColorToQColor(FFont->Color()));
            FWidget->setPalette(palette);
        }
    });
}

TControl::~TControl()
{
    // What this control owns goes first, while its widget still exists.
    DestroyComponents();
    if (FParent)
        FParent->FControls.removeOne(this);
    delete FWidget.data();
}

void TControl::SetParent(TWinControl *parent)
{
    if (parent == FParent)
        return;
    if (FParent)
        FParent->FControls.removeOne(this);
    FParent = parent;
    FWidget->setParent(parent ? parent->Widget() : nullptr);
    if (parent) {
        parent->FControls.append(this);
        if (auto *self = qobject_cast<TWinControl *>(this); self && self->FTabOrder < 0) {
            self->FTabOrder = static_cast<int>(std::count_if(
                                  parent->FControls.cbegin(), parent->FControls.cend(),
                                  [](TControl *c) { return qobject_cast<TWinControl *>(c); })) -
                              1;
        }
        parent->ApplyTabOrder();
        ApplyBounds();
        FWidget->show();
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
    FBounds = QRect(ALeft, ATop, AWidth, AHeight);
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
    ColorChanged();
    Invalidate();
}

void TControl::Invalidate()
{
    if (FWidget)
        FWidget->update();
}

void TControl::Click()
{
    DoEvent(OnClick, this);
}

void TControl::ApplyBounds()
{
    if (FWidget && FWidget->parentWidget()) {
        FWidget->setGeometry(FBounds.x(), FBounds.y(), std::max(0, FBounds.width()),
                             std::max(0, FBounds.height()));
    }
}

void TControl::UpdateAnchorRules()
{
    FAnchorBounds = FBounds;
    FAnchorParentClient =
        FParent ? QSize(FParent->ClientWidth(), FParent->ClientHeight()) : QSize();
}

void TControl::AnchorTo(QSize parentClient)
{
    if (!FAnchorParentClient.isValid())
        return;
    int x = FAnchorBounds.x();
    int y = FAnchorBounds.y();
    int width = FAnchorBounds.width();
    int height = FAnchorBounds.height();
    anchorAxis(FAnchors.testFlag(akLeft), FAnchors.testFlag(akRight),
               parentClient.width() - FAnchorParentClient.width(), x, width);
    anchorAxis(FAnchors.testFlag(akTop), FAnchors.testFlag(akBottom),
               parentClient.height() - FAnchorParentClient.height(), y, height);
    FBounds = QRect(x, y, width, height);
    ApplyBounds();
}

TWinControl::TWinControl(TComponent *AOwner, QWidget *widget) : TControl(AOwner, widget)
{
    widget->installEventFilter(this);
}

TWinControl::~TWinControl()
{
    // Child controls die with their parent, as their widgets do.
    DestroyComponents();
    const QList<TControl *> children = FControls;
    for (auto it = children.crbegin(); it != children.crend(); ++it)
        delete *it;
}

void TWinControl::SetTabOrder(int order)
{
    FTabOrder = order;
    if (Parent())
        Parent()->ApplyTabOrder();
}

void TWinControl::AlignControls()
{
    const QSize client(ClientWidth(), ClientHeight());
    for (TControl *control : FControls)
        control->AnchorTo(client);
}

bool TWinControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Widget() && event->type() == QEvent::Resize)
        AlignControls();
    return TControl::eventFilter(watched, event);
}

void TWinControl::ApplyTabOrder()
{
    QList<TWinControl *> stops;
    for (TControl *control : FControls) {
        if (auto *win = qobject_cast<TWinControl *>(control))
            stops.append(win);
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TWinControl *a, const TWinControl *b) {
        return a->FTabOrder < b->FTabOrder;
    });
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1]->Widget(), stops[i]->Widget());
}

TCustomControl::TCustomControl(TComponent *AOwner)
    : TWinControl(AOwner, new CustomControlWidget(this))
{}

void TCustomControl::PaintWindow(QPainter &painter)
{
    FCanvas.FHandle = &painter;
    Dispatch(this, [this] { Paint(); });
    FCanvas.FHandle = nullptr;
}
