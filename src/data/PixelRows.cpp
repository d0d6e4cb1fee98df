/*
 * Does the size and address arithmetic for bitmap rows; IsTransparent checks no bounds, so
 * IsComplete has to hold first.
 */
#include "data/PixelRows.h"

std::size_t RowStride(int width, int bytesPerPixel) {
  std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(bytesPerPixel);
  // 5 pixels of 3 bytes make 15, rounded up to 16.
  return (bytes + 3) / 4 * 4;
}

std::size_t PixelRows::Stride() const { return RowStride(width, BytesPerPixel()); }

bool PixelRows::IsComplete() const {
  if (width <= 0 || height <= 0) return false;
  // Dividing by the stride avoids a product that could overflow.
  return data.size() / Stride() >= static_cast<std::size_t>(height);
}

bool PixelRows::IsTransparent(int x, int storageRow) const {
  const std::uint8_t* p = data.data() + static_cast<std::size_t>(storageRow) * Stride() +
                          static_cast<std::size_t>(x) * BytesPerPixel();
  if (BytesPerPixel() == 1) return p[0] == 0;
  return p[0] == 255 && p[1] == 0 && p[2] == 255;
}
