// Any bytes through the BMP decoder, then the mask and extents walkers.
#include <cstddef>
#include <cstdint>
#include <span>

#include "data/BmpFile.h"
#include "data/EdgeExtents.h"
#include "data/MaskBits.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BmpFile bmp;
  if (!DecodeBmpFile(std::span<const std::uint8_t>(data, size), bmp).Ok()) return 0;
  PixelRows rows = bmp.Rows();
  if (!rows.IsComplete()) __builtin_trap();
  if (BuildMaskBits(rows).bytes.size() != MaskRowLength(bmp.width) * bmp.height) __builtin_trap();
  if (BuildEdgeExtents(rows).size() != std::size_t(bmp.width) + bmp.height) __builtin_trap();
  return 0;
}
