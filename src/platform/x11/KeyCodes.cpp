/*
 * Translates keys by range first and by table after: letters, digits and space by arithmetic on
 * the symbol, named keys through the switch, and 0 for the rest.
 */
#include "platform/x11/KeyCodes.h"

#include <X11/keysym.h>

#include "platform/window/Message.h"

namespace platform {

std::uintptr_t CoreKeyCode(xcb_keysym_t key) {
  // Lower case folds onto capitals, so both cases give one code: XK_b is 'A' + 1, 'B'.
  if (key >= XK_a && key <= XK_z) return static_cast<std::uintptr_t>('A' + (key - XK_a));
  if (key >= XK_A && key <= XK_Z) return static_cast<std::uintptr_t>(key);
  if ((key >= XK_0 && key <= XK_9) || key == XK_space) return static_cast<std::uintptr_t>(key);
  switch (key) {
    case XK_BackSpace:
      return key::kBackspace;
    case XK_Tab:
      return key::kTab;
    case XK_Return:
    case XK_KP_Enter:
      return key::kReturn;
    case XK_Escape:
      return key::kEscape;
    case XK_Left:
      return key::kLeft;
    case XK_Up:
      return key::kUp;
    case XK_Right:
      return key::kRight;
    case XK_Down:
      return key::kDown;
    default:
      return 0;
  }
}

}  // namespace platform
