/*
 * Finds out how wide a frame the X window manager will put round a window before that window
 * exists. ExpectedFrameExtents asks once for each kind of window, keeps the answer and scales it
 * to Qt's pixels. To ask, askWindowManager creates a window that is never shown, sends a request
 * about it and waits for the answer to appear as a property on it. Empty margins mean that no
 * answer could be had.
 */
#include "frameextents.h"

#include <QGuiApplication>
#include <QScreen>
#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

// A window manager answers within milliseconds; one that does not answer
// at all must not hold up the start.
constexpr std::chrono::milliseconds AnswerTimeout{300};

template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves them to the caller. A null reply is fine, as
// unique_ptr then frees nothing.
template <typename T> XcbReply<T> own(T *reply)
{
    return XcbReply<T>(reply, &std::free);
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // The 0 asks the server to create an unknown atom, so XCB_ATOM_NONE comes back only when the
    // request fails. Each call waits for the server's reply.
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::optional<QMargins> readExtents(xcb_connection_t *connection, xcb_window_t window,
                                    xcb_atom_t property)
{
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 4),
        nullptr));
    // Four 32-bit values make 16 bytes. A missing property has format 0 and is turned away here
    // too.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // The property lists left, right, top, bottom, but QMargins takes left, top, right, bottom: 4,
    // 4, 30, 5 becomes QMargins(4, 30, 4, 5).
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

bool supports(xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const xcb_atom_t supported = atom(connection, "_NET_SUPPORTED");
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096),
        nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    // The length is in bytes, and an atom takes four.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, feature) != atoms + count;
}

QMargins askWindowManager(bool fixedSize)
{
    // A connection of our own: Qt's reads its events on another thread.
    int screenNumber = 0;
    // xcb_connect returns an object even when it fails, and that too must be disconnected, so it
    // is owned before the error check.
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> owned(
        xcb_connect(nullptr, &screenNumber), &xcb_disconnect);
    xcb_connection_t *connection = owned.get();
    if (xcb_connection_has_error(connection))
        return {};
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens can be reached only by stepping through them; screenNumber is the display's default
    // one.
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    if (!screens.rem)
        return {};
    const xcb_window_t root = screens.data->root;

    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    // Without this check, a window manager that does not know the request would cost the whole
    // timeout.
    if (!supports(connection, root, request))
        return {};

    // An unmapped stand-in for the window to come: a normal top-level window.
    const xcb_window_t window = xcb_generate_id(connection);
    // Property changes are selected as the window is created, before the request goes out, so the
    // answer cannot slip by unnoticed.
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &mask);
    if (fixedSize) {
        // WM_NORMAL_HINTS with a minimum size equal to the maximum: many window
        // managers leave the resize handles off such a window.
        constexpr std::uint32_t PMinSize = 16, PMaxSize = 32;
        // Words 5 to 8 are the minimum width and height and the maximum width and height, all 1
        // like the window itself. The flags say that only these count.
        std::uint32_t hints[18] = {PMinSize | PMaxSize, 0, 0, 0, 0, 1, 1, 1, 1};
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_NORMAL_HINTS,
                            XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    }

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    // The event goes to the root window with these masks because the window manager listens there;
    // sent to the new window, it would not reach it.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char *>(&message));
    // XCB buffers requests; unflushed, they would stay here while the loop below waits for their
    // answer.
    xcb_flush(connection);

    std::optional<QMargins> answer;
    const auto deadline = std::chrono::steady_clock::now() + AnswerTimeout;
    while (!answer) {
        // Queued events are drained before poll, since waiting for a reply may already have read
        // them off the socket, where poll would no longer see them.
        while (auto event = own(xcb_poll_for_event(connection))) {
            const auto *notify = reinterpret_cast<xcb_property_notify_event_t *>(event.get());
            // The mask removes the bit that marks events sent by another client.
            if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && notify->atom == extents)
                answer = readExtents(connection, window, extents);
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // Less than a millisecond left counts as 0 and ends the wait, so the loop does not spin on
        // a poll without a timeout.
        if (answer || left.count() <= 0 || xcb_connection_has_error(connection))
            break;
        pollfd fd{xcb_get_file_descriptor(connection), POLLIN, 0};
        // The result is not needed: after data, a timeout or an interruption, the loop looks at
        // the queue and the deadline again.
        poll(&fd, 1, int(left.count()));
    }
    xcb_destroy_window(connection, window);
    xcb_flush(connection);
    return answer.value_or(QMargins());
}

} // namespace

QMargins ExpectedFrameExtents(bool fixedSize)
{
    // On other platforms Qt has no X server behind it to ask.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return {};
    // Windows of one kind get the same frame: ask once for each kind.
    const QMargins extents = [fixedSize] {
        if (fixedSize) {
            // A static is initialised once, so each kind needs its own. An empty answer is kept as
            // well, and a silent window manager delays the program at most once per kind.
            static const QMargins fixed = askWindowManager(true);
            return fixed;
        }
        static const QMargins sizeable = askWindowManager(false);
        return sizeable;
    }();
    // The window manager counts device pixels, Qt's are larger by the ratio.
    const QScreen *screen = QGuiApplication::primaryScreen();
    // The ratio is applied after the stored answer, so a later change of it still counts. At a
    // ratio of 2, a top of 37 gives 18.5 and so 19.
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    return QMargins(qRound(extents.left() / ratio), qRound(extents.top() / ratio),
                    qRound(extents.right() / ratio), qRound(extents.bottom() / ratio));
}
