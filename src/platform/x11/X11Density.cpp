/*
 * Reads the screen's density from two independent sources, the resource text on the root window
 * and the physical size in the screen's setup data. Either value is 0 when its source gives
 * nothing usable, and choosing between them is left to the caller.
 */
#include "platform/x11/X11Density.h"

#include <cstdlib>
#include <string>

#include <xcb/xcb_xrm.h>

namespace platform {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
// This is 1048576 units, so at most 4 MiB are read.
constexpr std::uint32_t kLongestDatabase = 1 << 20;  // in 32-bit units

std::string RootResources(X11Connection& x) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(x.Raw(),
                             xcb_get_property(x.Raw(), 0, x.Root(), XCB_ATOM_RESOURCE_MANAGER,
                                              XCB_ATOM_STRING, 0, kLongestDatabase),
                             nullptr);
  if (reply == nullptr) return {};
  // The property value has no terminating zero, so its length must be passed along.
  std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                   static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return text;
}

float ScreenDpi(const xcb_screen_t& screen) {
  // A screen of unknown size reports 0 mm, which must not become a divisor. 1920 pixels over 508
  // mm give 96.
  if (screen.width_in_millimeters == 0) return 0;
  return static_cast<float>(screen.width_in_pixels) * kMillimetresPerInch /
         static_cast<float>(screen.width_in_millimeters);
}

}  // namespace

// Read as a resource database is: the last Xft.dpi line wins.
float ResourceDpi(std::string_view resources) {
  const std::string text(resources);
  xcb_xrm_database_t* database = xcb_xrm_database_from_string(text.c_str());
  if (database == nullptr) return 0;
  char* value = nullptr;
  float dpi = 0;
  if (xcb_xrm_resource_get_string(database, "Xft.dpi", nullptr, &value) == 0) {
    // Text that is no number gives 0 here, and the final test turns a negative value into 0 too.
    dpi = std::strtof(value, nullptr);
    std::free(value);
  }
  xcb_xrm_database_free(database);
  return dpi > 0 ? dpi : 0;
}

X11Density ReadX11Density(X11Connection& x) {
  return X11Density{ResourceDpi(RootResources(x)), ScreenDpi(x.Screen())};
}

}  // namespace platform
