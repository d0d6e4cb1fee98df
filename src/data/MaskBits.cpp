/*
 * Reduces decoded pixels to a 1-bit mask, testing them one by one; incomplete pixel data gives an
 * empty mask.
 */
#include "data/MaskBits.h"

// 33 pixels need (33 + 31) / 32 = 2 groups of four bytes, so 8.
std::size_t MaskRowLength(int width) { return static_cast<std::size_t>((width + 31) / 32) * 4; }

MaskBits BuildMaskBits(const PixelRows& pixels) {
  MaskBits mask;
  if (!pixels.IsComplete()) return mask;
  mask.rowLength = MaskRowLength(pixels.width);
  mask.height = pixels.height;
  mask.bytes.assign(mask.rowLength * static_cast<std::size_t>(pixels.height), 0);
  for (int r = 0; r < pixels.height; ++r) {
    std::uint8_t* row = mask.bytes.data() + static_cast<std::size_t>(r) * mask.rowLength;
    for (int x = 0; x < pixels.width; ++x) {
      // Pixel 10 sets 0x20 in byte 1.
      if (pixels.IsTransparent(x, r)) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    }
  }
  return mask;
}
