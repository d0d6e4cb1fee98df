/*
 * Serialises palette and RGB pixel arrays, stored top row first, into BMP bytes with the bottom
 * row first. Both builders check the size, write the headers, then append the rows with their
 * padding. The result is moved to the caller only at the end, so a refused image leaves the output
 * empty.
 */
#include "data/BmpWriter.h"

#include "data/BmpFile.h"
#include "data/ByteWriter.h"
#include "data/FileBytes.h"
#include "data/IndexedImageBytes.h"
#include "data/PixelRows.h"

namespace {

// The range test comes first, so the product below is taken from small positive numbers. A 3 x 2
// image must bring exactly 6 pixels.
bool CheckSize(int width, int height, std::size_t pixelCount, std::string& error) {
  if (width < 1 || width > kMaxImageSide || height < 1 || height > kMaxImageSide) {
    error = "BMP size out of range: " + std::to_string(width) + " x " + std::to_string(height);
    return false;
  }
  if (pixelCount != static_cast<std::size_t>(width) * height) {
    error = "BMP needs width x height pixels";
    return false;
  }
  return true;
}

// tableSize shifts the pixel offset: an 8-bit file starts its pixels at 14 + 40 + 1024 = 1078, a
// 24-bit one at 54. With 5 x 2 pixels at 8 bits a row takes 8 bytes, so the file is 1078 + 16 =
// 1094 bytes long.
void WriteHeaders(ByteWriter& out, int width, int height, int bits, std::size_t tableSize) {
  std::size_t offset = kBmpFileHeaderSize + kBmpInfoHeaderSize + tableSize;
  std::size_t imageSize = RowStride(width, bits / 8) * height;
  out.U8('B');
  out.U8('M');
  out.U32(static_cast<std::uint32_t>(offset + imageSize));
  out.U32(0);
  out.U32(static_cast<std::uint32_t>(offset));
  out.U32(kBmpInfoHeaderSize);
  out.I32(width);
  // A positive height declares the bottom row first, which the builders' row loops must match.
  out.I32(height);
  out.U16(1);
  out.U16(static_cast<std::uint16_t>(bits));
  out.U32(0);  // no compression
  out.U32(static_cast<std::uint32_t>(imageSize));
  out.U32(2835);  // 72 dots per inch
  out.U32(2835);
  out.U32(bits == 8 ? 256 : 0);
  out.U32(0);
}

}  // namespace

bool BuildBmp8(const IndexedImage& image, std::vector<std::uint8_t>& bytes, std::string& error) {
  bytes.clear();
  if (!CheckSize(image.width, image.height, image.pixels.size(), error)) return false;
  ByteWriter out;
  WriteHeaders(out, image.width, image.height, 8, 256 * 4);
  // The headers already promised 256 * 4 bytes here, so any other palette length would put the
  // pixels at the wrong offset.
  for (platform::Colour c : image.palette) {
    out.U8(platform::BlueOf(c));
    out.U8(platform::GreenOf(c));
    out.U8(platform::RedOf(c));
    out.U8(0);
  }
  std::size_t stride = RowStride(image.width, 1);
  for (int row = image.height - 1; row >= 0; --row) {
    out.Bytes(
        std::span(image.pixels).subspan(static_cast<std::size_t>(row) * image.width, image.width));
    out.Zeros(stride - image.width);
  }
  bytes = std::move(out.Result());
  return true;
}

bool BuildBmp24(const RgbImage& image, std::vector<std::uint8_t>& bytes, std::string& error) {
  bytes.clear();
  if (!CheckSize(image.width, image.height, image.pixels.size(), error)) return false;
  ByteWriter out;
  WriteHeaders(out, image.width, image.height, 24, 0);
  std::size_t stride = RowStride(image.width, 3);
  for (int row = image.height - 1; row >= 0; --row) {
    for (int x = 0; x < image.width; ++x) {
      platform::Colour c = image.pixels[static_cast<std::size_t>(row) * image.width + x];
      out.U8(platform::BlueOf(c));
      out.U8(platform::GreenOf(c));
      out.U8(platform::RedOf(c));
    }
    // Five pixels take 15 bytes, so one zero fills the row to 16.
    out.Zeros(stride - 3 * static_cast<std::size_t>(image.width));
  }
  bytes = std::move(out.Result());
  return true;
}

// A failed build stops at the `&&`, so the file at `path` is not touched.
bool WriteBmp8(const IndexedImage& image, const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  return BuildBmp8(image, bytes, error) && WriteBytesToFile(path, bytes, error);
}

bool WriteBmp24(const RgbImage& image, const std::string& path, std::string& error) {
  std::vector<std::uint8_t> bytes;
  return BuildBmp24(image, bytes, error) && WriteBytesToFile(path, bytes, error);
}
