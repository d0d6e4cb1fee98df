/*
 * Keeps a running count and the start time of the current period, and turns both into a rate
 * whenever a present closes the period.
 */
#include "platform/x11/PresentCounter.h"

#include <cstdlib>
#include <cstring>

namespace platform {

PresentCounter PresentCounter::FromEnvironment(std::FILE* report) {
  const char* setting = std::getenv("POMURU_TRACE_PRESENTS");
  return PresentCounter(setting != nullptr && std::strcmp(setting, "1") == 0, report);
}

void PresentCounter::Presented(std::int64_t nowMs) {
  if (!on_) return;
  // The negative start marks a counter without a period yet; the first present opens one and is
  // counted in it.
  if (periodStartMs_ < 0) periodStartMs_ = nowMs;
  ++count_;
  const std::int64_t elapsedMs = nowMs - periodStartMs_;
  if (elapsedMs < kReportEveryMs) return;
  std::fprintf(report_, "presents: %lld in %lld ms (%.1f/s)\n", static_cast<long long>(count_),
               static_cast<long long>(elapsedMs), 1000.0 * static_cast<double>(count_) / elapsedMs);
  std::fflush(report_);
  periodStartMs_ = nowMs;
  count_ = 0;
}

}  // namespace platform
