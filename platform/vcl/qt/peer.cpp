// The Qt back end's peers: each control is shown by one QWidget that its
// peer owns.

#include "vcl/qt/peer.h"

#include "vcl/controls.h"
#include "vcl/core/backend.h"
#include "vcl/forms.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/fonts.h"
#include "vcl/qt/mainicon.h"
#include "vcl/qt/placement.h"
#include "vcl/qt/recordedpaint.h"
#include "vcl/stdctrls.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <xcb/xcb.h>

namespace {

// What the peers of all kinds share. Interface is the framework's peer class
// this one implements.
template <typename Interface> class WidgetPeer : public QObject, public Interface, public QtPeer
{
public:
    // Takes ownership of widget and watches its events through eventFilter. The control is held by
    // reference, so it must outlive the peer.
    WidgetPeer(TWinControl &control, QWidget *widget) : FControl(control), FWidget(widget)
    {
        widget->installEventFilter(this);
    }

    ~WidgetPeer() override
    {
        // The control is already mostly gone: the widget's last events
        // must not reach it.
        if (FWidget) {
            FWidget->removeEventFilter(this);
            // Deleting the widget also deletes its Qt children. The peers of those children then
            // find FWidget null in their own destructors and delete nothing twice.
            delete FWidget.data();
        }
    }

    QWidget *Widget() const override { return FWidget; }

    void SetParent(TControlPeer *parent) override
    {
        // TControlPeer and QtPeer are unrelated bases of the same object, so the cast goes across.
        // A null parent leaves the widget without one, as a window of its own. Qt hides a widget
        // when its parent changes, so Show has to come afterwards.
        auto *peer = dynamic_cast<QtPeer *>(parent);
        FWidget->setParent(peer ? peer->Widget() : nullptr);
    }

    void SetBounds(const TRect &bounds) override
    {
        // Without a parent these bounds would place a top-level window, so they are dropped:
        // SetParent has to come first. Negative widths and heights become 0. FormPeer replaces
        // this method for windows.
        if (FWidget->parentWidget())
            FWidget->setGeometry(bounds.Left, bounds.Top, std::max(0, bounds.Width()),
                                 std::max(0, bounds.Height()));
    }

    TSize ClientSize() const override { return TSize{FWidget->width(), FWidget->height()}; }

    void SetFont(const TFont &font) override
    {
        QFont qfont = FontToQFont(font);
        // Until the window shows, its fonts wait for FormPeer::Show.
        if (FWidget->window()->testAttribute(Qt::WA_WState_Created))
            NameInstalledFamily(qfont);
        FWidget->setFont(qfont);
        if (SystemColorRole(font.Color()) != QPalette::WindowText) {
            QPalette palette = FWidget->palette();
            // Widgets draw their text in different roles: a push button's caption uses ButtonText,
            // plain text WindowText. Setting both covers either kind.
            palette.setColor(QPalette::WindowText, ColorToQColor(font.Color()));
            palette.setColor(QPalette::ButtonText, ColorToQColor(font.Color()));
            FWidget->setPalette(palette);
        }
    }

    void SetTabOrderAfter(TControlPeer &previous) override
    {
        // Qt keeps the tab order within one window, so both widgets must have been parented into
        // the same window by now.
        if (auto *peer = dynamic_cast<QtPeer *>(&previous))
            QWidget::setTabOrder(peer->Widget(), FWidget);
    }

    void Show() override { FWidget->show(); }

    void Invalidate() override
    {
        // update() only schedules a paint, so several calls before the next event loop pass cost
        // one repaint.
        if (FWidget)
            FWidget->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends Resize after the widget has taken its new size, so ClientSize already answers
        // with the new one here.
        if (watched == FWidget && event->type() == QEvent::Resize)
            TControlPeer::Resized(FControl);
        // The event is only observed: returning true would keep it from the widget.
        return false;
    }

    TWinControl &FControl;
    // Becomes null by itself when a Qt parent deletes the widget before its peer goes.
    QPointer<QWidget> FWidget;
};

class ButtonPeer : public WidgetPeer<TControlPeer>
{
public:
    explicit ButtonPeer(TButton &button) : WidgetPeer(button, new QPushButton)
    {
        auto *pushButton = static_cast<QPushButton *>(FWidget.data());
        // As a focused button on Windows: Return presses it too.
        pushButton->setAutoDefault(true);
        pushButton->setFocusPolicy(Qt::StrongFocus);
        // With this as the context object, the connection ends when the peer is destroyed.
        connect(pushButton, &QPushButton::clicked, this, [this] { Click(FControl); });
    }

