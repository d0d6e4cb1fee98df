#include "game/Random.h"

namespace {

// A 64-bit linear congruential generator; the high bits are the good ones.
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;

}  // namespace

int Random::Next() {
  state_ = state_ * kMultiplier + kIncrement;
  return static_cast<int>(state_ >> 49) & kMax;
}
