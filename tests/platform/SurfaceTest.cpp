#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/graphics/Surface.h"

namespace {

using platform::Colour;
using platform::MakeColour;
using platform::Point;
using platform::Rect;
using platform::Region;
using platform::Surface;

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kWhite = MakeColour(255, 255, 255);

// The surface as text, one character a pixel: '.' black, 'r' red, 'b' blue,
// 'w' white, '?' anything else. Rows are joined with '|'.
std::string Picture(const Surface& s) {
  std::string out;
  for (int y = 0; y < s.Height(); ++y) {
    if (y) out += '|';
    for (int x = 0; x < s.Width(); ++x) {
      const Colour c = s.PixelAt(x, y);
      out += c == 0 ? '.' : c == kRed ? 'r' : c == kBlue ? 'b' : c == kWhite ? 'w' : '?';
    }
  }
  return out;
}

Region All(const Surface& s) { return Region::FromRect(s.Bounds()); }

TEST(Surface, StartsBlackAndStoresPixelsAsXrgb) {
  Surface s(3, 2);
  EXPECT_EQ(Picture(s), "...|...");
  s.SetPixel(1, 0, MakeColour(0x12, 0x34, 0x56));
  EXPECT_EQ(s.Data()[1], 0x123456u);
  EXPECT_EQ(s.PixelAt(1, 0), MakeColour(0x12, 0x34, 0x56));
  s.SetPixel(3, 0, kRed);  // outside: ignored
  s.SetPixel(-1, 1, kRed);
  EXPECT_EQ(s.PixelAt(-1, 1), 0u);
  EXPECT_EQ(s.Stride(), 3);
  s.Resize(2, 2);
  EXPECT_EQ(Picture(s), "..|..");
}

// Over a backend's memory with rows wider than the picture: drawing stays in
// the picture's columns, a copy owns its pixels, and Resize lets the memory go.
TEST(Surface, BorrowedPixelsKeepTheirStride) {
  std::vector<std::uint32_t> memory(4 * 2, 0xABCDEF);
  Surface borrowed(memory.data(), 3, 2, 4);
  EXPECT_EQ(borrowed.Stride(), 4);
  borrowed.FillSolid(borrowed.Bounds(), kRed, All(borrowed));
  EXPECT_EQ(Picture(borrowed), "rrr|rrr");
  EXPECT_EQ(memory[3], 0xABCDEFu) << "the padding of each row is left alone";
  EXPECT_EQ(memory[4] & 0xFFFFFF, 0xFF0000u);

  Surface copy = borrowed;
  EXPECT_EQ(copy.Stride(), 3);
  copy.SetPixel(0, 0, kBlue);
  EXPECT_EQ(borrowed.PixelAt(0, 0), kRed);

  borrowed.Resize(2, 1);
  borrowed.SetPixel(0, 0, kBlue);
  EXPECT_EQ(memory[0] & 0xFFFFFF, 0xFF0000u);
}

TEST(Surface, FillIsClippedToTheRegionAndTheSurfaceOnEveryEdge) {
  struct Case {
    Rect fill;
    Rect clip;
    const char* picture;
  };
  const Case cases[] = {
      {{1, 1, 3, 3}, {0, 0, 4, 4}, "....|.rr.|.rr.|...."},
      {{-2, -2, 2, 2}, {0, 0, 4, 4}, "rr..|rr..|....|...."},  // left and top edges
      {{2, 2, 9, 9}, {0, 0, 4, 4}, "....|....|..rr|..rr"},    // right and bottom edges
      {{0, 0, 4, 4}, {1, 0, 3, 9}, ".rr.|.rr.|.rr.|.rr."},    // clip narrower than fill
      {{0, 0, 4, 4}, {0, 3, 4, 4}, "....|....|....|rrrr"},
      {{0, 0, 4, 4}, {5, 5, 9, 9}, "....|....|....|...."},  // clip outside the surface
      {{3, 3, 1, 1}, {0, 0, 4, 4}, "....|....|....|...."},  // empty rectangle
  };
  for (const Case& c : cases) {
    Surface s(4, 4);
    s.FillSolid(c.fill, kRed, Region::FromRect(c.clip));
    EXPECT_EQ(Picture(s), c.picture) << c.picture;
  }
}

TEST(Surface, FillThroughAnIrregularClip) {
  Surface s(3, 3);
  Region clip = Region::FromRect(Rect{0, 0, 1, 3});
  clip.Union(Region::FromRect(Rect{0, 2, 3, 3}));
  s.FillSolid(s.Bounds(), kBlue, clip);
  EXPECT_EQ(Picture(s), "b..|b..|bbb");
}

class SurfaceCopyTest : public ::testing::Test {
 protected:
  // Source: r b / b r; mask keeps the destination at the white pixels.
  void SetUp() override {
    src.SetPixel(0, 0, kRed);
    src.SetPixel(1, 0, kBlue);
    src.SetPixel(0, 1, kBlue);
    src.SetPixel(1, 1, kRed);
    mask.SetPixel(1, 0, kWhite);
    mask.SetPixel(0, 1, kWhite);
    dst.FillSolid(dst.Bounds(), kWhite, All(dst));
  }
  Surface src{2, 2};
  Surface mask{2, 2};
  Surface dst{4, 3};
};

TEST_F(SurfaceCopyTest, OpaqueCopyIsClippedAtAllFourEdges) {
  struct Case {
    Point to;
    Rect clip;
    const char* picture;
  };
  const Case cases[] = {
      {{1, 1}, {0, 0, 4, 3}, "wwww|wrbw|wbrw"},  {{-1, 0}, {0, 0, 4, 3}, "bwww|rwww|wwww"},  // left
      {{0, -1}, {0, 0, 4, 3}, "brww|wwww|wwww"},                                             // top
      {{3, 0}, {0, 0, 4, 3}, "wwwr|wwwb|wwww"},  // right
      {{0, 2}, {0, 0, 4, 3}, "wwww|wwww|rbww"},  // bottom
      {{1, 0}, {2, 0, 4, 1}, "wwbw|wwww|wwww"},  // clip region
  };
  for (const Case& c : cases) {
    SetUp();
    dst.Copy(src, src.Bounds(), c.to, Region::FromRect(c.clip));
    EXPECT_EQ(Picture(dst), c.picture) << c.picture;
  }
}

TEST_F(SurfaceCopyTest, CopyOfAPartOfTheSourceAndOfARectBeyondIt) {
  dst.Copy(src, Rect{1, 0, 2, 2}, Point{0, 0}, All(dst));
  EXPECT_EQ(Picture(dst), "bwww|rwww|wwww");
  SetUp();
  // Only the part inside the source is copied; the rest stays as it was.
  dst.Copy(src, Rect{-1, -1, 3, 3}, Point{0, 0}, All(dst));
  EXPECT_EQ(Picture(dst), "wwww|wrbw|wbrw");
}

TEST_F(SurfaceCopyTest, MaskedCopyKeepsTheDestinationUnderWhiteMaskPixels) {
  dst.MaskedCopy(src, mask, src.Bounds(), Point{1, 1}, All(dst));
  EXPECT_EQ(Picture(dst), "wwww|wrww|wwrw");
  SetUp();
  dst.MaskedCopy(src, mask, src.Bounds(), Point{3, -1}, All(dst));  // clipped right and top
  EXPECT_EQ(Picture(dst), "wwww|wwww|wwww");
  SetUp();
  dst.MaskedCopy(src, mask, src.Bounds(), Point{-1, 1}, Region::FromRect(Rect{0, 0, 4, 2}));
  EXPECT_EQ(Picture(dst), "wwww|wwww|wwww");
  SetUp();
  dst.MaskedCopy(src, mask, src.Bounds(), Point{-1, 1}, All(dst));
  EXPECT_EQ(Picture(dst), "wwww|wwww|rwww");
}

TEST_F(SurfaceCopyTest, MaskSmallerThanTheSourceLimitsTheCopy) {
  const Surface smallMask(1, 2);  // all black: copy, but only one column
  dst.MaskedCopy(src, smallMask, src.Bounds(), Point{0, 0}, All(dst));
  EXPECT_EQ(Picture(dst), "rwww|bwww|wwww");
}

TEST(Surface, LinesLeaveOutTheirEndPoint) {
  struct Case {
    Point from;
    Point to;
    const char* picture;
  };
  const Case cases[] = {
      {{3, 0}, {0, 0}, ".rrr|....|....|...."},  {{0, 0}, {0, 3}, "r...|r...|r...|...."},
      {{0, 0}, {3, 3}, "r...|.r..|..r.|...."},  {{2, 1}, {2, 1}, "....|....|....|...."},
      {{-2, 3}, {9, 3}, "....|....|....|rrrr"},  // runs off both edges
  };
  for (const Case& c : cases) {
    Surface s(4, 4);
    s.Line(c.from, c.to, kRed, All(s));
    EXPECT_EQ(Picture(s), c.picture) << c.picture;
  }
  Surface s(4, 4);
  s.Line(Point{0, 1}, Point{4, 1}, kRed, Region::FromRect(Rect{1, 0, 3, 4}));
  EXPECT_EQ(Picture(s), "....|.rr.|....|....");
}

// Ink over its shadow in one pass gives the pixels of the shadow drawn one
// pixel to the right and the ink over it, inside the clip, at the surface's
// edge and over a partial clip alike.
TEST(Surface, GlyphOverItsShadowMatchesTwoDraws) {
  platform::MonoGlyph glyph;
  glyph.width = 4;
  glyph.height = 2;
  glyph.coverage = {1, 0, 1, 1, 0, 1, 1, 0};
  platform::FindInkRuns(glyph);
  struct Case {
    Point cell;
    Rect clip;
  };
  const Case cases[] = {
      {{1, 1}, {0, 0, 7, 4}},  // wholly inside
      {{3, 1}, {0, 0, 7, 4}},  // the shadow reaches the surface's right edge
      {{1, 1}, {0, 0, 4, 4}},  // a clip that cuts the glyph
  };
  for (const Case& c : cases) {
    Surface onePass(7, 4);
    onePass.DrawGlyphOverShadow(glyph, c.cell, kRed, kBlue, Region::FromRect(c.clip));
    Surface twoDraws(7, 4);
    twoDraws.DrawGlyph(glyph, Point{c.cell.x + 1, c.cell.y}, kBlue, Region::FromRect(c.clip));
    twoDraws.DrawGlyph(glyph, c.cell, kRed, Region::FromRect(c.clip));
    EXPECT_EQ(Picture(onePass), Picture(twoDraws)) << c.cell.x << " clip right " << c.clip.right;
  }
}

TEST(Surface, GlyphInkInItsColourInsideTheClipOnly) {
  platform::MonoGlyph glyph;
  glyph.width = 3;
  glyph.height = 2;
  glyph.offsetX = 1;
  glyph.offsetY = 1;
  glyph.coverage = {1, 0, 1, 0, 1, 0};
  Surface s(5, 4);
  s.DrawGlyph(glyph, Point{0, 0}, kBlue, All(s));
  EXPECT_EQ(Picture(s), ".....|.b.b.|..b..|.....");
  Surface clipped(5, 4);
  clipped.DrawGlyph(glyph, Point{2, 1}, kBlue, Region::FromRect(Rect{0, 0, 5, 3}));
  EXPECT_EQ(Picture(clipped), ".....|.....|...b.|.....");
  glyph.coverage.resize(2);  // inconsistent glyph: drawn not at all
  Surface untouched(5, 4);
  untouched.DrawGlyph(glyph, Point{0, 0}, kBlue, All(untouched));
  EXPECT_EQ(Picture(untouched), ".....|.....|.....|.....");
}

}  // namespace

