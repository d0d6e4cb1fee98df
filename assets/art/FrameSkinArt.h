#pragma once
// The 38 pictures and 8 colours of the frame skin, in archive entry order.
#include <array>
#include <vector>

#include "Rgb.h"
#include "SkinEntry.h"

namespace art {

struct FrameSkinArt {
  std::vector<SkinEntry> entries;
  std::array<Rgb, 8> colours{};
};

FrameSkinArt DrawFrameSkin();

// Where the main window's pieces sit, for the background picture and for previews.
inline constexpr int kPetAreaX = 15, kPetAreaY = 42, kPetAreaSize = 112;
inline constexpr int kStaminaGaugeX = 16, kFullnessGaugeX = 136, kGaugeY = 5;
inline constexpr int kGaugeWidth = 48, kGaugeHeight = 11;

}  // namespace art
