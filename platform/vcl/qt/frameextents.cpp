#include "vcl/qt/frameextents.h"

#include "vcl/qt/xcbreply.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>
#include <optional>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

// A window manager answers within milliseconds; one that does not answer
// at all must not hold up the start.
constexpr std::chrono::milliseconds AnswerTimeout{300};

using XcbConnection = std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)>;

// One question to the window manager: sent in full when made, so that the
// answer travels while the program does other work, and read on demand.
class FrameExtentsQuery
{
public:
    explicit FrameExtentsQuery(bool fixedSize);
    ~FrameExtentsQuery();
    FrameExtentsQuery(const FrameExtentsQuery &) = delete;
    FrameExtentsQuery &operator=(const FrameExtentsQuery &) = delete;

    // The frame in the window manager's pixels; empty if it does not answer.
    QMargins Answer();

private:
    bool Send(bool fixedSize, xcb_window_t root);
    std::optional<QMargins> ReadExtents();

    XcbConnection FConnection{nullptr, &xcb_disconnect};
    xcb_window_t FWindow = XCB_WINDOW_NONE;
    xcb_atom_t FExtentsAtom = XCB_ATOM_NONE;
    bool FAsked = false;
};

FrameExtentsQuery::FrameExtentsQuery(bool fixedSize)
{
    // A connection of our own: Qt's reads its events on another thread.
    int screenNumber = 0;
    FConnection.reset(xcb_connect(nullptr, &screenNumber));
    if (xcb_connection_has_error(FConnection.get()))
        return;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(FConnection.get()));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (screens.rem)
        FAsked = Send(fixedSize, screens.data->root);
}

FrameExtentsQuery::~FrameExtentsQuery()
{
    if (FWindow != XCB_WINDOW_NONE) {
        xcb_destroy_window(FConnection.get(), FWindow);
        xcb_flush(FConnection.get());
    }
}

bool FrameExtentsQuery::Send(bool fixedSize, xcb_window_t root)
{
    xcb_connection_t *c = FConnection.get();

    // The four names in one round trip.
    const char *const names[] = {"_NET_SUPPORTED", "_NET_REQUEST_FRAME_EXTENTS",
                                 "_NET_FRAME_EXTENTS", "_MOTIF_WM_HINTS"};
    constexpr int NameCount = int(std::size(names));
    xcb_intern_atom_cookie_t cookies[NameCount];
    for (int i = 0; i < NameCount; ++i)
        cookies[i] = xcb_intern_atom(c, 0, std::strlen(names[i]), names[i]);
    xcb_atom_t atoms[NameCount] = {};
    for (int i = 0; i < NameCount; ++i) {
        const XcbReply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(c, cookies[i], nullptr));
        if (!reply)
            return false;
        atoms[i] = reply->atom;
    }
    const xcb_atom_t request = atoms[1];
    FExtentsAtom = atoms[2];

    // Whether the window manager knows the request, asked in the same
    // round trip as the request itself.
    const xcb_get_property_cookie_t supportedCookie =
        xcb_get_property(c, 0, root, atoms[0], XCB_ATOM_ATOM, 0, 4096);

    // An unmapped stand-in for the window to come: a normal top-level window.
    FWindow = xcb_generate_id(c);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, FWindow, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    // The Motif hints Qt gives both our windows: a border with resize
    // handles, a title and a window menu; move, resize and close. Window
    // managers such as icewm draw a thinner border for a fixed-size window
    // without them, which is not the frame the real window gets.
    constexpr std::uint32_t MotifFunctionsAndDecorations = 0x3, MoveResizeClose = 0x26,
                            BorderHandlesTitleMenu = 0x1e;
    const std::uint32_t motif[5] = {MotifFunctionsAndDecorations, MoveResizeClose,
                                    BorderHandlesTitleMenu, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, FWindow, atoms[3], atoms[3], 32, 5, motif);
    if (fixedSize) {
        // WM_NORMAL_HINTS with a minimum size equal to the maximum: many
        // window managers leave the resize handles off such a window.
        constexpr std::uint32_t PMinSize = 16, PMaxSize = 32;
        std::uint32_t hints[18] = {PMinSize | PMaxSize, 0, 0, 0, 0, 1, 1, 1, 1};
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, FWindow, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    }
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = FWindow;
    message.type = request;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);

    const XcbReply<xcb_get_property_reply_t> supported(
        xcb_get_property_reply(c, supportedCookie, nullptr));
    if (!supported || supported->format != 32)
        return false;
    const auto *list = static_cast<const xcb_atom_t *>(xcb_get_property_value(supported.get()));
    const int count = xcb_get_property_value_length(supported.get()) / 4;
    return std::find(list, list + count, request) != list + count;
}

std::optional<QMargins> FrameExtentsQuery::ReadExtents()
{
    xcb_connection_t *c = FConnection.get();
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, FWindow, FExtentsAtom, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

QMargins FrameExtentsQuery::Answer()
{
    if (!FAsked)
        return {};
    xcb_connection_t *c = FConnection.get();
    std::optional<QMargins> answer;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    for (;;) {
        while (const XcbReply<xcb_generic_event_t> event{xcb_poll_for_event(c)}) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event.get());
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY &&
                notify->atom == FExtentsAtom)
                answer = ReadExtents();
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (answer || left.count() <= 0 || xcb_connection_has_error(c))
            break;
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        poll(&fd, 1, int(left.count()));
    }
    FAsked = false;
    return answer.value_or(QMargins());
}

bool OnX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

// Windows of one kind get the same frame: one question for each kind.
struct Kind
{
    std::unique_ptr<FrameExtentsQuery> pending;
    std::optional<QMargins> answer;
};

Kind &KindOf(bool fixedSize)
{
    static Kind fixed, sizeable;
    return fixedSize ? fixed : sizeable;
}

} // namespace

void PrefetchFrameExtents(bool fixedSize)
{
    Kind &k = KindOf(fixedSize);
    if (OnX11() && !k.answer && !k.pending)
        k.pending = std::make_unique<FrameExtentsQuery>(fixedSize);
}

QMargins ExpectedFrameExtents(bool fixedSize)
{
    if (!OnX11())
        return {};
    Kind &k = KindOf(fixedSize);
    if (!k.answer) {
        if (!k.pending)
            k.pending = std::make_unique<FrameExtentsQuery>(fixedSize);
        k.answer = k.pending->Answer();
        k.pending.reset();
    }
    // The window manager counts device pixels, Qt's are larger by the ratio.
    const QScreen *screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    const QMargins &e = *k.answer;
    return QMargins(qRound(e.left() / ratio), qRound(e.top() / ratio), qRound(e.right() / ratio),
                    qRound(e.bottom() / ratio));
}
