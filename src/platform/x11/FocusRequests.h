#pragma once
// How our windows ask the desktop for the keyboard. With a window manager
// only _NET_ACTIVE_WINDOW is sent (never SetInputFocus, which races the
// manager), each carrying the time of the event that caused it: the last
// user input for the program's own changes (source: application), the
// requester's time for a request from outside, a second start (source:
// pager, as a direct user action). Every window carries _NET_WM_USER_TIME,
// which a manager's focus-stealing prevention weighs. A request the manager
// did not grant (its _NET_ACTIVE_WINDOW names another window a moment
// later) is sent once more; a request made before the window was mapped is
// made again on the mapping. Without a manager the focus is set directly.
#include <xcb/xcb.h>

#include <cstdint>
#include <optional>

#include "platform/x11/X11Connection.h"

namespace platform {

class FocusRequests {
 public:
  // How long the manager has to grant a request before it is sent again.
  static constexpr std::int64_t kGrantMs = 400;

  // launchTime: the server time of the start (0: not known).
  FocusRequests(X11Connection& x, xcb_timestamp_t launchTime);

  // A key or button press on one of our windows.
  void UserInput(xcb_window_t window, xcb_timestamp_t time);
  xcb_timestamp_t LastUserTime() const { return lastUserTime_; }
  // A new window carries the last user time from its first mapping.
  void WindowCreated(xcb_window_t window);
  // A window that is not the core's (a message box) was just mapped: a
  // manager focuses it by itself, else the focus is set here.
  void FocusNewWindow(xcb_window_t window);
  // The next request is made even if the window has the focus already (it
  // may be covered), at the given time (0: the last user input's).
  void OutsideRequest(xcb_timestamp_t time);
  // An outside request came without its time: none is made until the
  // server's clock, asked now, answers through OutsideRequest. The
  // program's last input is older than whatever the user did since.
  void AwaitOutsideTime() { awaitingTime_ = true; }
  // A minimised window came back: a manager that keeps iconic windows
  // mapped restores it only on an activation request.
  void Restored(xcb_window_t window);

  // Brings the desktop's focus to `wanted` (XCB_NONE: nothing to do);
  // focused: our window that has it now.
  void Follow(xcb_window_t wanted, xcb_window_t focused, std::int64_t nowMs);
  void Mapped(xcb_window_t window);
  void Forget(xcb_window_t window);
  // When Follow should look again (a request waits to be granted); -1: never.
  std::int64_t NextCheckMs() const;

 private:
  struct Request {
    xcb_window_t window = XCB_NONE;
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    std::uint32_t source = 1;
    std::int64_t sentMs = 0;
    int sent = 0;
    bool answered = false;  // granted, or refused twice: left alone
  };

  void Send(Request& request, std::int64_t nowMs);
  bool ManagerNamesActive(xcb_window_t window);
  xcb_timestamp_t RequestTime() const;

  X11Connection& x_;
  xcb_timestamp_t launchTime_;
  xcb_timestamp_t lastUserTime_ = 0;
  std::optional<Request> request_;
  std::optional<xcb_timestamp_t> outsideTime_;
  xcb_window_t restored_ = XCB_NONE;
  bool awaitingTime_ = false;
};

}  // namespace platform
