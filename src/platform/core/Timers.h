#pragma once
// Window timers: each sends Timer (wParam: its id) to its window every period.
// Timers of different periods interleave in true time order; timers due at
// the same moment fire in the order they were set.
#include <cstdint>

#include "platform/core/Geometry.h"

namespace platform {

// Starts or restarts the window's timer `id`. 1, or 0 for a missing window.
int SetTimer(WindowHandle window, std::uintptr_t id, int periodMs);
// 1 when the timer existed.
int KillTimer(WindowHandle window, std::uintptr_t id);

// When the next timer is due, in backend milliseconds; -1 when none runs.
std::int64_t NextTimerDueMs();

// Milliseconds on the backend's clock, wrapping at 2^32.
std::uint32_t TickCount();

}  // namespace platform
