/*
 * Takes a colour from the screen by a route chosen once, in the constructor: reading the X root
 * window, or asking the desktop portal. On X11, Start takes the grabs and puts an event filter on
 * the whole application. Pointer moves and arrow keys then lead to ReadUnderPointer, which keeps
 * the latest colour, place and surroundings, while a click or a key leads to Take or Cancel. Both
 * call Finish before they emit Picked or Cancelled, so a slot finds the grabs released. On Wayland
 * the portal's own signals end the pick.
 */
#include "colordialog/screenpicker.h"

#include "colordialog/colorportal.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <xcb/xcb.h>

namespace {

// Pixels read either side of the hot spot, for the magnified view.
constexpr int AroundRadius = 5;

// A reply of xcb's, freed with free().
template <typename T> std::unique_ptr<T, decltype(&std::free)> Own(T *reply)
{
    return {reply, &std::free};
}

// Null unless Qt runs on X11. The constructor tests this for FOnX11, and the X11 methods rely on
// that test.
xcb_connection_t *Connection()
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// The layout of the root window's pixels.
struct PixelFormat
{
    int bitsPerPixel = 0;
    bool msbFirst = false;
    std::uint32_t masks[3] = {};
};

// Finds the screen that owns root, then the storage size for its depth and the colour masks of its
// visual. Depth and storage differ: pixels of depth 24 commonly take 32 bits.
std::optional<PixelFormat> RootFormat(xcb_connection_t *c, xcb_window_t root)
{
    const xcb_setup_t *setup = xcb_get_setup(c);
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        if (s.data->root != root)
            continue;
        PixelFormat format;
        format.msbFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
        for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f)) {
            if (f.data->depth == s.data->root_depth)
                format.bitsPerPixel = f.data->bits_per_pixel;
        }
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
                if (v.data->visual_id == s.data->root_visual) {
                    format.masks[0] = v.data->red_mask;
                    format.masks[1] = v.data->green_mask;
                    format.masks[2] = v.data->blue_mask;
                }
            }
        }
        // Channel needs a mask other than zero: it counts the mask's trailing zero bits and
        // divides by its maximum.
        if (format.bitsPerPixel < 16 || format.masks[0] == 0)
            return std::nullopt; // no true-colour root: nothing this reads
        return format;
    }
    return std::nullopt;
}

// The 8-bit value nearest to a channel of any width.
int Channel(std::uint32_t pixel, std::uint32_t mask)
{
    const int shift = __builtin_ctz(mask);
    const std::uint32_t max = mask >> shift;
    // Adding max / 2 rounds to the nearest. With mask 0xF800, max is 31, and a channel of 16 gives
    // (4080 + 15) / 31 = 132, where plain division would give 131.
    return int((((pixel & mask) >> shift) * 255 + max / 2) / max);
}

// Whether the pointer can be grabbed for the window, asked through the core
// protocol and let go again: Qt's grab through XInput 2 reports success
// even while another program holds the pointer.
bool PointerFree(xcb_connection_t *c, xcb_window_t window)
{
    const auto reply = Own(xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, window, 0, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC, XCB_NONE,
                         XCB_NONE, XCB_CURRENT_TIME),
        nullptr));
    if (!reply || reply->status != XCB_GRAB_STATUS_SUCCESS)
        return false;
    xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
    return true;
}

