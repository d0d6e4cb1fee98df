#pragma once
// The X server's clock now, for a start to say when it was launched: the
// server stamps the property change of a tiny window of ours, and that
// stamp is the time.
#include <xcb/xcb.h>

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/x11/X11Connection.h"

namespace platform {

// Waits for the stamp; other events that arrive meanwhile go to `otherEvent`.
// Nothing when the connection broke.
std::optional<std::uint32_t> AskServerTime(
    X11Connection& x, const std::function<void(const xcb_generic_event_t&)>& otherEvent);

}  // namespace platform
