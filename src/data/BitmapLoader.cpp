/*
 * Turns a decoded picture into a sprite's colour bitmap, mask and outline extents. A load first
 * notes in members which parts are wanted and stores the colour table and pixel rows there, then
 * MakeSprite builds everything from those members. The sprite's old bitmaps must be freed before
 * that, because MakeSprite overwrites the handles without deleting them.
 */
#include "data/BitmapLoader.h"

#include <algorithm>
#include <new>
#include <utility>

#include "data/ArchiveImage.h"
#include "data/BmpFile.h"
#include "data/DataFile.h"
#include "data/EdgeExtents.h"
#include "data/FileSource.h"
#include "data/MaskBits.h"
#include "data/RegularFile.h"
#include "data/SpanSource.h"
#include "platform/graphics/Bitmaps.h"

namespace {

// Entry 0 black for opaque pixels, entry 1 white for transparent ones.
constexpr std::uint8_t kMaskPalette[8] = {0, 0, 0, 0, 255, 255, 255, 255};

// Flattens each entry to four bytes, so 256 entries give 1024 bytes. The empty table of a 24-bit
// BMP gives an empty vector.
std::vector<std::uint8_t> PaletteBytes(const PaletteEntry* entries, std::size_t count) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    bytes.insert(bytes.end(),
                 {entries[i].blue, entries[i].green, entries[i].red, entries[i].reserved});
  }
  return bytes;
}

}  // namespace

void BitmapLoader::LoadArchiveImage(platform::WindowHandle window, Sprite& sprite,
                                    std::span<const std::uint8_t> file, std::uint32_t offset,
                                    ImageParts parts) {
  LoadArchiveImage(window, sprite, SpanSource(file), offset, parts);
}

void BitmapLoader::LoadArchiveImage(platform::WindowHandle window, Sprite& sprite,
                                    const ByteSource& file, std::uint32_t offset,
                                    ImageParts parts) {
  // Freed before decoding, so a failed decode leaves an empty sprite and MakeSprite does not
  // overwrite handles that are still in use.
  FreeSprite(&sprite);
  window_ = window;
  makeMask_ = parts != ImageParts::ColourOnly;
  ArchiveImage image;
  if (!DecodeArchiveImage(file, offset, image).Ok()) {
    KeepPixels(0, 0, 8, {});
    return;  // the sprite stays empty
  }
  colourTable_ = PaletteBytes(image.palette.data(), image.palette.size());
  KeepPixels(image.width, image.height, 8, std::move(image.pixels));
  MakeSprite(sprite, parts == ImageParts::WithMaskAndExtents);
}

void BitmapLoader::LoadArchiveImage(platform::WindowHandle window, Sprite& sprite, std::FILE* file,
                                    std::uint32_t offset, ImageParts parts) {
  LoadArchiveImage(window, sprite, FileSource(file), offset, parts);
}

// Faults in opening, reading or decoding return before the sprite is touched; it is released only
// once the BMP has been decoded. Running out of memory inside the try block empties it.
bool BitmapLoader::LoadBmpFile(platform::WindowHandle window, Sprite& sprite, const char* path,
                               ImageParts parts) {
  window_ = window;
  makeMask_ = parts != ImageParts::ColourOnly;
  std::FILE* file = OpenRegularStream(path, false);
  if (file == nullptr) return false;
  std::vector<std::uint8_t> bytes;
  const FileRead read = ReadBounded(fileno(file), kBitmapMaxBytes, bytes);
  std::fclose(file);
  // A BMP that cannot be used counts as missing.
  if (read != FileRead::Read) return false;
  try {
    BmpFile bmp;
    if (!DecodeBmpFile(bytes, bmp).Ok()) return false;
    bytes = {};
    FreeSprite(&sprite);
    colourTable_ = PaletteBytes(bmp.colourTable.data(), bmp.colourTable.size());
    KeepPixels(bmp.width, bmp.height, bmp.bitsPerPixel, std::move(bmp.pixels));
    MakeSprite(sprite, parts == ImageParts::WithMaskAndExtents);
    return true;
  } catch (const std::bad_alloc&) {
    // Too large to convert: as good as missing.
    FreeSprite(&sprite);
    KeepPixels(0, 0, 8, {});
    return false;
  }
}

// The record is reset after the deletes, so a second call finds nothing to free. The reset also
// clears x and y, so a reloaded sprite must be placed again.
void BitmapLoader::FreeSprite(Sprite* sprite) {
  if (sprite == nullptr) return;
  if (sprite->colour != 0) platform::DeleteBitmap(sprite->colour);
  if (sprite->mask != 0) platform::DeleteBitmap(sprite->mask);
  delete[] sprite->extents;
  *sprite = Sprite{};
}

void BitmapLoader::KeepPixels(int width, int height, int bitsPerPixel,
                              std::vector<std::uint8_t> pixels) {
  // pixels_ must take the new buffer first, because rows_ is built from it.
  pixels_ = std::move(pixels);
  rows_ = PixelRows{width, height, bitsPerPixel, pixels_};
}

void BitmapLoader::MakeSprite(Sprite& sprite, bool makeExtents) {
  sprite = Sprite{};
  sprite.width = rows_.width;
  sprite.height = rows_.height;
  // An 8-bit picture stays 8-bit and uses the colour table; a 24-bit one stays 24-bit and its
  // table is empty.
  platform::DibInfo info{rows_.width, rows_.height, rows_.bitsPerPixel < 16 ? 8 : 24};
  sprite.colour = platform::CreateBitmapFromDib(info, colourTable_.data(), colourTable_.size(),
                                                pixels_.data(), pixels_.size());
  if (makeMask_) BuildMask(sprite);
  if (makeExtents) BuildEdgeExtents(sprite);
}

void BitmapLoader::BuildMask(Sprite& sprite) {
  MaskBits bits = BuildMaskBits(rows_);
  // A row length of 0 means there are no mask bits, so sprite.mask keeps its 0.
  if (bits.rowLength == 0) return;
  maskPixels_ = std::move(bits.bytes);
  platform::DibInfo info{rows_.width, rows_.height, 1};
  sprite.mask = platform::CreateMaskFromDib(info, kMaskPalette, sizeof kMaskPalette,
                                            maskPixels_.data(), maskPixels_.size());
}

void BitmapLoader::BuildEdgeExtents(Sprite& sprite) {
  EdgeExtents extents = ::BuildEdgeExtents(rows_);
  if (extents.empty()) return;
  // When memory is short this gives null instead of throwing, so the bitmaps already made stay
  // usable. The sprite owns the array until FreeSprite releases it with delete[].
  sprite.extents = new (std::nothrow) EdgeExtent[extents.size()];
  if (sprite.extents == nullptr) return;
  std::copy(extents.begin(), extents.end(), sprite.extents);
}
