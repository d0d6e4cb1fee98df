/*
 * Keeps the timers as a flat list in the window system's shared state and finds the next one by
 * scanning it. Nothing fires by itself: a timer's message comes out only when TakeDueTimer is
 * called, one per call, and the record is rescheduled in place.
 */
#include "platform/core/Timers.h"

#include <algorithm>

#include "platform/core/Backend.h"
#include "platform/core/Message.h"
#include "platform/core/WindowSystem.h"

namespace platform {

int SetTimer(WindowHandle window, std::uintptr_t id, int periodMs) {
  if (!IsWindowAlive(window)) return 0;
  auto& system = System();
  // A period of at least 1 ms keeps a timer from being due again at the very moment it fired.
  std::int64_t period = std::max(1, periodMs);
  std::int64_t due = TheBackend().NowMs() + period;
  // A restarted timer keeps its old order number, and so its place among timers due together.
  for (TimerRecord& timer : system.timers) {
    if (timer.window == window && timer.id == id) {
      timer.periodMs = period;
      timer.dueMs = due;
      return 1;
    }
  }
  system.timers.push_back(TimerRecord{window, id, period, due, system.nextTimerOrder++});
  return 1;
}

int KillTimer(WindowHandle window, std::uintptr_t id) {
  auto& timers = System().timers;
  auto removed =
      std::erase_if(timers, [&](const TimerRecord& t) { return t.window == window && t.id == id; });
  return removed > 0 ? 1 : 0;
}

namespace {

// The result points into the list, so it holds only until a timer is added or removed.
TimerRecord* EarliestTimer() {
  TimerRecord* earliest = nullptr;
  for (TimerRecord& timer : System().timers) {
    if (earliest == nullptr || timer.dueMs < earliest->dueMs ||
        (timer.dueMs == earliest->dueMs && timer.order < earliest->order)) {
      earliest = &timer;
    }
  }
  return earliest;
}

}  // namespace

std::int64_t NextTimerDueMs() {
  TimerRecord* earliest = EarliestTimer();
  return earliest != nullptr ? earliest->dueMs : -1;
}

bool TakeDueTimer(Message& message) {
  TimerRecord* timer = EarliestTimer();
  std::int64_t now = TheBackend().NowMs();
  if (timer == nullptr || timer->dueMs > now) return false;
  message = Message{timer->window, MessageKind::Timer, timer->id, 0};
  // A timer that fell behind (a long handler on the real clock) fires once and
  // takes up its period from now, as a user would expect of a clock.
  timer->dueMs += timer->periodMs;
  // With period 100 and due time 1000, firing at 1030 gives 1100, still on the old beat; firing at
  // 1350 gives 1450, and the missed beats are dropped.
  if (timer->dueMs <= now) timer->dueMs = now + timer->periodMs;
  return true;
}

std::uint32_t TickCount() { return static_cast<std::uint32_t>(TheBackend().NowMs()); }

}  // namespace platform
