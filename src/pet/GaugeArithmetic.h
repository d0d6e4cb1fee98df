#pragma once
// Every gauge change saturates: additions stop at the gauge's maximum and
// subtractions at 0, so nothing ever wraps.
#include <algorithm>
#include <cstdint>

inline constexpr int kGaugeMaximum = 100;
inline constexpr int kMoodMaximum = 250;

inline void AddCapped(std::uint8_t& gauge, int amount, int maximum = kGaugeMaximum) {
  gauge = static_cast<std::uint8_t>(std::min(gauge + amount, maximum));
}

inline void SubtractFloored(std::uint8_t& gauge, int amount) {
  gauge = static_cast<std::uint8_t>(std::max(gauge - amount, 0));
}
