#pragma once
// Where the X errors the server sends back end up. A request that may fail
// on purpose (the focus on a window that is not viewable yet) is marked by
// its sequence number beforehand and its error dropped; any other error is
// written once per kind to the log as one line that starts with
// kUnexpectedErrorLine, so that a test can find it.
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdio>
#include <set>
#include <tuple>
#include <vector>

namespace platform {

inline constexpr const char kUnexpectedErrorLine[] = "pomuru: unexpected X error";

class X11ErrorLog {
 public:
  explicit X11ErrorLog(std::FILE* log) : log_(log) {}

  // The error of the request with this sequence number, if any, is no news.
  void Expect(std::uint32_t sequence);
  // Takes one error off the event queue; true when it was not expected.
  bool Take(const xcb_generic_error_t& error);
  // Every request up to this sequence number has been answered: older
  // expectations can go.
  void Answered(std::uint32_t sequence);
  int UnexpectedCount() const { return unexpected_; }

 private:
  std::FILE* log_;
  std::vector<std::uint32_t> expected_;
  std::set<std::tuple<int, int, int>> written_;  // major opcode, minor opcode, error code
  int unexpected_ = 0;
};

}  // namespace platform
