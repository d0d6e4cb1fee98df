/*
 * Builds tiny BMP files in memory with the project's writers, decodes them and checks sizes,
 * stored rows, colour table and transparency. The pictures are written top row first while the
 * decoded rows count from the bottom, so the expected positions are flipped. The fault cases patch
 * header fields or the length of a good 24-bit file and expect a specific fault and no pixels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/BmpFile.h"
#include "data/BmpWriter.h"
#include "data/MaskBits.h"
#include "support/ArchiveBuilder.h"

namespace {

// Needs a width of at least 2, as the second pixel is set too. That pixel misses the transparent
// magenta by one step of green, to catch an inexact comparison.
std::vector<std::uint8_t> Bmp24(int width, int height) {
  RgbImage image{width, height, {}};
  image.pixels.assign(static_cast<std::size_t>(width) * height, platform::MakeColour(1, 2, 3));
  image.pixels[0] = platform::MakeColour(255, 0, 255);  // top left
  image.pixels[1] = platform::MakeColour(255, 1, 255);
  std::vector<std::uint8_t> bytes;
  std::string error;
  EXPECT_TRUE(BuildBmp24(image, bytes, error)) << error;
  return bytes;
}

TEST(BmpFile, TwentyFourBitRowsInStorageOrder) {
  std::vector<std::uint8_t> file = Bmp24(3, 2);
  BmpFile bmp;
  ASSERT_TRUE(DecodeBmpFile(file, bmp).Ok());
  EXPECT_EQ(bmp.width, 3);
  EXPECT_EQ(bmp.height, 2);
  EXPECT_EQ(bmp.bitsPerPixel, 24);
  EXPECT_TRUE(bmp.colourTable.empty());
  // Three pixels take 9 bytes, padded to 12 a row.
  ASSERT_EQ(bmp.pixels.size(), 2u * 12);
  EXPECT_EQ(bmp.pixels[12], 255);  // top row is storage row 1: blue first
  EXPECT_EQ(bmp.pixels[13], 0);
  PixelRows rows = bmp.Rows();
  EXPECT_TRUE(rows.IsTransparent(0, 1));
  EXPECT_FALSE(rows.IsTransparent(1, 1));
  EXPECT_FALSE(rows.IsTransparent(0, 0));
}

TEST(BmpFile, EightBitWithColourTable) {
  IndexedImage image = SolidImage(5, 3);
  // Transparency goes by index 0, not by colour, so this pixel counts as transparent although its
  // palette entry is white.
  image.pixels[5 * 2] = 0;  // bottom left
  image.palette[0] = platform::MakeColour(255, 255, 255);
  std::vector<std::uint8_t> file;
  std::string error;
  ASSERT_TRUE(BuildBmp8(image, file, error)) << error;
  BmpFile bmp;
  ASSERT_TRUE(DecodeBmpFile(file, bmp).Ok());
  ASSERT_EQ(bmp.colourTable.size(), 256u);
  EXPECT_EQ(bmp.colourTable[0], (PaletteEntry{255, 255, 255, 0}));
  EXPECT_EQ(bmp.pixels.size(), 3u * 8);
  MaskBits mask = BuildMaskBits(bmp.Rows());
  // Storage row 0 is the bottom row, so the transparent corner is its leftmost bit. Width 5 takes
  // 4 mask bytes a row, which puts the next row at byte 4.
  EXPECT_EQ(mask.bytes[0], 0x80);
  EXPECT_EQ(mask.bytes[4], 0x00);
}

TEST(BmpFile, UnusableFiles) {
  struct Case {
    const char* name;
    std::function<void(std::vector<std::uint8_t>&)> apply;
    DataFault fault;
  };
  // Writes a little-endian 16-bit field, leaving alone the compression field that starts two bytes
  // after the bit count.
  auto put16 = [](std::vector<std::uint8_t>& f, std::size_t at, int v) {
    f[at] = static_cast<std::uint8_t>(v);
    f[at + 1] = static_cast<std::uint8_t>(v >> 8);
  };
  // 53 bytes is one short of the 54 that the two BMP headers take. 0xFFFFFFFE is -2 as a signed
  // height, the mark of a top-down file, which is refused.
  const Case cases[] = {
      {"headers cut", [](auto& f) { f.resize(53); }, DataFault::ShortFile},
      {"width 0", [](auto& f) { PutU32(f, 18, 0); }, DataFault::WidthOutOfRange},
      {"width 4097", [](auto& f) { PutU32(f, 18, 4097); }, DataFault::WidthOutOfRange},
      {"top-down height", [](auto& f) { PutU32(f, 22, 0xFFFFFFFE); }, DataFault::HeightOutOfRange},
      {"32 bits", [=](auto& f) { put16(f, 28, 32); }, DataFault::UnsupportedBitCount},
      {"4 bits", [=](auto& f) { put16(f, 28, 4); }, DataFault::UnsupportedBitCount},
      {"compressed", [](auto& f) { PutU32(f, 30, 1); }, DataFault::UnsupportedCompression},
      {"rows cut", [](auto& f) { f.pop_back(); }, DataFault::ShortPixelData},
      {"offset past end", [](auto& f) { PutU32(f, 10, 0xFFFFFFFF); }, DataFault::ShortPixelData},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> file = Bmp24(3, 2);
    c.apply(file);
    BmpFile bmp;
    EXPECT_EQ(DecodeBmpFile(file, bmp).fault, c.fault) << c.name;
    EXPECT_TRUE(bmp.pixels.empty()) << c.name;
  }
}

// Files whose size field is wrong still load: the rows are what counts.
TEST(BmpFile, WrongFileSizeFieldIsIgnored) {
  std::vector<std::uint8_t> file = Bmp24(3, 2);
  PutU32(file, 2, 0);
  BmpFile bmp;
  EXPECT_TRUE(DecodeBmpFile(file, bmp).Ok());
}

}  // namespace
