#pragma once

// What xcb hands over to be freed: a reply, or an event.

#include <cstdlib>
#include <memory>

struct XcbFree
{
    void operator()(void *reply) const { std::free(reply); }
};

template <typename T> using XcbReply = std::unique_ptr<T, XcbFree>;
