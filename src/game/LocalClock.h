#pragma once
// The wall-clock time of day the caption strip shows. The desktop program
// reads the local time; the simulator runs on a virtual clock that starts at
// a given time of day and moves with the backend's clock.
#include <cstdint>

struct TimeOfDay {
  int hour = 0;    // 0..23
  int minute = 0;  // 0..59
};

// From now on the time of day is startMinute (minutes after midnight) plus
// the backend clock's minutes.
void UseVirtualTimeOfDay(int startMinute);
// Back to the local wall-clock time, as at process start.
void UseLocalTimeOfDay();

TimeOfDay CurrentTimeOfDay();
