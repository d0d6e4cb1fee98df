#pragma once
// Mouse and keyboard. Backends hand their input in through the Deliver* calls;
// the core routes it: a mouse message goes to the capture window if there is
// one, else to the topmost visible window under the cursor whose region holds
// the point (a disabled child lets the point through to what is below it; a
// disabled top-level window swallows it). While a modal dialog runs, its
// owner and every older window in the owner's chain (an outer dialog) get no
// input. Keys go to the active top-level window. Mouse positions reach
// the window in its own client coordinates.
#include <cstdint>

#include "platform/graphics/Geometry.h"

namespace platform {

// Mouse capture: all mouse input goes to this window until released.
WindowHandle SetCapture(WindowHandle window);  // returns the previous holder
void ReleaseCapture();
WindowHandle GetCapture();

// The cursor in screen coordinates.
Point GetCursorPos();

// The window that a mouse message at this screen point would reach; 0 for
// none. Ignores capture.
WindowHandle WindowFromPoint(Point screen);

enum class MouseButton { Left, Right, Middle };

// From the backends. modifierFlags: mouse::kShiftHeld, mouse::kControlHeld.
void DeliverMouseMove(Point screen, std::uintptr_t modifierFlags);
void DeliverMouseButton(Point screen, MouseButton button, bool down, std::uintptr_t modifierFlags);
void DeliverKeyDown(std::uintptr_t keyCode);
// The desktop gave or took a top-level window's focus.
void DeliverActivation(WindowHandle window, bool active);
// The user asked the desktop to close, minimise or restore a window (the
// task bar); each reaches the window as a SystemCommand.
void DeliverCloseRequest(WindowHandle window);
void DeliverMinimise(WindowHandle window);
void DeliverRestore(WindowHandle window);
// The desktop stopped or started showing a top-level window it was asked to
// show (covered by others, unmapped by its window manager). Coming back, the
// window and its children are painted and presented whole.
void DeliverHiddenByDesktop(WindowHandle window, bool hidden);
// The desktop moved a top-level window (its window manager, a drag of its
// frame): the window's rectangle follows, its size kept.
void DeliverWindowMoved(WindowHandle window, Point topLeft);

}  // namespace platform
