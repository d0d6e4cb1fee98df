#include <gtest/gtest.h>

#include "platform/graphics/Region.h"

namespace {

using platform::Point;
using platform::Rect;
using platform::Region;

// The pixels the main window's region cuts from each row of its top-left corner.
constexpr int kMainCornerInsets[] = {12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1, 0, 0, 0, 0};

TEST(Region, RoundRectOfTheMainWindowCoversItsClientAreaWithRoundedCorners) {
  const Region r = Region::RoundRect(Rect{0, 0, 201, 201}, 32, 32);
  EXPECT_EQ(r.Bounds(), (Rect{0, 0, 200, 200}));
  for (int row = 0; row < 16; ++row) {
    const int inset = kMainCornerInsets[row];
    for (int x = 0; x < 20; ++x) {
      const bool inside = x >= inset;
      // The same pixel mirrored into all four corners, and across the diagonal.
      EXPECT_EQ(r.Contains(Point{x, row}), inside) << x << "," << row;
      EXPECT_EQ(r.Contains(Point{199 - x, row}), inside) << x << "," << row;
      EXPECT_EQ(r.Contains(Point{x, 199 - row}), inside) << x << "," << row;
      EXPECT_EQ(r.Contains(Point{199 - x, 199 - row}), inside) << x << "," << row;
      EXPECT_EQ(r.Contains(Point{row, x}), inside) << x << "," << row;
    }
  }
  EXPECT_TRUE(r.Contains(Point{100, 0}));
  EXPECT_TRUE(r.Contains(Point{0, 100}));
  EXPECT_TRUE(r.Contains(Point{199, 100}));
  EXPECT_FALSE(r.Contains(Point{200, 100}));
  EXPECT_FALSE(r.Contains(Point{100, 200}));
}

TEST(Region, RoundRectDegenerateEllipsesAndShapes) {
  EXPECT_EQ(Region::RoundRect(Rect{0, 0, 11, 6}, 0, 0), Region::FromRect(Rect{0, 0, 10, 5}));
  EXPECT_TRUE(Region::RoundRect(Rect{5, 5, 6, 6}, 4, 4).IsEmpty());
  // An ellipse larger than the shape is the shape's own ellipse.
  const Region oversized = Region::RoundRect(Rect{0, 0, 11, 11}, 100, 100);
  EXPECT_EQ(oversized, Region::RoundRect(Rect{0, 0, 11, 11}, 10, 10));
  EXPECT_FALSE(oversized.Contains(Point{0, 0}));
  EXPECT_TRUE(oversized.Contains(Point{5, 5}));
  EXPECT_TRUE(oversized.Contains(Point{0, 5}));
  // Odd ellipse sizes keep the shape symmetric.
  const Region odd = Region::RoundRect(Rect{0, 0, 14, 10}, 7, 5);
  for (int y = 0; y < 9; ++y) {
    for (int x = 0; x < 13; ++x) {
      EXPECT_EQ(odd.Contains(Point{x, y}), odd.Contains(Point{12 - x, 8 - y})) << x << "," << y;
    }
  }
}

// A button's shape: rows OR-ed together, columns OR-ed together, then AND.
TEST(Region, RowSpansAndColumnSpansCombineLikeAButtonOutline) {
  // A 5x5 ring whose hole at (2, 2) must stay filled, with its corners cut.
  Region rows;
  Region columns;
  for (int i = 0; i < 5; ++i) {
    const int first = (i == 0 || i == 4) ? 1 : 0;
    const int last = (i == 0 || i == 4) ? 3 : 4;
    rows.Union(Region::FromRect(Rect{first, i, last + 1, i + 1}));
    columns.Union(Region::FromRect(Rect{i, first, i + 1, last + 1}));
  }
  Region shape = rows;
  shape.Intersect(columns);
  EXPECT_EQ(shape.Bounds(), (Rect{0, 0, 5, 5}));
  EXPECT_TRUE(shape.Contains(Point{2, 2}));
  EXPECT_TRUE(shape.Contains(Point{1, 0}));
  EXPECT_FALSE(shape.Contains(Point{0, 0}));
  EXPECT_FALSE(shape.Contains(Point{4, 4}));
  EXPECT_FALSE(shape.Contains(Point{5, 2}));
  EXPECT_EQ(shape.Rects().size(), 3u);  // bands: top row, middle, bottom row
}

TEST(Region, ValueSemanticsOffsetAndSubtract) {
  Region a = Region::FromRect(Rect{0, 0, 10, 10});
  Region copy = a;
  a.Offset(5, 5);
  EXPECT_EQ(copy.Bounds(), (Rect{0, 0, 10, 10}));
  EXPECT_EQ(a.Bounds(), (Rect{5, 5, 15, 15}));
  Region moved = std::move(a);
  EXPECT_EQ(moved.Bounds(), (Rect{5, 5, 15, 15}));
  copy = moved;
  EXPECT_EQ(copy, moved);
  copy.Subtract(Region::FromRect(Rect{5, 5, 15, 10}));
  EXPECT_EQ(copy.Bounds(), (Rect{5, 10, 15, 15}));
  Region empty;
  EXPECT_TRUE(empty.IsEmpty());
  EXPECT_EQ(empty.Bounds(), Rect{});
  EXPECT_TRUE(empty.Rects().empty());
  EXPECT_TRUE(Region::FromRect(Rect{3, 3, 3, 9}).IsEmpty());
  empty.Intersect(moved);
  EXPECT_TRUE(empty.IsEmpty());
}

}  // namespace
