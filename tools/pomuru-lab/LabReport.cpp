/*
 * Adds up the results of the runs and prints them as text. PrintLabReport fills one Tally for each
 * strategy and one for all of them together, prints each through PrintTally, then lists the forms
 * through PrintReached. The form names come from a run that started, since the runs carry them
 * along with their results.
 */
#include "LabReport.h"

#include <array>
#include <string>

namespace {

constexpr double kTicksPerDay = 225.0 * 30.0;  // 225 ticks an hour, 30 hours a day

struct Tally {
  int runs = 0;
  int failedRuns = 0;
  int lives = 0;
  std::array<int, 4> ends{};                    // by LifeEnd
  std::array<int, kLabFormCount> finalForms{};  // of the lives that went home
  double seconds = 0;
  std::int64_t ticks = 0;

  // A run that did not start counts both in `runs` and in `failedRuns`, so the printed number of
  // runs includes the failures.
  void Add(const RunResult& run) {
    ++runs;
    if (!run.started) ++failedRuns;
    seconds += run.seconds;
    ticks += run.ticks;
    for (const LifeRecord& life : run.lives) {
      ++lives;
      // The array has one slot for each LifeEnd value; a new value there needs a larger array and
      // a place in PrintTally.
      ++ends[static_cast<int>(life.end)];
      const bool wentHome = life.end == LifeEnd::MemoryMode || life.end == LifeEnd::NewLife;
      // The range check keeps a form number from another source, such as a parsed report, from
      // indexing outside the array. A life that fails it still counts in `lives` and `ends`.
      if (wentHome && life.finalForm >= 0 && life.finalForm < kLabFormCount) {
        ++finalForms[life.finalForm];
      }
    }
  }
  int Ends(LifeEnd end) const { return ends[static_cast<int>(end)]; }
};

// Names from the first run that came up; numbers alone when none did.
std::array<std::string, kLabFormCount + 1> FormNames(const std::vector<StrategyRuns>& all) {
  for (const StrategyRuns& strategy : all) {
    for (const RunResult& run : strategy.runs) {
      if (run.started) return run.formNames;
    }
  }
  return {};
}

void PrintTally(std::FILE* out, const Tally& tally,
                const std::array<std::string, kLabFormCount + 1>& names) {
  std::fprintf(out,
               "  lives %d: went home %d (memory mode %d, new life %d), ran away %d, "
               "unfinished %d; failed runs %d\n",
               tally.lives, tally.Ends(LifeEnd::MemoryMode) + tally.Ends(LifeEnd::NewLife),
               tally.Ends(LifeEnd::MemoryMode), tally.Ends(LifeEnd::NewLife),
               tally.Ends(LifeEnd::RanAway), tally.Ends(LifeEnd::Unfinished), tally.failedRuns);
  // Without a life there is nothing to divide by, so the averages are left out here and below.
  if (tally.lives > 0) {
    std::fprintf(out, "  game time: %lld ticks, %.2f days a life\n",
                 static_cast<long long>(tally.ticks),
                 static_cast<double>(tally.ticks) / kTicksPerDay / tally.lives);
  }
  std::fprintf(out, "  final forms:");
  bool any = false;
  for (int form = 0; form < kLabFormCount; ++form) {
    if (tally.finalForms[form] == 0) continue;
    // The separator goes before each entry but the first, which gives " 3 NAME x2, 7 NAME x1" with
    // no comma at the end.
    std::fprintf(out, "%s %d %s x%d", any ? "," : "", form, names[form].c_str(),
                 tally.finalForms[form]);
    any = true;
  }
  std::fprintf(out, "%s\n", any ? "" : " none");
  if (tally.lives > 0) {
    // Ticks can be zero even when lives were recorded, hence the separate guard on the last
    // figure.
    std::fprintf(out, "  time: %.1f s in all, %.2f s a life, %.1f us a tick\n", tally.seconds,
                 tally.seconds / tally.lives,
                 tally.ticks > 0 ? tally.seconds * 1e6 / static_cast<double>(tally.ticks) : 0.0);
  }
}

void PrintReached(std::FILE* out, const std::vector<StrategyRuns>& all,
                  const std::array<std::string, kLabFormCount + 1>& names) {
  std::fprintf(out, "forms reached:\n");
  int reachedCount = 0;
  for (int form = 0; form < kLabFormCount; ++form) {
    const Strategy* reacher = nullptr;
    for (const StrategyRuns& strategy : all) {
      for (const RunResult& run : strategy.runs) {
        // The first strategy in the order of `all` gets the credit and later ones do not replace
        // it. `reached` marks forms announced during a run, so a form can be listed here without
        // being the final form of a life that went home.
        if (reacher == nullptr && run.started && run.reached[form]) reacher = strategy.strategy;
      }
    }
    if (reacher != nullptr) ++reachedCount;
    std::fprintf(out, "  %2d %s: %s\n", form, names[form].c_str(),
                 reacher != nullptr ? reacher->name.c_str() : "none of the tried strategies");
  }
  std::fprintf(out, "reached %d of %d forms\n", reachedCount, kLabFormCount);
}

}  // namespace

void PrintLabReport(std::FILE* out, const std::vector<StrategyRuns>& all, double wallSeconds,
                    int jobs) {
  const auto names = FormNames(all);
  Tally total;
  for (const StrategyRuns& strategy : all) {
    Tally tally;
    for (const RunResult& run : strategy.runs) tally.Add(run);
    // The runs are added a second time, to the total, because a Tally has no way to merge another
    // one.
    for (const RunResult& run : strategy.runs) total.Add(run);
    std::fprintf(out, "strategy %s: %d runs\n", strategy.strategy->name.c_str(), tally.runs);
    PrintTally(out, tally, names);
  }
  // With a single strategy the total would repeat the block just printed.
  if (all.size() > 1) {
    std::fprintf(out, "all %zu strategies: %d runs\n", all.size(), total.runs);
    PrintTally(out, total, names);
  }
  PrintReached(out, all, names);
  std::fprintf(out, "time: %.1f s on %d jobs\n", wallSeconds, jobs);
}
