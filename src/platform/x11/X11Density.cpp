/*
 * Gathers two independent density readings, one parsed from the resource text on the root window
 * and one computed from the screen's physical size. Either is 0 when it cannot be had, and the
 * choice between them is left to the caller.
 */
#include "platform/x11/X11Density.h"

#include <cstdlib>
#include <string>

namespace platform {
namespace {

constexpr float kMillimetresPerInch = 25.4f;
// The property length is asked for in 32-bit units, so this allows 4 MiB.
constexpr std::uint32_t kLongestDatabase = 1 << 20;  // in 32-bit units

std::string_view Trimmed(std::string_view s) {
  std::size_t first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  std::size_t last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

std::string RootResources(X11Connection& x) {
  xcb_get_property_reply_t* reply =
      xcb_get_property_reply(x.Raw(),
                             xcb_get_property(x.Raw(), 0, x.Root(), XCB_ATOM_RESOURCE_MANAGER,
                                              XCB_ATOM_STRING, 0, kLongestDatabase),
                             nullptr);
  if (reply == nullptr) return {};
  // Copied with an explicit length, as property data has no terminating zero. A missing property
  // has length 0 and gives an empty text.
  std::string text(static_cast<const char*>(xcb_get_property_value(reply)),
                   static_cast<std::size_t>(xcb_get_property_value_length(reply)));
  std::free(reply);
  return text;
}

float ScreenDpi(const xcb_screen_t& screen) {
  // Some servers report no physical size; this also avoids the division by zero. With 1920 pixels
  // on 508 mm the result is 96.
  if (screen.width_in_millimeters == 0) return 0;
  return static_cast<float>(screen.width_in_pixels) * kMillimetresPerInch /
         static_cast<float>(screen.width_in_millimeters);
}

}  // namespace

// Lines "name: value"; the last Xft.dpi line wins, as a database load does.
float ResourceDpi(std::string_view resources) {
  float dpi = 0;
  while (!resources.empty()) {
    std::size_t end = resources.find('\n');
    // Without a newline, end is npos and the line is the whole rest.
    std::string_view line = resources.substr(0, end);
    resources = end == std::string_view::npos ? std::string_view{} : resources.substr(end + 1);
    std::size_t colon = line.find(':');
    if (colon == std::string_view::npos || Trimmed(line.substr(0, colon)) != "Xft.dpi") continue;
    std::string value(Trimmed(line.substr(colon + 1)));
    dpi = std::strtof(value.c_str(), nullptr);
  }
  // A last value that is not a number parses as 0, and it replaces an earlier good one.
  return dpi > 0 ? dpi : 0;
}

X11Density ReadX11Density(X11Connection& x) {
  return X11Density{ResourceDpi(RootResources(x)), ScreenDpi(x.Screen())};
}

}  // namespace platform
