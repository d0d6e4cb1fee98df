// pomuru-lab: many accelerated lives of the program with care strategies; see
// LabOptions.cpp for the options and README.md for the strategy format.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "LabFolders.h"
#include "LabOptions.h"
#include "LabReport.h"
#include "RunPool.h"
#include "StrategyFiles.h"
#include "data/DataFolders.h"
#include "platform/system/StandardOptions.h"

namespace fs = std::filesystem;

namespace {

// Jobs come out strategy by strategy, runsPerStrategy in a row for each, and GroupByStrategy
// counts on that order. Each job points into `strategies`, so that vector must stay alive and
// unresized until the runs are over.
std::vector<RunJob> MakeJobs(const std::vector<Strategy>& strategies, const LabOptions& options) {
  std::vector<RunJob> jobs;
  for (const Strategy& strategy : strategies) {
    for (int i = 0; i < options.runsPerStrategy; ++i) {
      // Every strategy gets the same seeds, which makes their runs comparable: with --seed 5 and
      // --lives 3 each one plays seeds 5, 6 and 7.
      jobs.push_back({&strategy, options.seed + static_cast<std::uint32_t>(i)});
    }
  }
  return jobs;
}

std::vector<StrategyRuns> GroupByStrategy(const std::vector<Strategy>& strategies,
                                          const std::vector<RunResult>& results, int perStrategy) {
  std::vector<StrategyRuns> grouped;
  for (std::size_t s = 0; s < strategies.size(); ++s) {
    StrategyRuns runs{&strategies[s], {}};
    // Undoes the order of MakeJobs: with three runs per strategy, s = 2 takes results 6, 7 and 8.
    // `results` must hold strategies.size() * perStrategy entries.
    for (int i = 0; i < perStrategy; ++i) runs.runs.push_back(results[s * perStrategy + i]);
    grouped.push_back(std::move(runs));
  }
  return grouped;
}

bool AnyRunFailed(const std::vector<RunResult>& results) {
  for (const RunResult& result : results) {
    if (!result.started) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto answered =
          platform::AnswerStandardOption(argc, argv, "pomuru-lab", LabHelp().c_str(), stdout)) {
    return *answered;
  }
  const std::optional<LabOptions> options = ParseLabOptions(argc, argv);
  if (!options) return 2;
  if (options->help) {
    std::fputs(LabHelp().c_str(), stdout);
    return 0;
  }
  const fs::path home = LabHomeFolder(fs::path(RunningExecutablePath(argv[0])).parent_path());
  const std::vector<std::string> paths = options->strategyPath
                                             ? std::vector<std::string>{*options->strategyPath}
                                             : ShippedStrategyPaths((home / "strategies").string());
  std::vector<Strategy> strategies;
  if (LoadStrategies(paths, strategies) == 0) return 2;
  if (strategies.empty()) {
    std::fprintf(stderr, "pomuru-lab: no strategies in %s\n", (home / "strategies").c_str());
    return 2;
  }
  // A relative --data is resolved here, before a run in this process changes the current folder.
  const std::string dataFolder =
      fs::absolute(options->dataFolder.empty() ? home : fs::path(options->dataFolder)).string();
  // hardware_concurrency may return 0 when the number is unknown; max turns that into 1, which
  // makes RunJobs play every run in this process.
  const int jobs = options->jobs > 0
                       ? options->jobs
                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));

  const auto start = std::chrono::steady_clock::now();
  const std::vector<RunResult> results = RunJobs(MakeJobs(strategies, *options), dataFolder, jobs);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  PrintLabReport(stdout, GroupByStrategy(strategies, results, options->runsPerStrategy), seconds,
                 jobs);
  // The report is printed even when runs failed; status 1 tells of those, while 2 is kept for bad
  // options or strategies.
  return AnyRunFailed(results) ? 1 : 0;
}
