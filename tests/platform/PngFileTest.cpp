#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/core/PngFile.h"

namespace {

using platform::MakeColour;

class PngFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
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
  s.SetPixel(2, 1, MakeColour(1, 2, 3));
  ASSERT_EQ(platform::WritePng(Path("a.png"), s), 1);
  platform::Surface back;
  ASSERT_EQ(platform::ReadPng(Path("a.png"), &back), 1);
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
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = 3;
  image.height = 1;
  image.format = PNG_FORMAT_RGBA;
  ASSERT_NE(png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr), 0);
  png_image_free(&image);
}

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
  EXPECT_EQ(OpacityOf(plain, 2, 0), 0u);

  // A file without alpha is opaque everywhere.
  platform::Surface rgb(2, 1);
  rgb.SetPixel(1, 0, MakeColour(4, 5, 6));
  ASSERT_EQ(platform::WritePng(Path("rgb.png"), rgb), 1);
  ASSERT_EQ(platform::ReadPngWithAlpha(Path("rgb.png"), &withAlpha), 1);
  EXPECT_EQ(OpacityOf(withAlpha, 0, 0), 255u);
  EXPECT_EQ(OpacityOf(withAlpha, 1, 0), 255u);
  EXPECT_EQ(withAlpha.PixelAt(1, 0), MakeColour(4, 5, 6));
}

TEST_F(PngFileTest, FailuresReturnZeroAndLeaveTheSurface) {
  platform::Surface s(1, 1);
  s.SetPixel(0, 0, MakeColour(9, 9, 9));
  EXPECT_EQ(platform::ReadPng(Path("missing.png"), &s), 0);
  std::ofstream(Path("junk.png")) << "not a png at all";
  EXPECT_EQ(platform::ReadPng(Path("junk.png"), &s), 0);
  EXPECT_EQ(platform::ReadPngWithAlpha(Path("junk.png"), &s), 0);
  EXPECT_EQ(s.Width(), 1);
  EXPECT_EQ(s.PixelAt(0, 0), MakeColour(9, 9, 9));
  EXPECT_EQ(platform::WritePng(Path("no/such/folder/x.png"), s), 0);
  EXPECT_EQ(platform::WritePng(Path("empty.png"), platform::Surface()), 0);
}

}  // namespace
