/*
 * Keeps surfaces in one table under numeric handles, and creates them blank or from the rows of a
 * device-independent bitmap. Numbering starts at 1, so 0 can report a refused size or format.
 * Short pixel data is no failure: what the bytes hold is decoded, and the remaining pixels keep
 * what the new surface began with.
 */
#include "platform/core/Bitmaps.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace platform {
namespace {

// Larger than any picture or screen the system uses; keeps sizes far from overflow.
constexpr int kMaxSide = 16384;

// Owns the surfaces. Each lives in its own allocation, so a pointer from Find survives later
// additions and ends only when its handle is removed.
class BitmapTable {
 public:
  BitmapHandle Add(std::unique_ptr<Surface> surface) {
    const BitmapHandle handle = nextHandle_++;
    surfaces_.emplace(handle, std::move(surface));
    return handle;
  }
  void Remove(BitmapHandle handle) { surfaces_.erase(handle); }
  Surface* Find(BitmapHandle handle) {
    auto it = surfaces_.find(handle);
    return it == surfaces_.end() ? nullptr : it->second.get();
  }
  std::size_t Size() const { return surfaces_.size(); }

 private:
  BitmapHandle nextHandle_ = 1;  // handles are never reused
  std::unordered_map<BitmapHandle, std::unique_ptr<Surface>> surfaces_;
};

BitmapTable& Table() {
  static BitmapTable table;
  return table;
}

bool SizeIsUsable(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

// The palette entry as a game colour, black past the palette's end.
Colour PaletteColour(const std::uint8_t* palette, std::size_t paletteBytes, unsigned index) {
  const std::size_t at = std::size_t{index} * 4;
  // Entries are four bytes apart but only three are read, in the order blue, green, red. Index 2
  // starts at byte 8 and needs 11 bytes.
  if (palette == nullptr || at + 3 > paletteBytes) return 0;
  return MakeColour(palette[at + 2], palette[at + 1], palette[at]);
}

// The palette index of pixel x of a 1- or 8-bit row.
unsigned IndexAt(const std::uint8_t* row, int x, int bitsPerPixel) {
  if (bitsPerPixel == 8) return row[x];
  // The leftmost pixel is the highest bit: x = 10 reads byte 1 shifted right by 5.
  return (row[x / 8] >> (7 - x % 8)) & 1u;
}

// Decodes the pixels of one stored row that its `available` bytes fully hold.
void DecodeRow(const std::uint8_t* row, std::size_t available, const DibInfo& info,
               const std::uint8_t* palette, std::size_t paletteBytes, Surface& out, int y) {
  const std::size_t held = available * 8 / static_cast<std::size_t>(info.bitsPerPixel);
  // Ten bytes at 24 bits hold three whole pixels. The limit to the width keeps row padding from
  // being decoded as pixels.
  const int pixels = held < std::size_t(info.width) ? static_cast<int>(held) : info.width;
  for (int x = 0; x < pixels; ++x) {
    Colour c;
    if (info.bitsPerPixel == 24) {
      const std::uint8_t* p = row + std::size_t{3} * x;
      c = MakeColour(p[2], p[1], p[0]);
    } else {
      c = PaletteColour(palette, paletteBytes, IndexAt(row, x, info.bitsPerPixel));
    }
    out.SetPixel(x, y, c);
  }
}

}  // namespace

std::size_t DibRowBytes(int width, int bitsPerPixel) {
  // Rows are padded to a multiple of four bytes: 5 pixels at 24 bits are 120 bits, which round up
  // to 16 bytes.
  return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

BitmapHandle CreateBitmap(int w, int h) {
  if (!SizeIsUsable(w, h)) return 0;
  return Table().Add(std::make_unique<Surface>(w, h));
}

BitmapHandle CreateBitmapFromDib(const DibInfo& info, const std::uint8_t* palette,
                                 std::size_t paletteBytes, const std::uint8_t* bits,
                                 std::size_t bitsBytes) {
  // Must come before abs, whose result for the smallest int does not fit in an int.
  if (info.height < -kMaxSide) return 0;
  const int height = std::abs(info.height);
  const bool bottomUp = info.height > 0;
  if (!SizeIsUsable(info.width, height)) return 0;
  if (info.bitsPerPixel != 1 && info.bitsPerPixel != 8 && info.bitsPerPixel != 24) return 0;
  auto surface = std::make_unique<Surface>(info.width, height);
  const std::size_t rowBytes = DibRowBytes(info.width, info.bitsPerPixel);
  // Missing pixel data counts as empty, so the loop below stops at its first row.
  if (bits == nullptr) bitsBytes = 0;
  for (int stored = 0; stored < height; ++stored) {
    const std::size_t start = static_cast<std::size_t>(stored) * rowBytes;
    // Also keeps the subtraction below from wrapping, as both sizes are unsigned.
    if (start >= bitsBytes) break;
    const std::size_t available = std::min(rowBytes, bitsBytes - start);
    // A positive height means the bottom row is stored first: of three rows, stored row 0 goes to
    // y = 2.
    const int y = bottomUp ? height - 1 - stored : stored;
    DecodeRow(bits + start, available, info, palette, paletteBytes, *surface, y);
  }
  return Table().Add(std::move(surface));
}

void DeleteBitmap(BitmapHandle bitmap) { Table().Remove(bitmap); }

// The table keeps ownership: the pointer is good until DeleteBitmap, and null for an unknown
// handle.
Surface* BitmapSurface(BitmapHandle bitmap) { return Table().Find(bitmap); }

std::size_t LiveBitmapCount() { return Table().Size(); }

}  // namespace platform
