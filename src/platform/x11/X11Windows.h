#pragma once
// Making, showing, withdrawing and stacking our top-level X windows.
#include <xcb/xcb.h>

#include <array>
#include <cstring>
#include <type_traits>

#include "platform/graphics/Geometry.h"
#include "platform/x11/X11Connection.h"

namespace platform {

// An event as xcb_send_event takes it: the event's bytes, then zeros up to
// the 32 the server always gets.
using SyntheticEvent = std::array<char, 32>;
template <typename Event>
SyntheticEvent SyntheticEventBytes(const Event& event) {
  static_assert(sizeof(Event) <= sizeof(SyntheticEvent) && std::is_trivially_copyable_v<Event>);
  SyntheticEvent bytes{};
  std::memcpy(bytes.data(), &event, sizeof event);
  return bytes;
}

// A new unmapped child of the root at `screen` (at least 1 x 1), with every
// event the backend reads selected.
xcb_window_t CreateTopLevelWindow(X11Connection& x, const WindowVisual& visual, Rect screen);
// Unmaps and tells the window manager that the window is withdrawn.
void WithdrawWindow(X11Connection& x, xcb_window_t window);
// Asks for iconic state, as a window manager expects a mapped window to ask.
void RequestIconic(X11Connection& x, xcb_window_t window);
// Who puts a minimised window away: nobody but us without a window manager
// (it is unmapped), the manager when it has a minimised state, else us again
// (it is withdrawn). A manager that speaks EWMH but lists no minimise action
// (i3 and other tiling ones) has none; one that does not speak it is taken
// at its ICCCM word.
enum class MinimiseWay { Unmap, AskManager, Withdraw };
MinimiseWay HowToMinimise(X11Connection& x);
// Asks the window manager to set one _NET_WM_STATE of the window (above,
// below), or to clear it.
void AskState(X11Connection& x, xcb_window_t window, xcb_atom_t state, bool on);
// _NET_WM_USER_TIME: the time of the last user input the window had.
void SetUserTime(X11Connection& x, xcb_window_t window, xcb_timestamp_t time);
// Asks the window manager to activate (raise, restore, focus) the window;
// source 1 for an application's own request, 2 for a user's direct one.
void RequestActivation(X11Connection& x, xcb_window_t window, xcb_timestamp_t time,
                       std::uint32_t source);
// Puts the window above its siblings without moving the focus.
// Returns the request's sequence number.
unsigned int RaiseWindow(X11Connection& x, xcb_window_t window);

}  // namespace platform
