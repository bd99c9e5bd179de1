// Another X client that grabs, as a menu or a screenshot tool does.
//
//   xgrab hold pointer|keyboard   grabs the device on the root window, says
//                                 "held" or "refused <status>", and keeps the
//                                 grab until its standard input closes
//   xgrab try                     tries both grabs at once, says
//                                 "pointer <status> keyboard <status>" (0 is
//                                 success) and lets them go again

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

int GrabPointer(xcb_connection_t *c, xcb_window_t root)
{
    xcb_grab_pointer_reply_t *reply = xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const int status = reply ? reply->status : -1;
    std::free(reply);
    return status;
}

int GrabKeyboard(xcb_connection_t *c, xcb_window_t root)
{
    xcb_grab_keyboard_reply_t *reply = xcb_grab_keyboard_reply(
        c,
        xcb_grab_keyboard(c, 0, root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC),
        nullptr);
    const int status = reply ? reply->status : -1;
    std::free(reply);
    return status;
}

int Usage()
{
    std::fprintf(stderr, "usage: xgrab hold pointer|keyboard | xgrab try\n");
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return Usage();
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    if (std::strcmp(argv[1], "try") == 0) {
        const int pointer = GrabPointer(c, root);
        const int keyboard = GrabKeyboard(c, root);
        std::printf("pointer %d keyboard %d\n", pointer, keyboard);
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        xcb_ungrab_keyboard(c, XCB_CURRENT_TIME);
        xcb_disconnect(c);
        return 0;
    }
    if (std::strcmp(argv[1], "hold") != 0 || argc < 3)
        return Usage();
    const bool pointer = std::strcmp(argv[2], "pointer") == 0;
    if (!pointer && std::strcmp(argv[2], "keyboard") != 0)
        return Usage();
    const int status = pointer ? GrabPointer(c, root) : GrabKeyboard(c, root);
    if (status == XCB_GRAB_STATUS_SUCCESS)
        std::printf("held\n");
    else
        std::printf("refused %d\n", status);
    std::fflush(stdout);
    char buffer[64];
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0) {
    }
    xcb_disconnect(c);
    return 0;
}
