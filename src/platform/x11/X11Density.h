#pragma once
// The two densities the X server itself knows about its screen.
#include <string_view>

#include "platform/x11/X11Connection.h"

namespace platform {

struct X11Density {
  float resourceDpi = 0;  // the desktop's Xft.dpi resource; 0 when unset
  float screenDpi = 0;    // pixels per inch from the screen's size in mm; 0 when unknown
};

X11Density ReadX11Density(X11Connection& x);

// Xft.dpi from a resource database's text (RESOURCE_MANAGER, as xrdb loads
// it); 0 when it is missing or not a positive number.
float ResourceDpi(std::string_view resources);

}  // namespace platform
