/*
 * Packs a picture into an uncompressed 24-bit BMP held in memory: 54 bytes of headers, then the
 * pixel rows, each padded with zeros.
 */
#include "BmpWriter.h"

namespace assetgen {
namespace {

void AppendU16(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

}  // namespace

Bytes EncodeBmp24(const art::Picture& picture) {
  // Each row takes a multiple of four bytes: a width of 5 needs 15 bytes and gets 16, so one zero
  // follows its pixels.
  std::uint32_t rowLength = (static_cast<std::uint32_t>(picture.Width()) * 3 + 3) / 4 * 4;
  std::uint32_t pixelBytes = rowLength * static_cast<std::uint32_t>(picture.Height());
  Bytes out = {'B', 'M'};
  AppendU32(out, 54 + pixelBytes);
  AppendU32(out, 0);
  AppendU32(out, 54);
  AppendU32(out, 40);
  AppendI32(out, picture.Width());
  AppendI32(out, picture.Height());
  AppendU16(out, 1);
  AppendU16(out, 24);
  AppendU32(out, 0);
  AppendU32(out, pixelBytes);
  AppendI32(out, 2835);  // 72 dots per inch
  AppendI32(out, 2835);
  AppendU32(out, 0);
  AppendU32(out, 0);
  // A positive height in the header means bottom-up rows, so the last row goes first.
  for (int y = picture.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < picture.Width(); ++x) {
      art::Rgb c = picture.IsSet(x, y) ? picture.At(x, y) : art::Rgb{};
      out.push_back(c.b);
      out.push_back(c.g);
      out.push_back(c.r);
    }
    out.insert(out.end(), rowLength - picture.Width() * 3, 0);
  }
  return out;
}

}  // namespace assetgen
