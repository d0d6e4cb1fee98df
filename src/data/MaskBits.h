#pragma once
// The 1-bit transparency mask of a picture: a set bit marks a transparent pixel,
// the most significant bit of a byte is the leftmost pixel, rows in storage order.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "data/PixelRows.h"

struct MaskBits {
  std::size_t rowLength = 0;  // ((width + 31) / 32) x 4 bytes
  int height = 0;
  std::vector<std::uint8_t> bytes;  // rowLength x height
};

std::size_t MaskRowLength(int width);

// Empty (rowLength 0) when the pixel data is incomplete.
MaskBits BuildMaskBits(const PixelRows& pixels);
