#pragma once
// The one call the program's main makes to reach the real desktop. Kept apart
// from the backend's class so that the program never includes xcb's headers.
#include <memory>
#include <string>

#include "platform/window/Backend.h"

namespace platform {

// The X11 desktop backend, or null with the reason in `error` when there is no
// display to open.
std::unique_ptr<Backend> CreateDesktopBackend(std::string* error);

}  // namespace platform
