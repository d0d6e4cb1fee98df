/*
 * Keeps bitmaps in one process-wide table and hands out numeric handles to them.
 * Device-independent bitmap data is decoded row by row into a 32-bit surface; a mask takes the
 * same path, then keeps just its runs if it proves to be pure black and white. Such a mask stays
 * as runs until BitmapSurface is called on it, which turns it into pixels for good, and
 * BitmapMaskRuns answers null from then on. Lookups of an unknown handle give null or 0.
 */
#include "platform/graphics/Bitmaps.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <unordered_map>

namespace platform {
namespace {

// Larger than any picture or screen the system uses; keeps sizes far from overflow.
constexpr int kMaxSide = 16384;

// A bitmap is its pixels, or, for a black and white mask that only masked
// copies use, its non-white runs: a pet frame's mask as runs is a small
// fraction of its 32-bit pixels. Asking for a mask's pixels makes them, and
// from then on it is a bitmap like any other.
struct BitmapEntry {
  // Null while the entry is held as runs; the other functions tell the two forms apart by this
  // pointer alone.
  std::unique_ptr<Surface> surface;
  MaskRuns runs;
  // Set in both forms, since the runs alone do not give the size when the pixels are made again.
  Rect bounds;
  std::uint64_t runsVersion = 0;
};

class BitmapTable {
 public:
  BitmapHandle Add(std::unique_ptr<Surface> surface) {
    BitmapEntry entry;
    entry.bounds = surface->Bounds();
    entry.surface = std::move(surface);
    return Add(std::move(entry));
  }
  BitmapHandle Add(BitmapEntry entry) {
    // Numbering starts at 1, which leaves 0 free to mean failure.
    const BitmapHandle handle = nextHandle_++;
    entries_.emplace(handle, std::move(entry));
    return handle;
  }
  void Remove(BitmapHandle handle) { entries_.erase(handle); }
  // The pointer stays good while other bitmaps are added, because unordered_map does not move its
  // elements, but not past the removal of this one.
  BitmapEntry* Find(BitmapHandle handle) {
    auto it = entries_.find(handle);
    return it == entries_.end() ? nullptr : &it->second;
  }
  std::size_t Size() const { return entries_.size(); }

