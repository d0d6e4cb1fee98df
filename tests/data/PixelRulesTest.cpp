#include <gtest/gtest.h>

#include <vector>

#include "data/EdgeExtents.h"
#include "data/MaskBits.h"
#include "data/PixelRows.h"

namespace {

// 8-bit rows in storage order, all opaque (index 7) except the listed pixels.
struct Rows8 {
  int width;
  int height;
  std::vector<std::uint8_t> bytes;
  Rows8(int w, int h) : width(w), height(h), bytes(RowStride(w, 1) * h, 7) {}
  void Set(int x, int row, std::uint8_t v) { bytes[row * RowStride(width, 1) + x] = v; }
  PixelRows View() const { return PixelRows{width, height, 8, bytes}; }
};

TEST(MaskBits, RowLengthRoundsWidthToWholeWords) {
  EXPECT_EQ(MaskRowLength(30), 4u);
  EXPECT_EQ(MaskRowLength(32), 4u);
  EXPECT_EQ(MaskRowLength(33), 8u);
}

TEST(MaskBits, MostSignificantBitIsLeftmostPixelForWidths30To33) {
  for (int width : {30, 32, 33}) {
    Rows8 rows(width, 2);
    rows.Set(0, 0, 0);
    rows.Set(9, 0, 0);
    rows.Set(width - 1, 1, 0);
    MaskBits mask = BuildMaskBits(rows.View());
    ASSERT_EQ(mask.rowLength, MaskRowLength(width)) << width;
    ASSERT_EQ(mask.bytes.size(), mask.rowLength * 2);
    std::vector<std::uint8_t> expected(mask.bytes.size(), 0);
    expected[0] = 0x80;
    expected[1] = 0x40;
    expected[mask.rowLength + (width - 1) / 8] =
        static_cast<std::uint8_t>(0x80 >> ((width - 1) % 8));
    EXPECT_EQ(mask.bytes, expected) << "width " << width;
  }
}

// Width 30 rows are stored 32 bytes apart: a reader that walked 30 would shift the
// second row's transparent pixel.
TEST(PixelRows, EightBitRowsAreWalkedAtTheirRoundedStride) {
  Rows8 rows(30, 3);
  rows.Set(4, 2, 0);
  MaskBits mask = BuildMaskBits(rows.View());
  EXPECT_EQ(mask.bytes[2 * 4 + 0], 0x08);
  EdgeExtents extents = BuildEdgeExtents(rows.View());
  ASSERT_EQ(extents.size(), 33u);
  EXPECT_EQ(extents[3 + 4], (EdgeExtent{0, 1}));  // column 4: rows 0 and 1 opaque
  EXPECT_EQ(extents[3 + 5], (EdgeExtent{0, 2}));
}

TEST(PixelRows, PaletteIndexZeroIsTransparentAndNothingElse) {
  Rows8 rows(4, 1);
  rows.Set(1, 0, 0);
  rows.Set(2, 0, 255);
  PixelRows view = rows.View();
  EXPECT_FALSE(view.IsTransparent(0, 0));
  EXPECT_TRUE(view.IsTransparent(1, 0));
  EXPECT_FALSE(view.IsTransparent(2, 0));
}

TEST(PixelRows, OnlyExactMagentaIsTransparentIn24BitData) {
  // Blue, green, red per pixel; width 2 gives 6 bytes padded to 8.
  std::vector<std::uint8_t> bytes = {255, 0, 255, 255, 1, 255, 0, 0};
  PixelRows view{2, 1, 24, bytes};
  EXPECT_TRUE(view.IsTransparent(0, 0));
  EXPECT_FALSE(view.IsTransparent(1, 0));
  EXPECT_EQ(BuildMaskBits(view).bytes, (std::vector<std::uint8_t>{0x80, 0, 0, 0}));
  PixelRows sixteen{2, 1, 16, bytes};  // 16 bits or more walk as 24-bit data
  EXPECT_TRUE(sixteen.IsTransparent(0, 0));
}

TEST(EdgeExtents, EmptySingleAndZeroPositionRows) {
  Rows8 rows(8, 4);
  for (int r = 0; r < 4; ++r)
    for (int x = 0; x < 8; ++x) rows.Set(x, r, 0);
  rows.Set(5, 1, 3);  // row 1: one pixel at x 5
  rows.Set(0, 2, 3);  // row 2: one pixel at x 0
  rows.Set(2, 3, 3);  // row 3: x 2 to 6
  rows.Set(6, 3, 3);
  EdgeExtents e = BuildEdgeExtents(rows.View());
  ASSERT_EQ(e.size(), 12u);
  EXPECT_EQ(e[0], (EdgeExtent{0, 0}));
  EXPECT_EQ(e[1], (EdgeExtent{5, 5}));
  EXPECT_EQ(e[2], (EdgeExtent{0, 0}));
  EXPECT_EQ(e[3], (EdgeExtent{2, 6}));
  EXPECT_EQ(e[4 + 0], (EdgeExtent{2, 2}));  // column 0: only storage row 2
  EXPECT_EQ(e[4 + 1], (EdgeExtent{0, 0}));
  EXPECT_EQ(e[4 + 5], (EdgeExtent{1, 1}));
}

TEST(PixelRows, IncompleteDataGivesNoMaskAndNoExtents) {
  std::vector<std::uint8_t> bytes(7, 1);  // 2 rows of width 3 need 8
  PixelRows view{3, 2, 8, bytes};
  EXPECT_TRUE(BuildMaskBits(view).bytes.empty());
  EXPECT_TRUE(BuildEdgeExtents(view).empty());
}

}  // namespace
