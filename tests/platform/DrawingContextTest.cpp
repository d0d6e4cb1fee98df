/*
 * Draws through DrawingContext and reads the pixels back, once on a bitmap found by its handle and
 * once on a surface held directly. The first test layers several operations on one target and then
 * shows what a context does once the bitmap is deleted. The second changes the clip region between
 * two operations and checks which pixels each could reach.
 */
#include <gtest/gtest.h>

#include "platform/graphics/Bitmaps.h"
#include "platform/window/DrawingContext.h"

namespace {

using platform::BitmapHandle;
using platform::DrawingContext;
using platform::MakeColour;
using platform::Point;
using platform::Rect;
using platform::Region;
using platform::Surface;

constexpr platform::Colour kRed = MakeColour(255, 0, 0);
constexpr platform::Colour kGreen = MakeColour(0, 255, 0);
constexpr platform::Colour kWhite = MakeColour(255, 255, 255);

TEST(DrawingContext, DrawsOnABitmapThroughItsHandle) {
  const BitmapHandle target = platform::CreateBitmap(6, 4);
  const BitmapHandle source = platform::CreateBitmap(2, 2);
  const BitmapHandle mask = platform::CreateBitmap(2, 2);
  platform::BitmapSurface(source)->FillSolid(Rect{0, 0, 2, 2}, kGreen,
                                             Region::FromRect(Rect{0, 0, 2, 2}));
  // A new bitmap is black, so only this pixel of the mask is white and keeps the destination.
  platform::BitmapSurface(mask)->SetPixel(0, 0, kWhite);

  DrawingContext dc = DrawingContext::ForBitmap(target);
  ASSERT_TRUE(dc.IsValid());
  // The order counts: the red comes first, and what follows covers parts of it.
  dc.FillRect(Rect{0, 0, 6, 4}, kRed);
  dc.FillBlack(Rect{0, 0, 1, 4});
  dc.Copy(Rect{1, 0, 3, 2}, source, Point{0, 0});
  dc.MaskedCopy(Rect{3, 0, 5, 2}, source, mask, Point{0, 0});
  dc.SetPenColour(kWhite);
  // The line runs to x = 6, just past the last column, so pixel (5, 3) must still be drawn.
  dc.Line(Point{0, 3}, Point{6, 3});

  const Surface& s = *platform::BitmapSurface(target);
  EXPECT_EQ(s.PixelAt(0, 0), 0u);
  EXPECT_EQ(s.PixelAt(1, 0), kGreen);
  EXPECT_EQ(s.PixelAt(2, 1), kGreen);
  EXPECT_EQ(s.PixelAt(3, 0), kRed);  // under the mask's white pixel
  EXPECT_EQ(s.PixelAt(4, 0), kGreen);
  EXPECT_EQ(s.PixelAt(3, 1), kGreen);
  EXPECT_EQ(s.PixelAt(5, 1), kRed);
  EXPECT_EQ(s.PixelAt(5, 3), kWhite);
  EXPECT_EQ(s.PixelAt(0, 2), 0u);

  for (BitmapHandle b : {target, source, mask}) platform::DeleteBitmap(b);
  EXPECT_FALSE(DrawingContext::ForBitmap(target).IsValid());
  DrawingContext stale = DrawingContext::ForBitmap(target);
  stale.FillRect(Rect{0, 0, 5, 5}, kRed);  // draws nothing, and does not crash
}

TEST(DrawingContext, ClipAppliesToEveryOperationAndCanBeReplaced) {
  Surface target(4, 1);
  const Surface source(4, 1);
  // Right and bottom edges are exclusive: this clip lets through pixels 1 and 2.
  DrawingContext dc(target, Region::FromRect(Rect{1, 0, 3, 1}));
  dc.FillRect(Rect{0, 0, 4, 1}, kRed);
  EXPECT_EQ(target.PixelAt(0, 0), 0u);
  EXPECT_EQ(target.PixelAt(1, 0), kRed);
  EXPECT_EQ(target.PixelAt(3, 0), 0u);
  dc.SetClip(Region::FromRect(Rect{2, 0, 4, 1}));
  // The source is a new, black surface. Pixel 2 turns black, while pixel 1 lies outside the new
  // clip and stays red.
  dc.Copy(Rect{0, 0, 4, 1}, source, Point{0, 0});
  EXPECT_EQ(target.PixelAt(1, 0), kRed);
  EXPECT_EQ(target.PixelAt(2, 0), 0u);
  // The previous colour is returned, black at first, so a caller can put it back.
  EXPECT_EQ(dc.SetPenColour(kGreen), 0u);
  EXPECT_EQ(dc.SetPenColour(kWhite), kGreen);
}

}  // namespace
