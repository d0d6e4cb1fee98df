/*
 * Takes the tail of the id as one decimal number, whole or not at all.
 */
#include "platform/x11/StartupId.h"

#include <charconv>

namespace platform {

std::uint32_t TimeFromStartupId(std::string_view id) {
  constexpr std::string_view kMarker = "_TIME";
  const std::size_t at = id.rfind(kMarker);
  if (at == std::string_view::npos) return 0;
  const std::string_view digits = id.substr(at + kMarker.size());
  std::uint32_t time = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), time);
  // "a_TIME77" gives 77; no digits, trailing characters or a value beyond 32 bits give 0.
  if (error != std::errc() || end != digits.data() + digits.size()) return 0;
  return time;
}

}  // namespace platform
