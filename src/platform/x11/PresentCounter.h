#pragma once
// Counts the pictures put on the screen, for a trace of what idling costs:
// with POMURU_TRACE_PRESENTS=1 every present is counted and, at the first
// present 10 seconds or more after the last report, the count since then is
// written to stderr.
#include <cstdint>
#include <cstdio>

namespace platform {

class PresentCounter {
 public:
  static constexpr std::int64_t kReportEveryMs = 10000;

  // Reads POMURU_TRACE_PRESENTS; a counter that is off does nothing.
  static PresentCounter FromEnvironment(std::FILE* report);
  PresentCounter(bool on, std::FILE* report) : on_(on), report_(report) {}

  void Presented(std::int64_t nowMs);

 private:
  bool on_;
  std::FILE* report_;
  std::int64_t periodStartMs_ = -1;
  std::int64_t count_ = 0;
};

}  // namespace platform
