#pragma once
// SDL key codes to the core's key codes (Message.h).
#include <SDL.h>

#include <cstdint>

namespace platform {

// 0 for a key the core has no code for.
std::uintptr_t CoreKeyCode(SDL_Keycode key);

}  // namespace platform
