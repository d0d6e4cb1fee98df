#pragma once
// Which window of another program is active and fullscreen, and where: a
// pinned window of ours on its monitor steps below it (some managers keep
// "above" windows over a fullscreen one) and comes back after. Learnt from
// the root's _NET_ACTIVE_WINDOW and the active window's _NET_WM_STATE,
// both watched for changes.
#include <xcb/xcb.h>

#include <optional>

#include "platform/graphics/Geometry.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class FullscreenWatch {
 public:
  explicit FullscreenWatch(X11Connection& x);

  // Whether the event may change the answer (a property of the root or of
  // the active window).
  bool Concerns(const xcb_generic_event_t& event) const;
  // The screen rectangle of the active window when it is fullscreen and
  // not one of ours (ours: a window for which `isOurs` holds); asks the
  // server, and watches the active window from now on.
  template <typename IsOurs>
  std::optional<Rect> ActiveFullscreen(IsOurs isOurs) {
    // Ours keep the events they select: theirs are not to be replaced.
    const xcb_window_t active = ActiveWindow();
    if (active == XCB_NONE || isOurs(active)) return std::nullopt;
    return FullscreenRect(Watch(active));
  }

 private:
  xcb_window_t ActiveWindow();
  xcb_window_t Watch(xcb_window_t active);
  std::optional<Rect> FullscreenRect(xcb_window_t window);

  X11Connection& x_;
  xcb_window_t watched_ = XCB_NONE;
};

}  // namespace platform
