/*
 * Answers with hour and minute from one of two sources: the system's local time, or a start minute
 * moved on by the backend clock.
 */
#include "game/LocalClock.h"

#include <ctime>
#include <optional>

#include "platform/window/Backend.h"

namespace {

constexpr int kMinutesPerDay = 24 * 60;
constexpr std::int64_t kMsPerMinute = 60 * 1000;

TimeOfDay LocalTimeOfDay() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return TimeOfDay{local.tm_hour, local.tm_min};
}

TimeOfDay VirtualTimeOfDay(int startMinute) {
  const std::int64_t elapsed = platform::TheBackend().NowMs() / kMsPerMinute;
  // The remainder wraps past midnight: start 1430 with 20 minutes elapsed gives 1450, so minute
  // 10, shown as 0:10.
  const int minute = static_cast<int>((startMinute + elapsed) % kMinutesPerDay);
  return TimeOfDay{minute / 60, minute % 60};
}

}  // namespace

TimeOfDay CurrentTimeOfDay(std::optional<int> virtualStartMinute) {
  return virtualStartMinute ? VirtualTimeOfDay(*virtualStartMinute) : LocalTimeOfDay();
}
