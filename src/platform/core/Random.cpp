#include "platform/core/Random.h"

namespace platform {
namespace {

// A 64-bit linear congruential generator; the high bits are the good ones.
std::uint64_t state = 1;
constexpr std::uint64_t kMultiplier = 6364136223846793005ull;
constexpr std::uint64_t kIncrement = 1442695040888963407ull;

}  // namespace

void SeedRandom(std::uint32_t seed) { state = seed; }

int NextRandom() {
  state = state * kMultiplier + kIncrement;
  return static_cast<int>(state >> 49) & kRandomMax;
}

}  // namespace platform
