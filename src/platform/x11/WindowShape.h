#pragma once
// XShape on one of our windows: the bounding and the input shape both follow
// the window region, each game rectangle enlarged by the display scale.
#include <xcb/xcb.h>

#include "platform/graphics/Region.h"
#include "platform/x11/DisplayScale.h"
#include "platform/x11/X11Connection.h"

namespace platform {

// Null gives back the whole rectangle. Does nothing without SHAPE.
void SetWindowShape(X11Connection& x, xcb_window_t window, const Region* shape, DisplayScale scale);

}  // namespace platform