 private:
  BitmapHandle nextHandle_ = 1;  // handles are never reused
  std::unordered_map<BitmapHandle, BitmapEntry> entries_;
};

BitmapTable& Table() {
  static BitmapTable table;
  return table;
}

bool SizeIsUsable(int w, int h) { return w > 0 && h > 0 && w <= kMaxSide && h <= kMaxSide; }

// The palette as pixels, black past its end (a palette may hold fewer than
// 2^bitsPerPixel entries).
std::array<std::uint32_t, 256> PalettePixels(const std::uint8_t* palette, std::size_t paletteBytes) {
  std::array<std::uint32_t, 256> pixels{};
  for (std::size_t index = 0; index < pixels.size(); ++index) {
    const std::size_t at = index * 4;
    // Entries are four bytes, blue, green, red and one unused, and only the first three must be
    // present: with 7 bytes, entry 1 at offset 4 is still read.
    if (palette == nullptr || at + 3 > paletteBytes) break;
    pixels[index] = ColourToPixel(MakeColour(palette[at + 2], palette[at + 1], palette[at]));
  }
  return pixels;
}

// The palette index of pixel x of a 1- or 8-bit row.
unsigned IndexAt(const std::uint8_t* row, int x, int bitsPerPixel) {
  if (bitsPerPixel == 8) return row[x];
  // The leftmost pixel is the highest bit: x = 10 is in byte 1, shifted right by 5.
  return (row[x / 8] >> (7 - x % 8)) & 1u;
}

// Decodes into `out` the pixels of one stored row that its `available` bytes fully hold.
void DecodeRow(const std::uint8_t* row, std::size_t available, const DibInfo& info,
               const std::array<std::uint32_t, 256>& palette, std::uint32_t* out) {
  // Whole pixels only: 10 bytes of a 24-bit row hold 80 / 24 = 3 pixels. A full row may hold more
  // than the width because of its padding, hence the clamp below.
  const std::size_t held = available * 8 / static_cast<std::size_t>(info.bitsPerPixel);
  const int pixels = held < std::size_t(info.width) ? static_cast<int>(held) : info.width;
  if (info.bitsPerPixel == 24) {
    for (int x = 0; x < pixels; ++x) {
      const std::uint8_t* p = row + std::size_t{3} * x;
      out[x] = ColourToPixel(MakeColour(p[2], p[1], p[0]));
    }
    return;
  }
  for (int x = 0; x < pixels; ++x) out[x] = palette[IndexAt(row, x, info.bitsPerPixel)];
}

}  // namespace

std::size_t DibRowBytes(int width, int bitsPerPixel) {
  // Rows are padded to a multiple of 4 bytes: 10 pixels at 24 bits are 240 bits, giving 271 / 32 =
  // 8 words, or 32 bytes.
  return (static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

BitmapHandle CreateBitmap(int w, int h) {
  if (!SizeIsUsable(w, h)) return 0;
  return Table().Add(std::make_unique<Surface>(w, h));
}

namespace {

std::unique_ptr<Surface> DecodeDib(const DibInfo& info, const std::uint8_t* palette,
                                   std::size_t paletteBytes, const std::uint8_t* bits,
                                   std::size_t bitsBytes) {
  // Tested before std::abs, which overflows on the lowest int.
  if (info.height < -kMaxSide) return nullptr;
  const int height = std::abs(info.height);
  // A positive height means the bottom row is stored first: with height 4, stored row 0 lands on y
  // = 3.
  const bool bottomUp = info.height > 0;
  if (!SizeIsUsable(info.width, height)) return nullptr;
  if (info.bitsPerPixel != 1 && info.bitsPerPixel != 8 && info.bitsPerPixel != 24) return nullptr;
  auto surface = std::make_unique<Surface>(info.width, height);
  const std::size_t rowBytes = DibRowBytes(info.width, info.bitsPerPixel);
  // Missing bits count as no data, so the loop stops at once and the surface is returned as it was
  // constructed.
  if (bits == nullptr) bitsBytes = 0;
  const std::array<std::uint32_t, 256> pixels =
      info.bitsPerPixel == 24 ? std::array<std::uint32_t, 256>{}
                              : PalettePixels(palette, paletteBytes);
  std::uint32_t* rows = surface->Data();
  const std::size_t stride = static_cast<std::size_t>(surface->Stride());
  for (int stored = 0; stored < height; ++stored) {
    const std::size_t start = static_cast<std::size_t>(stored) * rowBytes;
    // Data that ends early is not an error: the last row is decoded as far as it goes, and the
    // rows after it keep the surface's initial pixels.
    if (start >= bitsBytes) break;
    const std::size_t available = std::min(rowBytes, bitsBytes - start);
    const int y = bottomUp ? height - 1 - stored : stored;
    DecodeRow(bits + start, available, info, pixels, rows + static_cast<std::size_t>(y) * stride);
  }
  return surface;
}

bool IsBlackAndWhite(const Surface& surface) {
  const std::uint32_t* pixels = surface.Data();
  // Counts by stride, so any padding at the row ends is tested too. Pixels are compared whole, top
  // byte included.
  const std::size_t count = static_cast<std::size_t>(surface.Stride()) * surface.Height();
  return std::all_of(pixels, pixels + count,
                     [](std::uint32_t p) { return p == 0 || p == ColourToPixel(0xFFFFFF); });
}

// The mask's pixels again: white, black on its runs.
void MakeMaskPixels(BitmapEntry& entry) {
  auto surface = std::make_unique<Surface>(entry.bounds.Width(), entry.bounds.Height());
  surface->FillSolid(entry.bounds, 0xFFFFFF, Region::FromRect(entry.bounds));
  std::uint32_t* pixels = surface->Data();
  const std::size_t stride = static_cast<std::size_t>(surface->Stride());
  for (int y = 0; y < entry.bounds.Height(); ++y) {
    std::uint32_t* row = pixels + static_cast<std::size_t>(y) * stride;
    // x1 is one past the run's end: a run from 2 to 5 blackens pixels 2, 3 and 4.
    for (const MaskRun& run : entry.runs.Row(y)) std::fill(row + run.x0, row + run.x1, 0u);
  }
  // The runs go once the pixels exist, since drawing on the surface would leave them out of date.
  entry.runs.Forget();
  entry.surface = std::move(surface);
}

}  // namespace

BitmapHandle CreateBitmapFromDib(const DibInfo& info, const std::uint8_t* palette,
                                 std::size_t paletteBytes, const std::uint8_t* bits,
                                 std::size_t bitsBytes) {
  std::unique_ptr<Surface> surface = DecodeDib(info, palette, paletteBytes, bits, bitsBytes);
  return surface ? Table().Add(std::move(surface)) : 0;
}

BitmapHandle CreateMaskFromDib(const DibInfo& info, const std::uint8_t* palette,
                               std::size_t paletteBytes, const std::uint8_t* bits,
                               std::size_t bitsBytes) {
  std::unique_ptr<Surface> surface = DecodeDib(info, palette, paletteBytes, bits, bitsBytes);
  if (!surface) return 0;
  // A mask with any other colour becomes an ordinary bitmap, so a handle from here does not
  // guarantee that BitmapMaskRuns has runs to give.
  if (!IsBlackAndWhite(*surface)) return Table().Add(std::move(surface));
  BitmapEntry entry;
  entry.bounds = surface->Bounds();
  entry.runs.Find(surface->Data(), surface->Width(), surface->Height(), surface->Stride());
  // Taken from the surfaces' own version source, as BitmapVersion reports either kind through the
  // same number.
  entry.runsVersion = Surface::NextVersion();
  return Table().Add(std::move(entry));
}

void DeleteBitmap(BitmapHandle bitmap) { Table().Remove(bitmap); }

// The table keeps ownership, and the pointer ends with DeleteBitmap. Calling this on a mask held
// as runs is not a plain lookup: it allocates the full pixels and empties the runs that
// BitmapMaskRuns may have handed out.
Surface* BitmapSurface(BitmapHandle bitmap) {
  BitmapEntry* entry = Table().Find(bitmap);
  if (entry == nullptr) return nullptr;
  if (!entry->surface) MakeMaskPixels(*entry);
  return entry->surface.get();
}

const MaskRuns* BitmapMaskRuns(BitmapHandle bitmap, Rect* bounds) {
  BitmapEntry* entry = Table().Find(bitmap);
  // Null covers both an unknown handle and a bitmap that has pixels; *bounds is left unwritten in
  // either case.
  if (entry == nullptr || entry->surface) return nullptr;
  *bounds = entry->bounds;
  return &entry->runs;
}

std::uint64_t BitmapVersion(BitmapHandle bitmap) {
  BitmapEntry* entry = Table().Find(bitmap);
  if (entry == nullptr) return 0;
  return entry->surface ? entry->surface->Version() : entry->runsVersion;
}

std::size_t LiveBitmapCount() { return Table().Size(); }

}  // namespace platform
