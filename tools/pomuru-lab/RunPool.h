#pragma once
// Runs each run in a fresh Game on a fresh copy of the data files without a
// save file: one after another in this process, or, to go side by side, each
// in a forked process of its own.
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
// report) comes back with started false. At most `parallel` at once; with
// one, every run is in this process.
std::vector<RunResult> RunJobs(const std::vector<RunJob>& jobs, const std::string& dataFolder,
                               int parallel);
