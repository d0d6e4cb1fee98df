#pragma once
// An 8-bit palette picture, as the archives, 8-bit BMP files and palette PNG
// files hold one: index 0 is transparent whatever colour it holds.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/Geometry.h"

namespace platform {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::array<Colour, 256> palette{};  // red in the low byte
  std::vector<std::uint8_t> pixels;   // width x height indices, top row first
};

}  // namespace platform
