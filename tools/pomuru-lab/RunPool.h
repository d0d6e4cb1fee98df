#pragma once
// Runs each run in a forked process of its own, in a fresh copy of the data
// files without a save file, so runs share no state and go side by side.
#include <cstdint>
#include <string>
#include <vector>

#include "RunResult.h"
#include "Strategy.h"

struct RunJob {
  const Strategy* strategy = nullptr;
  std::uint32_t seed = 1;
};

// Results in the order of `jobs`; a run that failed (crashed, or gave no
// report) comes back with started false. At most `parallel` at once.
std::vector<RunResult> RunJobs(const std::vector<RunJob>& jobs, const std::string& dataFolder,
                               int parallel);
