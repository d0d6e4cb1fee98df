#pragma once
// Making, showing, withdrawing and stacking our top-level X windows.
#include <xcb/xcb.h>

#include "platform/core/Geometry.h"
#include "platform/x11/X11Connection.h"

namespace platform {

// A new unmapped child of the root at `screen` (at least 1 x 1), with every
// event the backend reads selected.
xcb_window_t CreateTopLevelWindow(X11Connection& x, const WindowVisual& visual, Rect screen);
// Unmaps and tells the window manager that the window is withdrawn.
void WithdrawWindow(X11Connection& x, xcb_window_t window);
// Asks for iconic state, as a window manager expects a mapped window to ask.
void RequestIconic(X11Connection& x, xcb_window_t window);
// Puts the window above its siblings without moving the focus.
// Returns the request's sequence number.
unsigned int RaiseWindow(X11Connection& x, xcb_window_t window);

}  // namespace platform
