#pragma once
// The process entry both front ends share: one copy at a time, the main
// window, start-up, the message loop. The backend must be installed first.
#include <cstdint>
#include <optional>

struct ProgramOptions {
  // The random generator's seed; by default the millisecond tick count.
  std::optional<std::uint32_t> randomSeed;
};

// 0 when another copy runs, when the window cannot be made or when start-up
// fails; otherwise the quit message's code.
int RunProgram(const ProgramOptions& options);
