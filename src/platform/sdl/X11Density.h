#pragma once
// The two densities the X server itself knows about its default screen.

namespace platform {

struct X11Density {
  float resourceDpi = 0;  // the desktop's Xft.dpi resource; 0 when unset
  float screenDpi = 0;    // pixels per inch from the screen's size in mm; 0 when unknown
};

// From the display that DISPLAY names; all 0 when there is none.
X11Density ReadX11Density();

}  // namespace platform
