/*
 * Turns one RandR query into a list of rectangles that has at least one entry, whichever way the
 * query ends.
 */
#include "platform/x11/MonitorList.h"

#include <xcb/randr.h>

#include <cstdlib>

namespace platform {

std::vector<Rect> QueryMonitors(X11Connection& x) {
  std::vector<Rect> monitors;
  if (x.HasRandrMonitors()) {
    xcb_randr_get_monitors_reply_t* reply = xcb_randr_get_monitors_reply(
        x.Raw(), xcb_randr_get_monitors(x.Raw(), x.Root(), 1), nullptr);
    if (reply != nullptr) {
      for (auto it = xcb_randr_get_monitors_monitors_iterator(reply); it.rem > 0;
           xcb_randr_monitor_info_next(&it)) {
        const xcb_randr_monitor_info_t& m = *it.data;
        // Right and bottom are exclusive: a monitor at x 1920 that is 1280 wide gets right 3200.
        Rect r{m.x, m.y, m.x + m.width, m.y + m.height};
        if (m.primary) {
          monitors.insert(monitors.begin(), r);
        } else {
          monitors.push_back(r);
        }
      }
      // The iterator walks memory inside the reply, so this has to wait until the loop is done.
      std::free(reply);
    }
  }
  if (monitors.empty()) {
    monitors.push_back(Rect{0, 0, x.Screen().width_in_pixels, x.Screen().height_in_pixels});
  }
  return monitors;
}

}  // namespace platform
