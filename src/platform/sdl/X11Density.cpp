/*
 * Reads both densities over an X connection of its own, which is closed before they are returned;
 * each falls back to 0 independently.
 */
#include "platform/sdl/X11Density.h"

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <cstdlib>

namespace platform {
namespace {

constexpr float kMillimetresPerInch = 25.4f;

float ResourceDpi(Display* display) {
  const char* resources = XResourceManagerString(display);
  if (resources == nullptr) return 0;
  XrmInitialize();
  XrmDatabase database = XrmGetStringDatabase(resources);
  if (database == nullptr) return 0;
  char* type = nullptr;
  XrmValue value{};
  float dpi = 0;
  if (XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) && value.addr != nullptr) {
    dpi = std::strtof(value.addr, nullptr);
  }
  // value.addr points into the database, so the number has to be parsed before this.
  XrmDestroyDatabase(database);
  return dpi > 0 ? dpi : 0;
}

float ScreenDpi(Display* display) {
  int screen = DefaultScreen(display);
  int millimetres = DisplayWidthMM(display, screen);
  // A screen may report no physical size, and dividing by it must be avoided. With 1920 pixels on
  // 508 mm the result is 1920 * 25.4 / 508 = 96.
  if (millimetres <= 0) return 0;
  return static_cast<float>(DisplayWidth(display, screen)) * kMillimetresPerInch /
         static_cast<float>(millimetres);
}

}  // namespace

X11Density ReadX11Density() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return {};
  X11Density density{ResourceDpi(display), ScreenDpi(display)};
  XCloseDisplay(display);
  return density;
}

}  // namespace platform
