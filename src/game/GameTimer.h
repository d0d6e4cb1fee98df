#pragma once
// The main window's game tick: one timer, one period, for the program and for
// the drivers that step it by hand.
#include <cstdint>

inline constexpr std::uintptr_t kGameTimerId = 100;
inline constexpr int kGameTickPeriodMs = 200;
