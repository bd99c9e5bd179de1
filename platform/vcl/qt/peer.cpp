// The Qt back end's peers: each control is shown by one QWidget that its
// peer owns.

#include "vcl/qt/peer.h"

#include "vcl/controls.h"
#include "vcl/core/controlpeer.h"
#include "vcl/forms.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/mainicon.h"
#include "vcl/qt/placement.h"
#include "vcl/stdctrls.h"

#include <QEvent>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <xcb/xcb.h>

namespace {

// A new window waits for the window manager to frame it before it can be
// drawn: the fonts of its first frame are settled and loaded meanwhile, the
// window's request already sent.
void LoadFontsWhileFramed(QWidget &window)
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (xcb_connection_t *connection = x11 ? x11->connection() : nullptr)
        xcb_flush(connection);
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        NameInstalledFamily(font);
        widget->setFont(font);
    }
    for (QWidget *widget : widgets)
        QFontMetricsF(widget->font()).height();
}

// What the peers of all kinds share. Interface is the framework's peer class
// this one implements.
template <typename Interface> class WidgetPeer : public QObject, public Interface, public QtPeer
{
public:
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
            delete FWidget.data();
        }
    }

    QWidget *Widget() const override { return FWidget; }

    void SetParent(TControlPeer *parent) override
    {
        auto *peer = dynamic_cast<QtPeer *>(parent);
        FWidget->setParent(peer ? peer->Widget() : nullptr);
    }

    void SetBounds(const TRect &bounds) override
    {
        if (FWidget->parentWidget())
            FWidget->setGeometry(bounds.Left, bounds.Top, std::max(0, bounds.Width()),
                                 std::max(0, bounds.Height()));
    }

    TSize ClientSize() const override { return TSize{FWidget->width(), FWidget->height()}; }

    void SetFont(const TFont &font) override
    {
        QFont qfont = FontToQFont(font);
        // Until the window shows, its fonts wait for LoadFontsWhileFramed.
        if (FWidget->window()->testAttribute(Qt::WA_WState_Created))
            NameInstalledFamily(qfont);
        FWidget->setFont(qfont);
        if (SystemColorRole(font.Color()) != QPalette::WindowText) {
            QPalette palette = FWidget->palette();
            palette.setColor(QPalette::WindowText, ColorToQColor(font.Color()));
            palette.setColor(QPalette::ButtonText, ColorToQColor(font.Color()));
            FWidget->setPalette(palette);
        }
    }

    void SetTabOrderAfter(TControlPeer &previous) override
    {
        if (auto *peer = dynamic_cast<QtPeer *>(&previous))
            QWidget::setTabOrder(peer->Widget(), FWidget);
    }

    void Show() override { FWidget->show(); }

    void Invalidate() override
    {
        if (FWidget)
            FWidget->update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == FWidget && event->type() == QEvent::Resize)
            TControlPeer::Resized(FControl);
        return false;
    }

    TWinControl &FControl;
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
        connect(pushButton, &QPushButton::clicked, this, [this] { Click(FControl); });
    }

    void SetText(const String &text) override
    {
        static_cast<QPushButton *>(FWidget.data())->setText(ToQString(text));
    }
};

class CustomControlPeer;

// The widget of a control that paints itself.
class CustomControlWidget : public QWidget
{
public:
    explicit CustomControlWidget(CustomControlPeer &peer) : peer(peer) {}

protected:
    void paintEvent(QPaintEvent *) override;

private:
    CustomControlPeer &peer;
};

class CustomControlPeer : public WidgetPeer<TControlPeer>
{
public:
    explicit CustomControlPeer(TCustomControl &control)
        : WidgetPeer(control, new CustomControlWidget(*this)), FCustom(control)
    {}

    void PaintWith(QPainter &painter) { Paint(FCustom, &painter); }

    void SetOpaque(bool value) override { FWidget->setAttribute(Qt::WA_OpaquePaintEvent, value); }
    void SetFullRepaint(bool value) override
    {
        FWidget->setAttribute(Qt::WA_StaticContents, !value);
    }

private:
    TCustomControl &FCustom;
};

void CustomControlWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    peer.PaintWith(painter);
}

class FormPeer : public WidgetPeer<TFormPeer>
{
public:
    explicit FormPeer(TForm &form) : WidgetPeer(form, new QWidget), FForm(form) {}

    void SetBounds(const TRect &frame) override
    {
        // The bounds are the outer frame's: the client area is what the
        // frame leaves.
        const QSize border = FWidget->frameGeometry().size() - FWidget->size();
        FWidget->move(frame.Left, frame.Top);
        FWidget->resize(std::max(0, frame.Width() - border.width()),
                        std::max(0, frame.Height() - border.height()));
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
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            if (icons.Contains(biSystemMenu)) {
                flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
                if (icons.Contains(biMinimize))
                    flags |= Qt::WindowMinimizeButtonHint;
                if (icons.Contains(biMaximize))
                    flags |= Qt::WindowMaximizeButtonHint;
            }
        }
        FWidget->setWindowFlags(flags);
    }

    void PlaceForFirstShow(TPosition position, TFormPeer *mainForm) override
    {
        DeferIcon(FWidget);
        if (position == poDesigned)
            return;
        auto *over = dynamic_cast<QtPeer *>(mainForm);
        if (position == poMainFormCenter && over && over->Widget())
            PlaceCentredOver(*FWidget, *over->Widget());
        else
            PlaceOnScreenCentre(*FWidget);
    }

    void Close() override { FWidget->close(); }

    void Show() override
    {
        const bool first = !FWidget->testAttribute(Qt::WA_WState_Created);
        FWidget->show();
        if (first)
            LoadFontsWhileFramed(*FWidget);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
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
    auto *peer = control ? dynamic_cast<QtPeer *>(control->Peer()) : nullptr;
    return peer ? peer->Widget() : nullptr;
}

std::unique_ptr<TControlPeer> CreateButtonPeer(TButton &button)
{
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