    void SetText(const String &text) override
    {
        static_cast<QPushButton *>(FWidget.data())->setText(ToQString(text));
    }
};

class CustomControlPeer;

// The widget of a control that paints itself. A screen reader learns what
// its paint shows: the figure on top, with its colour's name, as the colour
// dialog's swatches say it. Paints are recorded for that only once a screen
// reader has asked about the widget; until then they go straight to it.
class CustomControlWidget : public QWidget
{
public:
    explicit CustomControlWidget(CustomControlPeer &peer);

    // A screen reader asked: the next paint, and each after it, tells it.
    void Listen()
    {
        if (FListened)
            return;
        FListened = true;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void Describe(const std::optional<QColor> &ellipse);

    CustomControlPeer &FPeer;
    bool FListened = false;
};

// To a screen reader, a control that paints itself is a picture.
QAccessibleInterface *AccessibleFor(const QString &, QObject *object)
{
    auto *widget = dynamic_cast<CustomControlWidget *>(object);
    if (!widget)
        return nullptr;
    widget->Listen();
    return new QAccessibleWidget(widget, QAccessible::Graphic);
}

CustomControlWidget::CustomControlWidget(CustomControlPeer &peer) : FPeer(peer)
{
    static const bool accessibleInstalled = (QAccessible::installFactory(AccessibleFor), true);
    Q_UNUSED(accessibleInstalled);
}

class CustomControlPeer : public WidgetPeer<TControlPeer>
{
public:
    // The widget gets a reference to a peer whose construction has not finished. It may only store
    // it; the first use comes with a paint event, once FCustom is set.
    explicit CustomControlPeer(TCustomControl &control)
        : WidgetPeer(control, new CustomControlWidget(*this)), FCustom(control)
    {}

    void PaintWith(QPainter &painter) { Paint(FCustom, &painter); }

