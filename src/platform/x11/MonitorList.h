#pragma once
// The monitors RandR reports, in screen pixels, the primary one first; the
// whole screen when RandR knows none (or is too old to say).
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/x11/X11Connection.h"

namespace platform {

std::vector<Rect> QueryMonitors(X11Connection& x);

}  // namespace platform
