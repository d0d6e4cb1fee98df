/*
 * Creates top-level X windows and asks for them to be stacked, minimised, withdrawn or activated.
 * Whatever a window manager must carry out goes to the root window as a synthetic event under the
 * substructure masks, which is where a manager listens; creating, unmapping and restacking are
 * ordinary requests to the server. No function here calls xcb_flush, so requests may wait in the
 * output buffer. HowToMinimise is the one that reads a property back and therefore waits for a
 * reply.
 */
#include "platform/x11/X11Windows.h"

#include <xcb/xcb_icccm.h>

#include <algorithm>

namespace platform {
namespace {

// Structure notify reports the window's own map, unmap and configure events; property change also
// reports what a window manager writes on the window, such as its state.
constexpr std::uint32_t kEvents = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY |
                                  XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_FOCUS_CHANGE |
                                  XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                  XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                                  XCB_EVENT_MASK_LEAVE_WINDOW | XCB_EVENT_MASK_KEY_PRESS |
                                  XCB_EVENT_MASK_VISIBILITY_CHANGE;

// libxcb always sends 32 bytes, whatever the event's own struct holds.
template <typename Event>
void SendToRoot(X11Connection& x, const Event& event, std::uint32_t mask) {
  // With propagate 0 the event reaches the clients that selected one of the mask's bits on the
  // root. The temporary byte array lives until the call returns, by which time xcb has taken its
  // copy.
  xcb_send_event(x.Raw(), 0, x.Root(), mask, SyntheticEventBytes(event).data());
}

}  // namespace

xcb_window_t CreateTopLevelWindow(X11Connection& x, const WindowVisual& visual, Rect screen) {
  xcb_window_t window = xcb_generate_id(x.Raw());
  // X rejects a zero width or height, so an empty rectangle becomes 1 x 1. The protocol carries
  // sizes as unsigned and positions as signed 16-bit values, so a left of -20 stays -20.
  auto width = static_cast<std::uint16_t>(std::max(1, screen.Width()));
  auto height = static_cast<std::uint16_t>(std::max(1, screen.Height()));
  auto left = static_cast<std::int16_t>(screen.left);
  auto top = static_cast<std::int16_t>(screen.top);
  if (visual.colormap == XCB_NONE) {
    // No background: nothing is painted before our own picture arrives.
    const std::uint32_t values[] = {XCB_BACK_PIXMAP_NONE, 0, kEvents};
    // The server reads the values in ascending order of their mask bits, so the array must keep
    // this order: back pixmap, border pixel, event mask.
    xcb_create_window(x.Raw(), visual.depth, window, x.Root(), left, top, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, visual.id,
                      XCB_CW_BACK_PIXMAP | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK, values);
  } else {
    // A visual of its own needs its colormap and a border pixel.
    const std::uint32_t values[] = {0, 0, kEvents, visual.colormap};
    // The border pixel is given because the default copies the parent's border, which fails with
    // BadMatch when the depths differ. The colormap has the highest bit and so comes last in the
    // array.
    xcb_create_window(x.Raw(), visual.depth, window, x.Root(), left, top, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, visual.id,
                      XCB_CW_BACK_PIXEL | XCB_CW_BORDER_PIXEL | XCB_CW_EVENT_MASK | XCB_CW_COLORMAP,
                      values);
  }
  // The client picks the id itself, so it is returned before the server has handled the request; a
  // failed creation shows up only later, as an error.
  return window;
}

// ICCCM wants the synthetic event as well as the unmap: a window that is already unmapped, for
// example an iconic one, produces no real UnmapNotify, and the manager would not learn of the
// change.
void WithdrawWindow(X11Connection& x, xcb_window_t window) {
  xcb_unmap_window(x.Raw(), window);
  xcb_unmap_notify_event_t unmap{};
  unmap.response_type = XCB_UNMAP_NOTIFY;
  unmap.event = x.Root();
  unmap.window = window;
  SendToRoot(x, unmap, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

void RequestIconic(X11Connection& x, xcb_window_t window) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  // The event names our window although it is sent to the root; this field is how the manager
  // knows which window is meant.
  message.window = window;
  message.type = x.Atoms().wmChangeState;
  message.data.data32[0] = XCB_ICCCM_WM_STATE_ICONIC;
  SendToRoot(x, message,
             XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

MinimiseWay HowToMinimise(X11Connection& x) {
  if (!x.SelectionOwned(x.Atoms().windowManagerSelection)) return MinimiseWay::Unmap;
  xcb_ewmh_get_atoms_reply_t supported;
  if (xcb_ewmh_get_supported_reply(x.Ewmh(), xcb_ewmh_get_supported(x.Ewmh(), x.ScreenNumber()),
                                   &supported, nullptr) == 0) {
    // Somebody owns the manager selection but the list of supported hints could not be read, so
    // the manager is treated as one that does not speak EWMH.
    return MinimiseWay::AskManager;
  }
  const xcb_atom_t* begin = supported.atoms;
  const xcb_atom_t* end = begin + supported.atoms_len;
  const bool speaksEwmh = supported.atoms_len > 0;
  // Both answers must be worked out before the wipe below, which frees the reply the atoms lie in.
  const bool minimises = std::find(begin, end, x.Ewmh()->_NET_WM_ACTION_MINIMIZE) != end;
  xcb_ewmh_get_atoms_reply_wipe(&supported);
  // An empty list gives AskManager, a list with the minimise action gives AskManager, and a list
  // with other atoms only gives Withdraw.
  return minimises || !speaksEwmh ? MinimiseWay::AskManager : MinimiseWay::Withdraw;
}

void AskState(X11Connection& x, xcb_window_t window, xcb_atom_t state, bool on) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = x.Ewmh()->_NET_WM_STATE;
  message.data.data32[0] = on ? XCB_EWMH_WM_STATE_ADD : XCB_EWMH_WM_STATE_REMOVE;
  // Up to two states fit in one message; element 2 stays 0 from the initialiser, meaning there is
  // no second one.
  message.data.data32[1] = state;
  message.data.data32[3] = XCB_EWMH_CLIENT_SOURCE_TYPE_NORMAL;
  SendToRoot(x, message, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

void SetUserTime(X11Connection& x, xcb_window_t window, xcb_timestamp_t time) {
  xcb_ewmh_set_wm_user_time(x.Ewmh(), window, time);
}

void RequestActivation(X11Connection& x, xcb_window_t window, xcb_timestamp_t time,
                       std::uint32_t source) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = x.Ewmh()->_NET_ACTIVE_WINDOW;
  message.data.data32[0] = source;
  // The timestamp lets the manager compare this request with the user's latest input and refuse an
  // outdated one.
  message.data.data32[1] = time;
  message.data.data32[2] = XCB_NONE;  // the requester's active window: none of ours
  SendToRoot(x, message, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY);
}

// No sibling is named, so the window goes to the top of the whole stack. The sequence number lets
// a later error be matched to this request, as X11ErrorLog::Expect needs.
unsigned int RaiseWindow(X11Connection& x, xcb_window_t window) {
  const std::uint32_t above = XCB_STACK_MODE_ABOVE;
  return xcb_configure_window(x.Raw(), window, XCB_CONFIG_WINDOW_STACK_MODE, &above).sequence;
}

}  // namespace platform
