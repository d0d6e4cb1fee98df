#pragma once
// The lab's printed report: per strategy the final forms and how the lives
// ended, the same over all strategies, and for each form a strategy that
// reached it. Lines that carry run times start with "time:", so two reports
// of one seed compare equal without them.
#include <cstdio>
#include <vector>

#include "RunResult.h"
#include "Strategy.h"

struct StrategyRuns {
  const Strategy* strategy = nullptr;
  std::vector<RunResult> runs;
};

void PrintLabReport(std::FILE* out, const std::vector<StrategyRuns>& all, double wallSeconds,
                    int jobs);