// A part of the root window in its own pixels, which are the screen's.
QImage ReadRoot(xcb_connection_t *c, xcb_window_t root, QRect area)
{
    const auto format = RootFormat(c, root);
    const auto geometry = Own(xcb_get_geometry_reply(c, xcb_get_geometry(c, root), nullptr));
    if (!format || !geometry)
        return QImage();
    // X refuses to read outside the root window, so the area is cut to it and the image may be
    // smaller than asked. Around x = 2 with a radius of 5, columns -3 to 7 become 0 to 7: 8 wide,
    // not 11.
    area &= QRect(0, 0, geometry->width, geometry->height);
    if (area.isEmpty())
        return QImage();
    const auto reply = Own(xcb_get_image_reply(
        c,
        xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(area.x()),
                      std::int16_t(area.y()), std::uint16_t(area.width()),
                      std::uint16_t(area.height()), ~0u),
        nullptr));
    if (!reply)
        return QImage();
    const std::uint8_t *data = xcb_get_image_data(reply.get());
    const int bytes = format->bitsPerPixel / 8;
    const int length = xcb_get_image_data_length(reply.get());
    // Scan lines are padded to 32 bits.
    const int stride = (area.width() * format->bitsPerPixel + 31) / 32 * 4;
    // The loops below run on the computed size, so a shorter reply must stop here. For example, 11
    // pixels of 24 bits fill 33 bytes, padded to a stride of 36.
    if (length < stride * area.height())
        return QImage();
    QImage image(area.size(), QImage::Format_RGB32);
    for (int y = 0; y < area.height(); ++y) {
        for (int x = 0; x < area.width(); ++x) {
            const std::uint8_t *at = data + y * stride + x * bytes;
            std::uint32_t pixel = 0;
            for (int i = 0; i < bytes; ++i) {
                // Puts the most significant byte first whatever this machine's byte order: with 4
                // bytes stored least significant first, the indexes run 3, 2, 1, 0.
                const int byte = format->msbFirst ? i : bytes - 1 - i;
                pixel = pixel << 8 | at[byte];
            }
            image.setPixel(x, y,
                           qRgb(Channel(pixel, format->masks[0]), Channel(pixel, format->masks[1]),
                                Channel(pixel, format->masks[2])));
        }
    }
    return image;
}

} // namespace

ScreenColorPicker::ScreenColorPicker(QWidget *owner) : QObject(owner), FOwner(owner)
{
    const QString platform = QGuiApplication::platformName();
    FOnX11 = platform == QLatin1String("xcb") && Connection();
    if (platform.startsWith(QLatin1String("wayland"))) {
        FPortal = std::make_unique<ColorPortal>();
        connect(FPortal.get(), &ColorPortal::AvailabilityChanged, this,
                &ScreenColorPicker::AvailabilityChanged);
        connect(FPortal.get(), &ColorPortal::Picked, this, [this](const QColor &color) {
            // Cleared before the signal, so that a slot may call Start again at once.
            FPicking = false;
            emit Picked(color);
        });
        connect(FPortal.get(), &ColorPortal::Cancelled, this, [this] {
            FPicking = false;
            emit Cancelled();
        });
    }
}

ScreenColorPicker::~ScreenColorPicker()
{
    if (FPicking && FOnX11)
        Finish();
}

bool ScreenColorPicker::CanPick() const
{
    if (FOnX11)
        return true;
    return FPortal && FPortal->Available();
}

QString ScreenColorPicker::Reason() const
{
    if (CanPick())
        return FRefusal;
    if (FPortal)
        return FPortal->Reason();
    return tr("This display offers no way to read the screen");
}

void ScreenColorPicker::Start()
{
    if (FPicking || !CanPick())
        return;
    if (FOnX11) {
        StartOnX11();
        return;
    }
    // Set before the call: if an answer came during Pick, its handler would clear the flag, and
    // setting it afterwards would leave the picker stuck, with Start doing nothing.
    FPicking = true;
    FPortal->Pick(FOwner->window()->windowHandle());
}

void ScreenColorPicker::StartOnX11()
{
    QWindow *window = FOwner->window()->windowHandle();
    if (!window || !window->isVisible())
        return;
    // Another program may hold a grab; picking then does not start, and
    // holds neither.
    const QString pointerHeld = tr("Another program holds the pointer, so picking could not start");
    if (!PointerFree(Connection(), xcb_window_t(window->winId()))) {
        FRefusal = pointerHeld;
        return;
    }
    if (!window->setKeyboardGrabEnabled(true)) {
        FRefusal = tr("Another program holds the keyboard, so picking could not start");
        return;
    }
    if (!window->setMouseGrabEnabled(true)) {
        // The keyboard is already held here, so it must be let go for a refused start to hold
        // neither.
        window->setKeyboardGrabEnabled(false);
        FRefusal = pointerHeld;
        return;
    }
    FRefusal.clear();
    FPicking = true;
    FOwner->grabMouse(Qt::CrossCursor);
    FOwner->grabKeyboard();
    FOwner->setMouseTracking(true);
    // On the application rather than on FOwner, so that input is caught whichever object Qt sends
    // it to.
    qApp->installEventFilter(this);
    ReadUnderPointer();
}

