#pragma once
// Growth form numbers. The forms' names and pictures come from the character
// archive; the rules only ever deal with these numbers.
#include <cstdint>

using PetForm = std::uint8_t;

inline constexpr PetForm kStartingForm = 0;
inline constexpr PetForm kNeglectedForm = 1;
inline constexpr PetForm kDrunkForm = 2;
inline constexpr PetForm kRanAwayForm = 24;
// Held only while the farewell messages are on screen.
inline constexpr PetForm kWentHomeForm = 25;

// Forms 0 to 23 are the ones a pet can grow into and the collection records.
inline constexpr int kGrowthFormCount = 24;
