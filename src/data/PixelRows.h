#pragma once
// Decoded pixel data walked as a device-independent bitmap: rows in storage order
// (row 0 is the bottom row), each row rounded up to a multiple of 4 bytes.
#include <cstddef>
#include <cstdint>
#include <span>

struct PixelRows {
  int width = 0;
  int height = 0;
  // Fewer than 16 means one palette index a pixel, 16 or more three bytes
  // (blue, green, red) a pixel.
  int bitsPerPixel = 8;
  std::span<const std::uint8_t> data;

  int BytesPerPixel() const { return bitsPerPixel < 16 ? 1 : 3; }
  std::size_t Stride() const;
  // True when data holds every row of width x height; the walkers need that.
  bool IsComplete() const;
  // Index 0 in 8-bit data; exactly blue 255, green 0, red 255 in 24-bit data.
  bool IsTransparent(int x, int storageRow) const;
};

// Bytes of one stored row: width x bytesPerPixel rounded up to 4.
std::size_t RowStride(int width, int bytesPerPixel);
