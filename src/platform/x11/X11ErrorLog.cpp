/*
 * Sorts the X server's errors into expected ones, dropped silently, and unexpected ones, which are
 * counted and logged. A caller registers a request's sequence number with Expect() before its
 * error can reach Take(), and Answered() discards numbers that can no longer fail.
 */
#include "platform/x11/X11ErrorLog.h"

#include <algorithm>
#include <array>

namespace platform {
namespace {

// The core errors by code; an extension's have no name here.
const char* ErrorName(int code) {
  static constexpr std::array<const char*, 18> kNames = {
      "Success",  "BadRequest", "BadValue",    "BadWindow",         "BadPixmap",
      "BadAtom",  "BadCursor",  "BadFont",     "BadMatch",          "BadDrawable",
      "BadAccess", "BadAlloc",  "BadColormap", "BadGContext",       "BadIDChoice",
      "BadName",  "BadLength",  "BadImplementation"};
  return code >= 0 && code < static_cast<int>(kNames.size()) ? kNames[code] : "extension error";
}

}  // namespace

void X11ErrorLog::Expect(std::uint32_t sequence) { expected_.push_back(sequence); }

void X11ErrorLog::Answered(std::uint32_t sequence) {
  // The server handles requests in order, so an answer to one settles all before it: with 5 and 9
  // expected, Answered(7) leaves 9.
  std::erase_if(expected_, [sequence](std::uint32_t s) { return s <= sequence; });
}

bool X11ErrorLog::Take(const xcb_generic_error_t& error) {
  auto it = std::find(expected_.begin(), expected_.end(), error.full_sequence);
  if (it != expected_.end()) {
    expected_.erase(it);
    return false;
  }
  ++unexpected_;
  // The insertion succeeds once per combination of request and error, so a repeated error is
  // counted but not logged again.
  if (written_.insert({error.major_code, error.minor_code, error.error_code}).second) {
    std::fprintf(log_,
                 "%s: request %d.%d, error %d (%s), resource 0x%x, sequence %u\n",
                 kUnexpectedErrorLine, error.major_code, error.minor_code, error.error_code,
                 ErrorName(error.error_code), error.resource_id, error.full_sequence);
    std::fflush(log_);
  }
  return true;
}

}  // namespace platform
