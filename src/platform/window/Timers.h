#pragma once
// Window timers: each sends Timer (wParam: its id) to its window every period.
// Timers of different periods interleave in true time order; timers due at
// the same moment fire in the order they were set. A timer whose period is a
// multiple or a divisor of a running timer's keeps that timer's phase.
#include <cstdint>

#include "platform/graphics/Geometry.h"

namespace platform {

// Whether a timer wakes the loop while its window cannot be seen
// (IsWindowSeen). One that does not still fires once for every period it
// passed, in time order, when the loop wakes for something else: whatever it
// keeps moving moves on as before, and a hidden window costs no wake-ups.
enum class TimerWake { Always, WhileSeen };

// Starts or restarts the window's timer `id`. 1, or 0 for a missing window.
int SetTimer(WindowHandle window, std::uintptr_t id, int periodMs,
             TimerWake wake = TimerWake::Always);
// 1 when the timer existed.
int KillTimer(WindowHandle window, std::uintptr_t id);

// When the next timer that wakes the loop is due, in backend milliseconds;
// -1 when none runs.
std::int64_t NextTimerDueMs();
// When the loop should wake for the next timers: the due time of the last one
// due within a few milliseconds of the next, so they share one wake-up and one
// present. -1 when none runs.
std::int64_t NextWakeUpMs();

// Milliseconds on the backend's clock, wrapping at 2^32.
std::uint32_t TickCount();

}  // namespace platform
