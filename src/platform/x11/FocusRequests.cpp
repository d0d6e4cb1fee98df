/*
 * Asks for the keyboard focus and keeps track of one request at a time. Follow() compares the
 * wanted window with the focused one, starts a request through Send(), and on later calls decides
 * whether to repeat it or leave it alone. OutsideRequest() and Restored() only leave marks that
 * force the next Follow() to ask, while Mapped() reopens the current request. NextCheckMs() tells
 * the caller when Follow() has something to check again.
 */
#include "platform/x11/FocusRequests.h"

#include <cstdlib>

#include "platform/x11/X11Windows.h"

namespace platform {
namespace {

constexpr std::uint32_t kSourceApplication = 1;
constexpr std::uint32_t kSourcePager = 2;

}  // namespace

FocusRequests::FocusRequests(X11Connection& x, xcb_timestamp_t launchTime)
    : x_(x), launchTime_(launchTime) {}

void FocusRequests::UserInput(xcb_window_t window, xcb_timestamp_t time) {
  lastUserTime_ = time;
  SetUserTime(x_, window, time);
}

void FocusRequests::WindowCreated(xcb_window_t window) {
  // With neither input nor launch time known, RequestTime() is 0, the value of XCB_CURRENT_TIME,
  // and the property stays unset.
  if (RequestTime() != XCB_CURRENT_TIME) SetUserTime(x_, window, RequestTime());
}

void FocusRequests::FocusNewWindow(xcb_window_t window) {
  if (x_.SelectionOwned(x_.Atoms().windowManagerSelection)) return;
  x_.Errors().Expect(
      xcb_set_input_focus(x_.Raw(), XCB_INPUT_FOCUS_PARENT, window, XCB_CURRENT_TIME).sequence);
}

void FocusRequests::OutsideRequest(xcb_timestamp_t time) {
  outsideTime_ = time;
  awaitingTime_ = false;
}

void FocusRequests::Restored(xcb_window_t window) { restored_ = window; }

xcb_timestamp_t FocusRequests::RequestTime() const {
  return lastUserTime_ != 0 ? lastUserTime_ : launchTime_;
}

void FocusRequests::Follow(xcb_window_t wanted, xcb_window_t focused, std::int64_t nowMs) {
  if (wanted == XCB_NONE || awaitingTime_) return;
  // A forced request skips both the focus check and the repeat rules below, and starts with a
  // fresh count.
  const bool forced = outsideTime_.has_value() || restored_ == wanted;
  const bool same = request_ && request_->window == wanted;
  if (!forced && focused == wanted) {
    if (same) request_->answered = true;
    return;
  }
  if (!forced && same) {
    Request& request = *request_;
    if (request.answered || nowMs - request.sentMs < kGrantMs) return;
    // Two sends are the limit; before the second, the manager is asked whether it has granted the
    // first already.
    if (request.sent >= 2 || ManagerNamesActive(wanted)) {
      request.answered = true;
      return;
    }
    Send(request, nowMs);
    return;
  }
  Request request;
  request.window = wanted;
  request.source = outsideTime_ ? kSourcePager : kSourceApplication;
  request.time = outsideTime_ && *outsideTime_ != 0 ? *outsideTime_ : RequestTime();
  // Both marks serve one request; left set, they would force a new one at every Follow().
  outsideTime_.reset();
  restored_ = XCB_NONE;
  request_ = request;
  Send(*request_, nowMs);
}

void FocusRequests::Send(Request& request, std::int64_t nowMs) {
  request.sentMs = nowMs;
  ++request.sent;
  if (request.time != XCB_CURRENT_TIME) SetUserTime(x_, request.window, request.time);
  if (x_.SelectionOwned(x_.Atoms().windowManagerSelection)) {
    RequestActivation(x_, request.window, request.time, request.source);
    return;
  }
  // Nobody else hands out the focus. A window not yet viewable refuses it,
  // and the mapping asks again.
  FocusNewWindow(request.window);
  request.answered = true;
}

void FocusRequests::Mapped(xcb_window_t window) {
  if (!request_ || request_->window != window) return;
  request_->answered = false;
  request_->sent = 0;
  // Makes the request due at once: -400 + 400 gives a next check at 0.
  request_->sentMs = -kGrantMs;
}

void FocusRequests::Forget(xcb_window_t window) {
  if (request_ && request_->window == window) request_.reset();
  if (restored_ == window) restored_ = XCB_NONE;
}

std::int64_t FocusRequests::NextCheckMs() const {
  return request_ && !request_->answered ? request_->sentMs + kGrantMs : -1;
}

bool FocusRequests::ManagerNamesActive(xcb_window_t window) {
  xcb_window_t active = XCB_NONE;
  if (xcb_ewmh_get_active_window_reply(
          x_.Ewmh(), xcb_ewmh_get_active_window(x_.Ewmh(), x_.ScreenNumber()), &active,
          nullptr) == 0) {
    return false;
  }
  return active == window;
}

}  // namespace platform
