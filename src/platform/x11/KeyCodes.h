#pragma once
// X key symbols to the core's key codes (Message.h).
#include <xcb/xcb.h>

#include <cstdint>

namespace platform {

// 0 for a key the core has no code for.
std::uintptr_t CoreKeyCode(xcb_keysym_t key);

}  // namespace platform
