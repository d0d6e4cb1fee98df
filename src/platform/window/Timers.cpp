#include "platform/window/Timers.h"

#include <algorithm>

#include "platform/window/Backend.h"
#include "platform/window/Message.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

// Timers due this close to the first one fire in the same wake-up.
constexpr std::int64_t kShareAWakeUpMs = 4;
// A sleeping timer catches up at most this many periods; past that (the
// machine was suspended) it skips the rest, as a waking one does.
constexpr std::int64_t kMostPeriodsCaughtUp = 50;

// A timer that waits for another's wake-up because its window is not seen.
bool Sleeps(const TimerRecord& timer) {
  if (timer.wakesWhileUnseen) return false;
  const WindowRecord* record = FindWindow(timer.window);
  return record == nullptr || !IsSeen(*record);
}

bool PeriodsShareAGrid(std::int64_t a, std::int64_t b) { return a % b == 0 || b % a == 0; }

// The oldest other running timer whose period divides the new one's or is a
// multiple of it.
const TimerRecord* GridTimerFor(const TimerRecord* self, std::int64_t period) {
  const TimerRecord* grid = nullptr;
  for (const TimerRecord& timer : System().timers) {
    if (&timer == self || !PeriodsShareAGrid(timer.periodMs, period)) continue;
    if (grid == nullptr || timer.order < grid->order) grid = &timer;
  }
  return grid;
}

// A new timer takes the phase of a running one on a shared grid: its first due
// time moves back to the last grid point before it, by less than the shorter
// period. So the game tick set a few milliseconds after the caption's redraw
// timer falls on the same moments, and an idle window wakes once per redraw.
std::int64_t AlignedDue(const TimerRecord* self, std::int64_t due, std::int64_t period) {
  const TimerRecord* grid = GridTimerFor(self, period);
  if (grid == nullptr) return due;
  const std::int64_t step = std::min(grid->periodMs, period);
  const std::int64_t off = ((due - grid->dueMs) % step + step) % step;
  return due - off;
}

}  // namespace

int SetTimer(WindowHandle window, std::uintptr_t id, int periodMs, TimerWake wake) {
  if (!IsWindowAlive(window)) return 0;
  auto& system = System();
  std::int64_t period = std::max(1, periodMs);
  std::int64_t due = TheBackend().NowMs() + period;
  const bool always = wake == TimerWake::Always;
  for (TimerRecord& timer : system.timers) {
    if (timer.window == window && timer.id == id) {
      timer.periodMs = period;
      timer.dueMs = AlignedDue(&timer, due, period);
      timer.wakesWhileUnseen = always;
      return 1;
    }
  }
  due = AlignedDue(nullptr, due, period);
  system.timers.push_back(TimerRecord{window, id, period, due, system.nextTimerOrder++, always});
  return 1;
}

int KillTimer(WindowHandle window, std::uintptr_t id) {
  auto& timers = System().timers;
  auto removed =
      std::erase_if(timers, [&](const TimerRecord& t) { return t.window == window && t.id == id; });
  return removed > 0 ? 1 : 0;
}

namespace {

// wakers: only the timers that wake the loop now.
TimerRecord* EarliestTimer(bool wakers) {
  TimerRecord* earliest = nullptr;
  for (TimerRecord& timer : System().timers) {
    if (wakers && Sleeps(timer)) continue;
    if (earliest == nullptr || timer.dueMs < earliest->dueMs ||
        (timer.dueMs == earliest->dueMs && timer.order < earliest->order)) {
      earliest = &timer;
    }
  }
  return earliest;
}

}  // namespace

std::int64_t NextTimerDueMs() {
  TimerRecord* earliest = EarliestTimer(true);
  return earliest != nullptr ? earliest->dueMs : -1;
}

std::int64_t NextWakeUpMs() {
  const std::int64_t first = NextTimerDueMs();
  if (first < 0) return -1;
  std::int64_t last = first;
  for (const TimerRecord& timer : System().timers) {
    if (timer.dueMs <= first + kShareAWakeUpMs && !Sleeps(timer)) {
      last = std::max(last, timer.dueMs);
    }
  }
  return last;
}

bool TakeDueTimer(Message& message) {
  TimerRecord* timer = EarliestTimer(false);
  std::int64_t now = TheBackend().NowMs();
  if (timer == nullptr || timer->dueMs > now) return false;
  message = Message{timer->window, MessageKind::Timer, timer->id, 0};
  // A timer that fell behind (a long handler on the real clock) fires once and
  // skips the periods it missed, keeping its phase on the timers beside it.
  // A sleeping one fires for each period it passed, up to a limit.
  const std::int64_t period = timer->periodMs;
  timer->dueMs += period;
  const bool catchesUp = Sleeps(*timer) && now - timer->dueMs < kMostPeriodsCaughtUp * period;
  if (timer->dueMs <= now && !catchesUp) {
    timer->dueMs += (now - timer->dueMs) / period * period + period;
  }
  return true;
}

std::uint32_t TickCount() { return static_cast<std::uint32_t>(TheBackend().NowMs()); }

}  // namespace platform
