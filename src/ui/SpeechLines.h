#pragma once
// Where each kind of speech line starts in the character's 315 lines. A base
// is followed by one line per form unless a count below says otherwise.
#include <cstdint>

inline constexpr std::uint32_t kGreetingLine = 0;   // the first animation of a new game
inline constexpr std::uint32_t kStartOverLine = 1;  // after a start over
inline constexpr std::uint32_t kNewLifeLine = 2;    // a new life after the farewell
inline constexpr std::uint32_t kWokenLineBase = 3;  // + the affection grade, 0..8
inline constexpr std::uint32_t kEvolutionLineBase = 12;
inline constexpr std::uint32_t kExhaustedLineBase = 36;
inline constexpr std::uint32_t kTrainLineBase = 60;
inline constexpr std::uint32_t kStudyLineBase = 84;
inline constexpr std::uint32_t kCharmLineBase = 108;
inline constexpr std::uint32_t kPraiseLineBase = 132;  // 36 lines, picked at random
inline constexpr std::uint32_t kDrinkLineBase = 168;   // by fullness grade, then at random
inline constexpr std::uint32_t kDrinkLinesPerGrade = 3;
inline constexpr std::uint32_t kIdleLineBase = 195;
inline constexpr std::uint32_t kIdleLinesPerForm = 3;
inline constexpr std::uint32_t kAsleepLineBase = 267;
inline constexpr std::uint32_t kAsleepLinesPerForm = 2;
