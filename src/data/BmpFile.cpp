/*
 * Decodes the bytes of a BMP file into a BmpFile. Both headers are copied raw and also read field
 * by field; size and format are checked before the colour table and the pixel rows are taken. The
 * work goes into a local record that is moved to the caller's at the end, so a fault on the way
 * leaves that one empty.
 */
#include "data/BmpFile.h"

#include <algorithm>

#include "data/ByteReader.h"

namespace {

std::uint16_t U16At(std::span<const std::uint8_t> b, std::size_t at) {
  // Unchecked: the caller must already know that both bytes exist.
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

DecodeStatus CheckInfo(const BmpFile& bmp, std::uint32_t compression) {
  if (bmp.width < 1 || bmp.width > kMaxImageSide) return {DataFault::WidthOutOfRange};
  if (bmp.height < 1 || bmp.height > kMaxImageSide) return {DataFault::HeightOutOfRange};
  if (bmp.bitsPerPixel != 8 && bmp.bitsPerPixel != 24) return {DataFault::UnsupportedBitCount};
  if (compression != 0) return {DataFault::UnsupportedCompression};
  return {};
}

// The table sits directly behind the 40-byte information header.
std::vector<PaletteEntry> ReadColourTable(std::span<const std::uint8_t> file) {
  std::vector<PaletteEntry> table(256);
  ByteReader in(file, kBmpFileHeaderSize + kBmpInfoHeaderSize);
  for (PaletteEntry& p : table) {
    if (!in.Has(4)) break;
    p.blue = in.U8();
    p.green = in.U8();
    p.red = in.U8();
    p.reserved = in.U8();
  }
  return table;
}

}  // namespace

DecodeStatus DecodeBmpFile(std::span<const std::uint8_t> file, BmpFile& bmp) {
  bmp = BmpFile{};
  if (file.size() < kBmpFileHeaderSize + kBmpInfoHeaderSize) return {DataFault::ShortFile};
  BmpFile decoded;
  std::copy_n(file.begin(), kBmpFileHeaderSize, decoded.fileHeader.begin());
  std::copy_n(file.begin() + kBmpFileHeaderSize, kBmpInfoHeaderSize, decoded.infoHeader.begin());
  // Byte 10 holds the pixel offset. The skip passes the information header's own size field, bytes
  // 14 to 17, and lands on the width at byte 18.
  ByteReader header(file, 10);
  decoded.pixelOffset = header.U32();
  header.Skip(4);
  decoded.width = header.I32();
  decoded.height = header.I32();
  decoded.bitsPerPixel = U16At(file, kBmpFileHeaderSize + 14);
  ByteReader compressionField(file, kBmpFileHeaderSize + 16);
  // Must come before the row arithmetic below: a negative height would turn into a huge byte count
  // there.
  DecodeStatus status = CheckInfo(decoded, compressionField.U32());
  if (!status.Ok()) return status;
  if (decoded.bitsPerPixel == 8) decoded.colourTable = ReadColourTable(file);
  // An offset past the end fails the reader at once, so the single check below covers it as well
  // as missing rows.
  ByteReader rows(file, decoded.pixelOffset);
  std::span<const std::uint8_t> pixels = rows.Bytes(decoded.Rows().Stride() * decoded.height);
  if (rows.Failed()) return {DataFault::ShortPixelData};
  decoded.pixels.assign(pixels.begin(), pixels.end());
  bmp = std::move(decoded);
  return status;
}
