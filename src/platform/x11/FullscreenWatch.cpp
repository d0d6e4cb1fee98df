/*
 * Finds the active window and, if it is fullscreen, its rectangle on the root. Each answer is read
 * anew from the server; only the window's id is kept, in watched_, so that Concerns() can tell its
 * state changes from those of other windows. A failed query at any step counts as no fullscreen
 * window.
 */
#include "platform/x11/FullscreenWatch.h"

#include <cstdlib>

namespace platform {

FullscreenWatch::FullscreenWatch(X11Connection& x) : x_(x) {
  const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_change_window_attributes(x_.Raw(), x_.Root(), XCB_CW_EVENT_MASK, &events);
}

bool FullscreenWatch::Concerns(const xcb_generic_event_t& event) const {
  // The top bit only marks an event sent by another client, so it is masked off.
  if ((event.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
  const auto& property = reinterpret_cast<const xcb_property_notify_event_t&>(event);
  if (property.window == x_.Root()) return property.atom == x_.Ewmh()->_NET_ACTIVE_WINDOW;
  return property.window == watched_ && property.atom == x_.Ewmh()->_NET_WM_STATE;
}

xcb_window_t FullscreenWatch::ActiveWindow() {
  xcb_window_t active = XCB_NONE;
  if (xcb_ewmh_get_active_window_reply(
          x_.Ewmh(), xcb_ewmh_get_active_window(x_.Ewmh(), x_.ScreenNumber()), &active,
          nullptr) == 0) {
    return XCB_NONE;
  }
  return active;
}

// Another program's window may go at any moment: the selection may fail,
// and that is no news.
xcb_window_t FullscreenWatch::Watch(xcb_window_t active) {
  if (active == watched_) return active;
  // The former window's event selection stays; Concerns() drops its events because they no longer
  // match watched_.
  watched_ = active;
  if (active != XCB_NONE) {
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    x_.Errors().Expect(
        xcb_change_window_attributes(x_.Raw(), active, XCB_CW_EVENT_MASK, &events).sequence);
  }
  return active;
}

std::optional<Rect> FullscreenWatch::FullscreenRect(xcb_window_t window) {
  xcb_ewmh_get_atoms_reply_t states;
  if (xcb_ewmh_get_wm_state_reply(x_.Ewmh(), xcb_ewmh_get_wm_state(x_.Ewmh(), window), &states,
                                  nullptr) == 0) {
    return std::nullopt;
  }
  bool fullscreen = false;
  for (std::uint32_t i = 0; i < states.atoms_len; ++i) {
    fullscreen = fullscreen || states.atoms[i] == x_.Ewmh()->_NET_WM_STATE_FULLSCREEN;
  }
  // Frees the reply that holds the atoms, so it must follow the loop and precede both ways out.
  xcb_ewmh_get_atoms_reply_wipe(&states);
  if (!fullscreen) return std::nullopt;
  xcb_get_geometry_reply_t* geometry =
      xcb_get_geometry_reply(x_.Raw(), xcb_get_geometry(x_.Raw(), window), nullptr);
  // A window's own geometry counts from its parent, often a manager's frame, so the corner is
  // translated to the root.
  xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
      x_.Raw(), xcb_translate_coordinates(x_.Raw(), window, x_.Root(), 0, 0), nullptr);
  std::optional<Rect> rect;
  // The window may vanish between the two queries; either reply can be null.
  if (geometry != nullptr && origin != nullptr) {
    rect = Rect{origin->dst_x, origin->dst_y, origin->dst_x + geometry->width,
                origin->dst_y + geometry->height};
  }
  std::free(geometry);
  std::free(origin);
  return rect;
}

}  // namespace platform