    // When true, Qt no longer clears the background before paintEvent, so the control has to paint
    // every pixel itself.
    void SetOpaque(bool value) override { FWidget->setAttribute(Qt::WA_OpaquePaintEvent, value); }
    void SetFullRepaint(bool value) override
    {
        // The sense is inverted. With value false, a control that grows from 100 to 120 pixels in
        // width is asked to paint only the 20 new columns; with true it is painted whole on each
        // resize.
        FWidget->setAttribute(Qt::WA_StaticContents, !value);
    }

private:
    TCustomControl &FCustom;
};

void CustomControlWidget::paintEvent(QPaintEvent *)
{
    if (!FListened) {
        QPainter painter(this);
        FPeer.PaintWith(painter);
        return;
    }
    RecordedPaint paint(*this);
    FPeer.PaintWith(paint.Painter());
    Describe(paint.FilledEllipse());
}

void CustomControlWidget::Describe(const std::optional<QColor> &ellipse)
{
    const QString name =
        ellipse ? QCoreApplication::translate("CustomControl", "Ellipse") : QString();
    const QString description = ellipse ? ColorInWords(*ellipse) : QString();
    // Each change reaches a listening screen reader as an event.
    if (name != accessibleName())
        setAccessibleName(name);
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

class FormPeer : public WidgetPeer<TFormPeer>
{
public:
    explicit FormPeer(TForm &form) : WidgetPeer(form, new QWidget), FForm(form) {}

    void SetBounds(const TRect &frame) override
    {
        // The bounds are the outer frame's: the client area is what the
        // frame leaves.
        const QSize client = QSize(frame.Width(), frame.Height()).shrunkBy(FrameMargins(*FWidget));
        FWidget->move(frame.Left, frame.Top);
        // move() takes the position of the outer frame, but resize() the size inside it. A frame
        // of 400 by 300 with margins of 4 at the left, right and bottom and 24 at the top leaves
        // 392 by 272. Before the window is framed the margins are 0 and the client gets the full
        // size. A frame smaller than its margins gives 0, not a negative size.
        FWidget->resize(client.expandedTo(QSize(0, 0)));
    }

    void SetClientSize(TSize size) override { FWidget->resize(size.cx, size.cy); }

    void SetText(const String &text) override { FWidget->setWindowTitle(ToQString(text)); }

    void SetColor(TColor color) override
    {
        const QPalette::ColorRole role = SystemColorRole(color);
        if (role != QPalette::NoRole) {
            // A colour of the user's scheme follows the scheme.
            FWidget->setBackgroundRole(role);
        } else {
            QPalette palette = FWidget->palette();
            palette.setColor(QPalette::Window, ColorToQColor(color));
            FWidget->setPalette(palette);
            // An earlier call may have left the role of a scheme colour here, which would hide the
            // Window colour just set.
            FWidget->setBackgroundRole(QPalette::Window);
        }
        FWidget->setAutoFillBackground(true);
    }

    void SetBorder(TFormBorderStyle style, TBorderIcons icons) override
    {
        Qt::WindowFlags flags = Qt::Window;
        if (style == bsNone) {
            flags |= Qt::FramelessWindowHint;
        } else {
            // CustomizeWindowHint turns off Qt's default decorations, so the title bar shows just
            // what is named here. Without biSystemMenu there are no buttons at all, even if
            // biMinimize or biMaximize is given.
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (icons.Contains(biSystemMenu)) {
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                if (icons.Contains(biMinimize))
                    flags |= Qt::WindowMinimizeButtonHint;
                if (icons.Contains(biMaximize))
                    flags |= Qt::WindowMaximizeButtonHint;
            }
        }
        // Qt hides a visible window when its flags change; it needs another show to reappear.
        FWidget->setWindowFlags(flags);
    }

    void PlaceForFirstShow(TPosition position, TFormPeer *mainForm) override
    {
        DeferIcon(FWidget);
        // A designed position is the one SetBounds has already given the window.
        if (position == poDesigned)
            return;
        // Stays null without a main form, and the window is then centred on the screen instead.
        auto *over = dynamic_cast<QtPeer *>(mainForm);
        if (position == poMainFormCenter && over && over->Widget())
            PlaceCenteredOver(*FWidget, *over->Widget());
        else
            PlaceOnScreenCenter(*FWidget);
    }

    // Closing hides the window but does not delete the widget, which the peer still owns.
    void Close() override { FWidget->close(); }

    void Show() override
    {
        // Must be read before show(), which creates the native window and so sets the attribute.
        const bool first = !FWidget->testAttribute(Qt::WA_WState_Created);
        FWidget->show();
        if (!first)
            return;
        // A new window waits for the window manager to frame it before it
        // can be drawn: its request is sent now, and the fonts of its first
        // frame are settled and loaded meanwhile.
        auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
            xcb_flush(connection);
        LoadFonts(*FWidget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Reports the outer frame, the same rectangle that SetBounds takes. On a resize this comes
        // first, and the base class then reports the new client size.
        if (watched == FWidget &&
            (event->type() == QEvent::Move || event->type() == QEvent::Resize))
            FrameChanged(FForm, FromQRect(FWidget->frameGeometry()));
        return WidgetPeer::eventFilter(watched, event);
    }

private:
    TForm &FForm;
};

} // namespace

QtPeer::~QtPeer() = default;

QWidget *WidgetOf(const TControl *control)
{
    // A null control, a control without a peer and a peer of another back end all end as nullptr.
    auto *peer = control ? dynamic_cast<QtPeer *>(control->Peer()) : nullptr;
    return peer ? peer->Widget() : nullptr;
}

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton &button)
{
    // The caller owns the peer, and through it the widget; the button must outlive both.
    return std::make_unique<ButtonPeer>(button);
}

std::unique_ptr<TControlPeer> CreateCustomControlPeer(TCustomControl &control)
{
    return std::make_unique<CustomControlPeer>(control);
}

std::unique_ptr<TFormPeer> CreateFormPeer(TForm &form)
{
    return std::make_unique<FormPeer>(form);
}
