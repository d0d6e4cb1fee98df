#include "data/ArchiveImage.h"

#include "data/ByteReader.h"

namespace {

struct ImageHeader {
  std::uint32_t dataSize;
  std::int32_t width;
  std::int32_t height;
};

bool SideInRange(std::int32_t side) { return side >= 1 && side <= kMaxImageSide; }

DecodeStatus ReadHeader(std::span<const std::uint8_t> file, std::uint32_t offset, int entry,
                        ImageHeader& header) {
  ByteReader in(file, offset);
  if (offset > file.size() || !in.Has(kArchiveImageHeaderSize)) {
    return {DataFault::ImageOffsetPastEnd, entry};
  }
  in.Skip(4);
  header.dataSize = in.U32();
  header.width = in.I32();
  header.height = in.I32();
  if (!SideInRange(header.width)) return {DataFault::WidthOutOfRange, entry};
  if (!SideInRange(header.height)) return {DataFault::HeightOutOfRange, entry};
  std::size_t rows = RowStride(header.width, 1) * static_cast<std::size_t>(header.height);
  if (header.dataSize < rows) return {DataFault::DataSizeTooSmall, entry};
  std::size_t pixelsAt = static_cast<std::size_t>(offset) + kArchiveImageHeaderSize;
  if (file.size() - pixelsAt < header.dataSize) return {DataFault::ImageDataPastEnd, entry};
  return {};
}

}  // namespace

DecodeStatus CheckArchiveImage(std::span<const std::uint8_t> file, std::uint32_t offset,
                               int entry) {
  ImageHeader header;
  return ReadHeader(file, offset, entry, header);
}

DecodeStatus DecodeArchiveImage(std::span<const std::uint8_t> file, std::uint32_t offset,
                                ArchiveImage& image, int entry) {
  image = ArchiveImage{};
  ImageHeader header;
  DecodeStatus status = ReadHeader(file, offset, entry, header);
  if (!status.Ok()) return status;
  ByteReader in(file, static_cast<std::size_t>(offset) + 16);
  Palette palette;
  for (PaletteEntry& p : palette) {
    p.blue = in.U8();
    p.green = in.U8();
    p.red = in.U8();
    p.reserved = in.U8();
  }
  image.dataSize = header.dataSize;
  image.width = header.width;
  image.height = header.height;
  image.palette = palette;
  std::span<const std::uint8_t> rows = in.Bytes(image.Stride() * header.height);
  image.pixels.assign(rows.begin(), rows.end());
  return status;
}