void ScreenColorPicker::Finish()
{
    // The flag and the filter go first: releasing the grabs may set off further events, and a
    // WindowDeactivate among them would otherwise lead back into Cancel.
    FPicking = false;
    qApp->removeEventFilter(this);
    FOwner->releaseKeyboard();
    FOwner->releaseMouse();
    if (QWindow *window = FOwner->window()->windowHandle()) {
        window->setKeyboardGrabEnabled(false);
        window->setMouseGrabEnabled(false);
    }
}

void ScreenColorPicker::Cancel()
{
    if (!FPicking)
        return;
    if (FOnX11)
        Finish();
    else
        FPortal->Cancel();
    // Finish has already done this on X11; the portal's route needs it here.
    FPicking = false;
    emit Cancelled();
}

void ScreenColorPicker::Take()
{
    // The screen may have changed since the last move, so the pixel is read afresh.
    ReadUnderPointer();
    Finish();
    // A failed read keeps the colour of the last good one. It is invalid only if this picker has
    // never read a pixel.
    if (FUnder.isValid())
        emit Picked(FUnder);
    else
        emit Cancelled();
}

void ScreenColorPicker::ReadUnderPointer()
{
    xcb_connection_t *c = Connection();
    const auto pointer = Own(xcb_query_pointer_reply(
        c, xcb_query_pointer(c, xcb_window_t(FOwner->window()->winId())), nullptr));
    if (!pointer)
        return;
    // The root's own pixels: the hot spot is exact at any scale and on any
    // monitor of the desktop.
    const QPoint at(pointer->root_x, pointer->root_y);
    const QImage around = ReadRoot(c, pointer->root,
                                   QRect(at - QPoint(AroundRadius, AroundRadius),
                                         QSize(2 * AroundRadius + 1, 2 * AroundRadius + 1)));
    // Read on its own, not taken from the middle of around, which is off the hot spot when the
    // area was cut at an edge.
    const QImage spot = ReadRoot(c, pointer->root, QRect(at, QSize(1, 1)));
    if (spot.isNull())
        return;
    // Stored before Hovered is emitted, because its slots may call Around(). It is also refreshed
    // when only the neighbouring pixels changed, which sends no signal.
    FAround = around;
    const QColor under = spot.pixelColor(0, 0);
    if (under == FUnder && at == FAt)
        return;
    FUnder = under;
    FAt = at;
    emit Hovered(FUnder);
}

void ScreenColorPicker::MovePointer(int dx, int dy)
{
    xcb_connection_t *c = Connection();
    // Without a destination window X takes dx and dy relative to the pointer. The query that
    // follows uses the same connection, so it sees the new place. If the warp also brings a
    // MouseMove, the second read finds nothing new and stays silent.
    xcb_warp_pointer(c, XCB_NONE, XCB_NONE, 0, 0, 0, 0, std::int16_t(dx), std::int16_t(dy));
    xcb_flush(c);
    ReadUnderPointer();
}

bool ScreenColorPicker::eventFilter(QObject *watched, QEvent *event)
{
    if (!FPicking)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        ReadUnderPointer();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            Take();
        else
            Cancel();
        return true;
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::KeyRelease:
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        const int step = key->modifiers() & Qt::ShiftModifier ? 10 : 1;
        switch (key->key()) {
        case Qt::Key_Escape:
            Cancel();
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            Take();
            break;
        case Qt::Key_Left:
            MovePointer(-step, 0);
            break;
        case Qt::Key_Right:
            MovePointer(step, 0);
            break;
        case Qt::Key_Up:
            MovePointer(0, -step);
            break;
        case Qt::Key_Down:
            MovePointer(0, step);
            break;
        default:
            break;
        }
        // Keys without a meaning here are swallowed too, so that typing does not reach the dialog
        // during a pick.
        return true;
    }
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // The filter sees these events for other widgets as well; just the owner's end the pick.
        // They are passed on, as the widget still has to handle them.
        if (watched == FOwner)
            Cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
