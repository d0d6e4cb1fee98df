#pragma once
// One rendered glyph of a monochrome font, as the text renderer hands it to the
// rasteriser. Coverage is 0 or 1: there is no anti-aliasing.
#include <cstdint>
#include <vector>

namespace platform {

struct MonoGlyph {
  int width = 0;     // pixels
  int height = 0;    // pixels
  int offsetX = 0;   // of the glyph's top-left from the pen's cell top-left
  int offsetY = 0;
  std::vector<std::uint8_t> coverage;  // width * height bytes, top row first; 1 = ink
};

}  // namespace platform
