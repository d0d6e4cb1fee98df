#pragma once
// The one pseudo-random generator of the program, seeded once at start-up.
#include <cstdint>

namespace platform {

void SeedRandom(std::uint32_t seed);
// The next value, 0 to kRandomMax.
int NextRandom();
constexpr int kRandomMax = 0x7FFF;

}  // namespace platform
