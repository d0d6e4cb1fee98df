#include <gtest/gtest.h>

#include <cstdio>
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

TEST_F(PngFileTest, FailuresReturnZeroAndLeaveTheSurface) {
  platform::Surface s(1, 1);
  s.SetPixel(0, 0, MakeColour(9, 9, 9));
  EXPECT_EQ(platform::ReadPng(Path("missing.png"), &s), 0);
  std::ofstream(Path("junk.png")) << "not a png at all";
  EXPECT_EQ(platform::ReadPng(Path("junk.png"), &s), 0);
  EXPECT_EQ(s.Width(), 1);
  EXPECT_EQ(s.PixelAt(0, 0), MakeColour(9, 9, 9));
  EXPECT_EQ(platform::WritePng(Path("no/such/folder/x.png"), s), 0);
  EXPECT_EQ(platform::WritePng(Path("empty.png"), platform::Surface()), 0);
}

}  // namespace
