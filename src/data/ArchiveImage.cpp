/*
 * Reads one palette image out of an archive without trusting its header. ReadHeader is the single
 * gate: the check, the size query and the decoder go through it, so they accept and refuse the
 * same images. The decoder then fetches the palette and the rows with separate reads, at positions
 * the gate has shown to lie inside the file.
 */
#include "data/ArchiveImage.h"

#include <array>

#include "data/ByteReader.h"
#include "data/SpanSource.h"

namespace {

// The skipped word, dataSize, width and height: all a check needs.
constexpr std::size_t kSizeFieldsLength = 16;

struct ImageHeader {
  std::uint32_t dataSize;
  std::int32_t width;
  std::int32_t height;
};

bool SideInRange(std::int32_t side) { return side >= 1 && side <= kMaxImageSide; }

DecodeStatus ReadHeader(const ByteSource& file, std::uint32_t offset, int entry,
                        ImageHeader& header) {
  std::array<std::uint8_t, kSizeFieldsLength> fields{};
  // Asks for the full 1040 bytes although only 16 are read, so the palette needs no bounds check
  // later.
  if (!file.Holds(offset, kArchiveImageHeaderSize) || !file.ReadAt(offset, fields)) {
    return {DataFault::ImageOffsetPastEnd, entry};
  }
  ByteReader in(fields);
  in.Skip(4);
  header.dataSize = in.U32();
  header.width = in.I32();
  header.height = in.I32();
  if (!SideInRange(header.width)) return {DataFault::WidthOutOfRange, entry};
  if (!SideInRange(header.height)) return {DataFault::HeightOutOfRange, entry};
  // Rows are padded to 4 bytes: width 5 and height 3 need 8 x 3 = 24 bytes, so a dataSize of 23 is
  // refused and a larger one passes. The side limits checked above keep this product small.
  std::size_t rows = RowStride(header.width, 1) * static_cast<std::size_t>(header.height);
  if (header.dataSize < rows) return {DataFault::DataSizeTooSmall, entry};
  // Widened to 64 bits, because a 32-bit sum would wrap for an offset near 4 GiB and seem to fit.
  if (!file.Holds(std::uint64_t{offset} + kArchiveImageHeaderSize, header.dataSize)) {
    return {DataFault::ImageDataPastEnd, entry};
  }
  return {};
}

Palette ReadPalette(std::span<const std::uint8_t> bytes) {
  ByteReader in(bytes);
  Palette palette;
  for (PaletteEntry& p : palette) {
    p.blue = in.U8();
    p.green = in.U8();
    p.red = in.U8();
    p.reserved = in.U8();
  }
  return palette;
}

}  // namespace

DecodeStatus CheckArchiveImage(const ByteSource& file, std::uint32_t offset, int entry) {
  ImageHeader header;
  return ReadHeader(file, offset, entry, header);
}

DecodeStatus ReadArchiveImageSize(const ByteSource& file, std::uint32_t offset,
                                  std::int32_t& width, std::int32_t& height, int entry) {
  ImageHeader header;
  DecodeStatus status = ReadHeader(file, offset, entry, header);
  // On a fault both sides become 0, so no unchecked header value reaches the caller.
  width = status.Ok() ? header.width : 0;
  height = status.Ok() ? header.height : 0;
  return status;
}

DecodeStatus DecodeArchiveImage(const ByteSource& file, std::uint32_t offset, ArchiveImage& image,
                                int entry) {
  // Emptied first and filled only after both reads succeed, so a fault cannot leave an earlier
  // picture or half of a new one.
  image = ArchiveImage{};
  ImageHeader header;
  DecodeStatus status = ReadHeader(file, offset, entry, header);
  if (!status.Ok()) return status;
  std::vector<std::uint8_t> palette;
  std::vector<std::uint8_t> rows;
  const std::uint64_t paletteAt = std::uint64_t{offset} + kSizeFieldsLength;
  // Counted from the sides and not from dataSize, so surplus bytes after the rows are never
  // loaded.
  const std::size_t rowBytes = RowStride(header.width, 1) * static_cast<std::size_t>(header.height);
  if (!file.ReadBlock(paletteAt, kArchiveImageHeaderSize - kSizeFieldsLength, palette) ||
      !file.ReadBlock(std::uint64_t{offset} + kArchiveImageHeaderSize, rowBytes, rows)) {
    return {DataFault::ImageDataPastEnd, entry};  // only when the read itself fails
  }
  image.dataSize = header.dataSize;
  image.width = header.width;
  image.height = header.height;
  image.palette = ReadPalette(palette);
  image.pixels = std::move(rows);
  return status;
}

DecodeStatus DecodeArchiveImage(std::span<const std::uint8_t> file, std::uint32_t offset,
                                ArchiveImage& image, int entry) {
  return DecodeArchiveImage(SpanSource(file), offset, image, entry);
}
