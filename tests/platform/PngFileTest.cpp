/*
 * Checks reading and writing of PNG files by round trips through real files on disk: plain colour,
 * colour with opacity, and palette indices. The fixture gives a test its own temporary folder, and
 * Path turns a short name into a file there. A test fills a surface or indexed image, writes it,
 * reads it into a second object and compares the two. Success is 1 and failure 0, and the failure
 * tests also check that the target of a refused read keeps its old contents.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/graphics/PngFile.h"

namespace {

using platform::MakeColour;

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the folder name, so tests that reuse a file name such as
    // junk.png don't share files.
    folder = std::filesystem::temp_directory_path() /
             ("pomuru-png-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Path(const char* name) const { return (folder / name).string(); }
  std::filesystem::path folder;
};

TEST_F(PngFileTest, WritesAndReadsBackExactPixels) {
  platform::Surface s(3, 2);
  s.SetPixel(0, 0, MakeColour(255, 0, 0));
  // Opposite corners and three unequal channels make a flipped row, a mirrored column or swapped
  // red and blue show up.
  s.SetPixel(2, 1, MakeColour(1, 2, 3));
  ASSERT_EQ(platform::WritePng(Path("a.png"), s), 1);
  platform::Surface back;
  ASSERT_EQ(platform::ReadPng(Path("a.png"), &back), 1);
  // A wrong size ends the test here, before the loop compares pixels that were not read.
  ASSERT_EQ(back.Width(), 3);
  ASSERT_EQ(back.Height(), 2);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 3; ++x) EXPECT_EQ(back.PixelAt(x, y), s.PixelAt(x, y)) << x << "," << y;
  }
}

// Three pixels of one colour, clear, half and opaque, as an RGBA file.
void WriteRgbaPng(const std::string& path) {
  const std::uint8_t rgba[] = {10, 20, 30, 0, 10, 20, 30, 128, 10, 20, 30, 255};
  png_image image;
  // libpng's simplified interface needs the structure zeroed and its version set before the first
  // call.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  // A row stride of 0 lets libpng work it out, here 3 pixels of 4 bytes. A failed ASSERT leaves
  // this helper but not the calling test, whose own read then fails on the file.
  ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr), 0);
  png_image_free(&image);
}

// Reads the raw pixel, since PixelAt leaves the top byte out. The index counts pixels, not bytes:
// 0x800A141E shifted down by 24 gives 128.
std::uint32_t OpacityOf(const platform::Surface& s, int x, int y) {
  return s.Data()[y * s.Stride() + x] >> 24;
}

TEST_F(PngFileTest, ReadWithAlphaKeepsOpacityInTheTopByteAndTheColourBelow) {
  WriteRgbaPng(Path("alpha.png"));
  platform::Surface withAlpha;
  ASSERT_EQ(platform::ReadPngWithAlpha(Path("alpha.png"), &withAlpha), 1);
  ASSERT_EQ(withAlpha.Width(), 3);
  const std::uint32_t opacities[] = {0, 128, 255};
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(OpacityOf(withAlpha, x, 0), opacities[x]) << x;
    EXPECT_EQ(withAlpha.PixelAt(x, 0), MakeColour(10, 20, 30)) << x;
  }
  // Read without alpha, the top byte stays clear as every surface has it.
  platform::Surface plain;
  ASSERT_EQ(platform::ReadPng(Path("alpha.png"), &plain), 1);
  // Pixel 2 has opacity 255 in the file, so a top byte that leaked through would show here.
  EXPECT_EQ(OpacityOf(plain, 2, 0), 0u);

  // A file without alpha is opaque everywhere.
  platform::Surface rgb(2, 1);
  rgb.SetPixel(1, 0, MakeColour(4, 5, 6));
  ASSERT_EQ(platform::WritePng(Path("rgb.png"), rgb), 1);
  // withAlpha still holds the 3 x 1 picture, so this read must replace an existing size and
  // pixels.
  ASSERT_EQ(platform::ReadPngWithAlpha(Path("rgb.png"), &withAlpha), 1);
  EXPECT_EQ(OpacityOf(withAlpha, 0, 0), 255u);
  EXPECT_EQ(OpacityOf(withAlpha, 1, 0), 255u);
  EXPECT_EQ(withAlpha.PixelAt(1, 0), MakeColour(4, 5, 6));
}

TEST_F(PngFileTest, FailuresReturnZeroAndLeaveTheSurface) {
  platform::Surface s(1, 1);
  s.SetPixel(0, 0, MakeColour(9, 9, 9));
  EXPECT_EQ(platform::ReadPng(Path("missing.png"), &s), 0);
  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // read.
  std::ofstream(Path("junk.png")) << "not a png at all";
  EXPECT_EQ(platform::ReadPng(Path("junk.png"), &s), 0);
  EXPECT_EQ(platform::ReadPngWithAlpha(Path("junk.png"), &s), 0);
  EXPECT_EQ(s.Width(), 1);
  EXPECT_EQ(s.PixelAt(0, 0), MakeColour(9, 9, 9));
  EXPECT_EQ(platform::WritePng(Path("no/such/folder/x.png"), s), 0);
  EXPECT_EQ(platform::WritePng(Path("empty.png"), platform::Surface()), 0);
  EXPECT_EQ(platform::WritePngWithAlpha(Path("empty.png"), platform::Surface()), 0);
}

TEST_F(PngFileTest, WriteWithAlphaTakesOpacityFromTheTopByte) {
  platform::Surface s(3, 1);
  const std::uint32_t opacities[] = {0, 128, 255};
  for (int x = 0; x < 3; ++x) {
    s.SetPixel(x, 0, MakeColour(10 * x, 20, 30));
    // Opacity goes in after SetPixel, which stores a clear top byte. For x = 1, 0x000A141E becomes
    // 0x800A141E.
    s.Data()[x] |= opacities[x] << 24;
  }
  ASSERT_EQ(platform::WritePngWithAlpha(Path("rgba.png"), s), 1);
  platform::Surface back;
  ASSERT_EQ(platform::ReadPngWithAlpha(Path("rgba.png"), &back), 1);
  for (int x = 0; x < 3; ++x) {
    EXPECT_EQ(OpacityOf(back, x, 0), opacities[x]) << x;
    EXPECT_EQ(back.PixelAt(x, 0), MakeColour(10 * x, 20, 30)) << x;
  }
}

// 5 x 2, so rows are not a multiple of 4 bytes; every palette entry distinct.
platform::IndexedImage PalettePicture() {
  platform::IndexedImage image;
  image.width = 5;
  image.height = 2;
  for (int i = 0; i < 256; ++i) image.palette[i] = MakeColour(i, 255 - i, i / 2);
  // Row after row, 5 x 2 indices. They include both ends of the palette, and 255 needs all 8 bits
  // of an index.
  image.pixels = {0, 1, 2, 254, 255, 7, 0, 0, 9, 200};
  return image;
}

TEST_F(PngFileTest, PalettePicturesKeepEveryIndexAndAllTheirEntries) {
  const platform::IndexedImage image = PalettePicture();
  ASSERT_EQ(platform::WriteIndexedPng(Path("p.png"), image), 1);
  platform::IndexedImage back;
  ASSERT_EQ(platform::ReadIndexedPng(Path("p.png"), &back), 1);
  EXPECT_EQ(back.width, 5);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.pixels, image.pixels);
  EXPECT_EQ(back.palette, image.palette);  // unused entries too, for a faithful repack

  // Entry 0 is the transparent one, whatever colour it holds.
  platform::Surface withAlpha;
  ASSERT_EQ(platform::ReadPngWithAlpha(Path("p.png"), &withAlpha), 1);
  EXPECT_EQ(OpacityOf(withAlpha, 0, 0), 0u);
  EXPECT_EQ(OpacityOf(withAlpha, 1, 0), 255u);
  // Pixel (4, 1) is number 1 * 5 + 4 = 9, which holds index 200 and so the colour (200, 55, 100).
  EXPECT_EQ(withAlpha.PixelAt(4, 1), image.palette[200]);
}

TEST_F(PngFileTest, PaletteReadsAndWritesRefuseWhatTheyCannotKeep) {
  platform::IndexedImage image = PalettePicture();
  // The target starts out filled, so a reader that cleared it before finding the file unusable
  // would fail the comparisons below.
  const platform::IndexedImage before = image;
  // A true-colour file holds no indices to keep.
  platform::Surface rgb(2, 2);
  ASSERT_EQ(platform::WritePng(Path("rgb.png"), rgb), 1);
  EXPECT_EQ(platform::ReadIndexedPng(Path("rgb.png"), &image), 0);
  std::ofstream(Path("junk.png")) << "not a png at all";
  EXPECT_EQ(platform::ReadIndexedPng(Path("junk.png"), &image), 0);
  EXPECT_EQ(platform::ReadIndexedPng(Path("missing.png"), &image), 0);
  EXPECT_EQ(image.pixels, before.pixels);
  EXPECT_EQ(image.palette, before.palette);

  platform::IndexedImage shortOfPixels = PalettePicture();
  // Leaves 9 indices for a 5 x 2 picture, which the writer must refuse.
  shortOfPixels.pixels.pop_back();
  EXPECT_EQ(platform::WriteIndexedPng(Path("short.png"), shortOfPixels), 0);
  EXPECT_EQ(platform::WriteIndexedPng(Path("no/such/folder/p.png"), PalettePicture()), 0);
  EXPECT_EQ(platform::WriteIndexedPng(Path("empty.png"), platform::IndexedImage{}), 0);
}

}  // namespace
