#pragma once
// An 8-bit palette picture as the archives store it: index 0 is transparent.
#include <array>
#include <cstdint>
#include <vector>

#include "Rgb.h"

namespace art {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::array<Rgb, 256> palette{};
  std::vector<std::uint8_t> pixels;  // top row first, width bytes a row

  std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

}  // namespace art
