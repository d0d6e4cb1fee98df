/*
 * Builds the request that accompanies a window's activation at program start, and compares display
 * names. The user time is taken from the tail of the startup id and stays empty if that is not a
 * plain number.
 */
#include "platform/window/ActivationRequest.h"

#include <charconv>

namespace platform {
namespace {

constexpr std::string_view kTimeMark = "_TIME";

std::optional<std::uint32_t> TimeInStartupId(std::string_view id) {
  // The last mark counts, so an id whose earlier part also contains "_TIME" still parses:
  // "a_TIMEb_TIME123" gives 123.
  const std::size_t mark = id.rfind(kTimeMark);
  if (mark == std::string_view::npos) return std::nullopt;
  return ParseServerTime(id.substr(mark + kTimeMark.size()));
}

// "unix:1.0", ":1" and "localhost:1" all reach server 1 of this machine.
std::string ServerOf(std::string_view name) {
  const std::size_t colon = name.rfind(':');
  if (colon == std::string_view::npos) return std::string(name);
  std::string_view host = name.substr(0, colon);
  std::string_view number = name.substr(colon + 1);
  // Drops the screen number: "1.0" becomes "1", and without a dot the whole text stays.
  number = number.substr(0, number.find('.'));
  if (host == "unix" || host == "localhost") host = "";
  return std::string(host) + ":" + std::string(number);
}

}  // namespace

std::optional<std::uint32_t> ParseServerTime(std::string_view digits) {
  std::uint32_t time = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
  // The whole text must be decimal digits that fit 32 bits: "12x", "-1" and "4294967296" all give
  // nothing.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
    return std::nullopt;
  }
  return time;
}

ActivationRequest RequestForStart(std::string displayName, const char* startupId) {
  ActivationRequest request;
  request.displayName = std::move(displayName);
  if (startupId != nullptr) request.startupId = startupId;
  request.userTime = TimeInStartupId(request.startupId);
  return request;
}

bool SameDisplay(std::string_view a, std::string_view b) {
  // An unknown display name is taken to match, so only two known, differing servers count as
  // different.
  if (a.empty() || b.empty()) return true;
  return ServerOf(a) == ServerOf(b);
}

}  // namespace platform
