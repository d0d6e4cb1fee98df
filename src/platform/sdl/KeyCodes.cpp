/*
 * Maps SDL key codes to the core's: letters by arithmetic, digits and space unchanged, a few named
 * keys through a switch.
 */
#include "platform/sdl/KeyCodes.h"

#include "platform/core/Message.h"

namespace platform {

std::uintptr_t CoreKeyCode(SDL_Keycode key) {
  // SDL's letter codes are lowercase ASCII, so SDLK_c gives 'A' + 2, which is 'C'.
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<std::uintptr_t>('A' + (key - SDLK_a));
  if ((key >= SDLK_0 && key <= SDLK_9) || key == SDLK_SPACE) {
    return static_cast<std::uintptr_t>(key);
  }
  switch (key) {
    case SDLK_BACKSPACE:
      return key::kBackspace;
    case SDLK_TAB:
      return key::kTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return key::kReturn;
    case SDLK_ESCAPE:
      return key::kEscape;
    case SDLK_LEFT:
      return key::kLeft;
    case SDLK_UP:
      return key::kUp;
    case SDLK_RIGHT:
      return key::kRight;
    case SDLK_DOWN:
      return key::kDown;
    default:
      return 0;
  }
}

}  // namespace platform
