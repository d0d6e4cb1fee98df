/*
 * Obtains a timestamp by provoking an event: an unmapped input-only window that listens for
 * property changes gets one, and the loop blocks until the notice naming that window arrives. Both
 * ways out of the loop destroy the window.
 */
#include "platform/x11/ServerTime.h"

#include <cstdlib>

namespace platform {

std::optional<std::uint32_t> AskServerTime(
    X11Connection& x, const std::function<void(const xcb_generic_event_t&)>& otherEvent) {
  xcb_connection_t* connection = x.Raw();
  const xcb_window_t window = xcb_generate_id(connection);
  const std::uint32_t events[] = {XCB_EVENT_MASK_PROPERTY_CHANGE};
  xcb_create_window(connection, 0, window, x.Root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, events);
  // Appending nothing changes nothing but still stamps a PropertyNotify.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING,
                      8, 0, nullptr);
  // Requests still sitting in the client's buffer would leave the wait below without its event.
  xcb_flush(connection);
  std::optional<std::uint32_t> time;
  while (!time) {
    xcb_generic_event_t* event = xcb_wait_for_event(connection);
    if (event == nullptr) break;
    const auto& notify = *reinterpret_cast<const xcb_property_notify_event_t*>(event);
    // The mask strips the bit that marks events sent by another client.
    if ((event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY && notify.window == window) {
      time = notify.time;
    } else {
      otherEvent(*event);
    }
    // The handler only borrows the event; it must copy what it wants to keep.
    std::free(event);
  }
  xcb_destroy_window(connection, window);
  xcb_flush(connection);
  return time;
}

}  // namespace platform
