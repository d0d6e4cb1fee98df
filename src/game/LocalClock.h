#pragma once
// The wall-clock time of day the caption strip shows. The desktop program
// reads the local time; the simulator runs on a virtual clock that starts at
// a given time of day and moves with the backend's clock.
#include <cstdint>
#include <optional>

struct TimeOfDay {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
};

// The local time of day; with `virtualStartMinute` (minutes after midnight),
// that minute plus the backend clock's minutes instead.
TimeOfDay CurrentTimeOfDay(std::optional<int> virtualStartMinute);