// A mask's runs are found once: every way of changing the mask must be seen
// by the next masked copy through it.
TEST_F(SurfaceCopyTest, MaskedCopyFollowsEveryChangeToTheMask) {
  struct Case {
    const char* change;
    void (*apply)(Surface& mask);
  };
  const Case cases[] = {
      {"SetPixel", [](Surface& m) { m.SetPixel(0, 0, kWhite); }},
      {"FillSolid",
       [](Surface& m) {
         m.FillSolid(Rect{0, 0, 1, 1}, kWhite, All(m));
       }},
      {"Line",
       [](Surface& m) {
         m.Line(Point{0, 0}, Point{1, 0}, kWhite, All(m));
       }},
      {"Copy",
       [](Surface& m) {
         m.Copy(Surface(1, 1), Rect{0, 0, 1, 1}, Point{1, 0}, All(m));
       }},
      {"Data", [](Surface& m) { m.Data()[0] = 0xFFFFFF; }},
      {"assignment", [](Surface& m) { m = Surface(2, 2); }},
  };
  for (const Case& c : cases) {
    SetUp();
    dst.MaskedCopy(src, mask, src.Bounds(), Point{2, 1}, All(dst));
    c.apply(mask);
    Surface expected = dst;
    Surface fresh = mask;  // a copy has never served as a mask
    expected.MaskedCopy(src, fresh, src.Bounds(), Point{0, 0}, All(expected));
    dst.MaskedCopy(src, mask, src.Bounds(), Point{0, 0}, All(dst));
    EXPECT_EQ(Picture(dst), Picture(expected)) << c.change;
  }
}
