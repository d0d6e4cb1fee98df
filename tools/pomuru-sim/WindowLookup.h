#pragma once
// Finding windows the way a user sees them: by window class, topmost first.
#include <string>
#include <string_view>

#include "platform/graphics/Geometry.h"

// The topmost showing window of the class, or 0.
platform::WindowHandle TopmostShowingWindowOfClass(std::string_view className);

// The window's class name; empty for a window that does not exist.
std::string WindowClassName(platform::WindowHandle window);

// The centre of the window's client area on the screen.
platform::Point WindowCentreOnScreen(platform::WindowHandle window);
