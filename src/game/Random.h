#pragma once
// The game's one pseudo-random generator, seeded once at start-up: the
// director's choices and the caption strips' jitter draw from it, so a seed
// gives the same life.
#include <cstdint>

class Random {
 public:
  // The next value, 0 to kMax.
  static constexpr int kMax = 0x7FFF;

  void Seed(std::uint32_t seed) { state_ = seed; }
  int Next();

 private:
  std::uint64_t state_ = 1;
};
