#pragma once
// The process-wide table of bitmaps: surfaces that the game names by handle.
// Used on the user-interface thread only.
#include <cstddef>
#include <cstdint>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/Surface.h"

namespace platform {

// The header of a device-independent image: rows are stored bottom row first
// (top row first when height is negative), each padded to a multiple of 4 bytes.
struct DibInfo {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;  // 1, 8 or 24
};

// A black bitmap of w x h; 0 when a size is not positive or too large.
BitmapHandle CreateBitmap(int w, int h);

// A bitmap from a 1-, 8- or 24-bit image. The palette holds entries of four
// bytes (blue, green, red, reserved); an index past its end gives black. Only
// the bytes given are read: rows that bits does not fully hold stay black.
// 0 for another depth or a size that is not positive or too large.
BitmapHandle CreateBitmapFromDib(const DibInfo& info, const std::uint8_t* palette,
                                 std::size_t paletteBytes, const std::uint8_t* bits,
                                 std::size_t bitsBytes);

// As CreateBitmapFromDib, for a mask (white where the destination is kept).
// A black and white one is kept as its runs until its pixels are asked for.
BitmapHandle CreateMaskFromDib(const DibInfo& info, const std::uint8_t* palette,
                               std::size_t paletteBytes, const std::uint8_t* bits,
                               std::size_t bitsBytes);

// Deleting 0 or a stale handle does nothing.
void DeleteBitmap(BitmapHandle bitmap);

// The bitmap's pixels, or null for 0 or a stale handle. Valid until deleted.
Surface* BitmapSurface(BitmapHandle bitmap);
// A mask still kept as runs, with its size in bounds; null for any other bitmap.
const MaskRuns* BitmapMaskRuns(BitmapHandle bitmap, Rect* bounds);
// The version of the bitmap's pixels (Surface::Version), 0 for a stale handle.
std::uint64_t BitmapVersion(BitmapHandle bitmap);

std::size_t LiveBitmapCount();

// Bytes in one stored row of a device-independent image.
std::size_t DibRowBytes(int width, int bitsPerPixel);

}  // namespace platform
