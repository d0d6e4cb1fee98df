#pragma once
// What one run (a fresh data folder, one life or more) came to. A forked
// run hands it to the lab as text over a pipe.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kLabFormCount = 24;

enum class LifeEnd : std::uint8_t { RanAway, MemoryMode, NewLife, Unfinished };

struct LifeRecord {
  LifeEnd end = LifeEnd::Unfinished;
  // The form it went home in; for a run-away the last announced form; for an
  // unfinished life the form it had.
  int finalForm = 0;
};

struct RunResult {
  bool started = false;  // the program came up
  std::vector<LifeRecord> lives;
  std::array<bool, kLabFormCount> reached{};             // announced (collected) during the run
  std::array<std::string, kLabFormCount + 1> formNames;  // UTF-8; the last: ran away
  std::int64_t ticks = 0;
  double seconds = 0;
};

std::string FormatRunResult(const RunResult& result);
// 1 with `result` filled; 0 for text that is not a whole report.
int ParseRunResult(std::string_view text, RunResult& result);
