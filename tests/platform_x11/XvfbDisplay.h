#pragma once
// A private X server for one test: Xvfb on a display number of its choice, 1024 x 768
// at 24 bits with a white desktop, DISPLAY pointing at it while it lives.
// Reads the screen back and clicks on it through XTest.
#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Geometry.h"

// Xlib stays out of this header: its macros clash with our names.
struct _XDisplay;

namespace platform::testing {

class XvfbDisplay {
 public:
  static bool IsInstalled();

  XvfbDisplay() = default;
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // False (and why in error) when no server came up within a few seconds.
  // dpi: the screen's density as its size in millimetres tells it; 0 leaves
  // Xvfb's own (100).
  bool Start(std::string* error, int dpi = 0);

  // Replaces the server's resource database (what xrdb would load), e.g.
  // "Xft.dpi: 192\n". Clients that connect afterwards see it.
  void SetResources(const std::string& resources);

  // The pixel on the root window as 0xRRGGBB.
  std::uint32_t ScreenPixel(Point p);
  void Click(Point p);
  void MoveTo(Point p);
  void PressLeft(bool down);
  // Presses and releases the key of an X key symbol (XK_space, ...).
  void TypeKey(unsigned long keySymbol);
  // The top-left corner of the viewable top-level window with this UTF-8
  // title; false when there is none.
  bool FindWindow(const std::string& titleUtf8, Point* topLeft);
  // The _NET_WM_ICON of that window: width, height, then 0xAARRGGBB pixels
  // row by row; empty when the window or the property is missing.
  std::vector<unsigned long> WindowIcon(const std::string& titleUtf8);

 private:
  pid_t server_ = 0;
  _XDisplay* connection_ = nullptr;
};

}  // namespace platform::testing
