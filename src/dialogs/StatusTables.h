#pragma once
// The status screen's words, marks and colours. Words are UTF-8 literals;
// the screen converts them to Shift-JIS.
#include <array>

#include "platform/graphics/Geometry.h"

// By grade 0..8.
extern const std::array<const char*, 9> GradeMarks;
extern const std::array<const char*, 9> StrengthWords;
extern const std::array<const char*, 9> BrainsWords;
extern const std::array<const char*, 9> CharmWords;
extern const std::array<const char*, 9> AffectionWords;
extern const std::array<platform::Colour, 9> GradeColours;

// By gauge class 0..5: 0 nothing to show, then bad to good for stamina and
// fullness, good to bad for mood (the drink gauge).
extern const std::array<const char*, 6> StaminaWords;
extern const std::array<const char*, 6> FullnessWords;
extern const std::array<platform::Colour, 6> GaugeColours;
extern const std::array<const char*, 6> MoodWords;
extern const std::array<platform::Colour, 6> MoodColours;
