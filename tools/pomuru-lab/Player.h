#pragma once
// Plays a strategy: keeps when each rule last pressed and the random numbers
// its roll conditions read.
#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "Strategy.h"

// What the lab reads of the program before a choice.
struct PetReading {
  std::array<int, kTermCount> values{};  // by Term; Number and Roll unused
  std::array<bool, kLabButtonCount> enabled{};
};

class Player {
 public:
  Player(const Strategy& strategy, std::uint32_t seed);

  // The button of the first rule that matches at lab tick `tick`; nothing
  // when that rule is a wait or no rule matches.
  std::optional<LabButton> Choose(const PetReading& reading, std::int64_t tick);

  const Strategy& strategy() const { return strategy_; }

 private:
  bool Matches(const Rule& rule, std::size_t index, const PetReading& reading, std::int64_t tick);
  bool Holds(const Condition& condition, const PetReading& reading);
  int Value(const Operand& operand, const PetReading& reading);

  const Strategy& strategy_;
  std::vector<std::int64_t> lastPressed_;  // by rule; -1 never
  std::mt19937 random_;
};
