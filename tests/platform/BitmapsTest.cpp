/*
 * Tests bitmap handles and the decoding of device-independent bitmap bytes into surfaces, at 1, 8
 * and 24 bits a pixel. The tests build small palettes and pixel buffers by hand, create bitmaps
 * from them through the fixture's helpers and read single pixels back. The fixture compares the
 * number of live bitmaps before and after a test, so a bitmap that is neither passed to Keep nor
 * deleted by the test makes it fail. One test also follows a mask from its form as runs to plain
 * pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Bitmaps.h"
#include "platform/window/DrawingContext.h"

namespace {

using platform::BitmapHandle;
using platform::BitmapSurface;
using platform::Colour;
using platform::DibInfo;
using platform::MakeColour;

// Deletes every bitmap a test made, and checks that none was left behind.
class BitmapsTest : public ::testing::Test {
 protected:
  // Taken as a starting value rather than assumed to be 0, so bitmaps that already exist do not
  // matter.
  void SetUp() override { liveBefore = platform::LiveBitmapCount(); }
  void TearDown() override {
    for (BitmapHandle b : made) platform::DeleteBitmap(b);
    EXPECT_EQ(platform::LiveBitmapCount(), liveBefore);
  }
  // Hands the handle back so that it can wrap the creating call.
  BitmapHandle Keep(BitmapHandle b) {
    made.push_back(b);
    return b;
  }
  // The palette has four bytes an entry and may be empty, as for 24 bits. Both sizes are passed
  // along in bytes, which tells the decoder where the buffers end.
  BitmapHandle FromDib(DibInfo info, const std::vector<std::uint8_t>& palette,
                       const std::vector<std::uint8_t>& bits) {
    return Keep(platform::CreateBitmapFromDib(info, palette.data(), palette.size(), bits.data(),
                                              bits.size()));
  }
  // The handle must be live, as the surface is used without a null check. On a mask kept as runs
  // this read has a side effect: it turns the mask into pixels for good.
  Colour Pixel(BitmapHandle b, int x, int y) { return BitmapSurface(b)->PixelAt(x, y); }

  std::size_t liveBefore = 0;
  std::vector<BitmapHandle> made;
};

TEST_F(BitmapsTest, HandlesAreBlackSurfacesAndStaleOnesFindNothing) {
  const BitmapHandle b = platform::CreateBitmap(4, 3);
  // 0 is the handle that stands for failure.
  ASSERT_NE(b, 0u);
  ASSERT_NE(BitmapSurface(b), nullptr);
  EXPECT_EQ(BitmapSurface(b)->Width(), 4);
  EXPECT_EQ(BitmapSurface(b)->Height(), 3);
  EXPECT_EQ(Pixel(b, 3, 2), 0u);
  EXPECT_EQ(platform::LiveBitmapCount(), liveBefore + 1);
  platform::DeleteBitmap(b);
  EXPECT_EQ(BitmapSurface(b), nullptr);
  platform::DeleteBitmap(b);  // twice is harmless
  platform::DeleteBitmap(0);
  const BitmapHandle next = Keep(platform::CreateBitmap(1, 1));
  EXPECT_NE(next, b);  // never reused
  // Zero and negative sizes are refused, and so is 2^20 by 2^20, whose 2^40 pixels would not fit a
  // 32-bit count.
  EXPECT_EQ(platform::CreateBitmap(0, 5), 0u);
  EXPECT_EQ(platform::CreateBitmap(5, -1), 0u);
  EXPECT_EQ(platform::CreateBitmap(1 << 20, 1 << 20), 0u);
}

// Width 30 at 8 bits: rows of 32 bytes, bottom row first.
TEST_F(BitmapsTest, EightBitRowsArePaddedAndStoredBottomUp) {
  const int width = 30;
  const int height = 3;
  std::vector<std::uint8_t> palette(256 * 4, 0);
  // Palette entries are stored blue, green, red, then the reserved byte.
  auto setEntry = [&](int i, int r, int g, int b) {
    palette[i * 4] = static_cast<std::uint8_t>(b);
    palette[i * 4 + 1] = static_cast<std::uint8_t>(g);
    palette[i * 4 + 2] = static_cast<std::uint8_t>(r);
    palette[i * 4 + 3] = 0x77;  // reserved: ignored
  };
  setEntry(0, 255, 255, 255);
  setEntry(1, 10, 20, 30);
  setEntry(2, 200, 100, 50);
  // The junk exposes a wrong row length. With rows of 30 bytes, pixel (1, 1) would come from byte
  // 31, which holds 0xEE; entry 238 of the palette is black, not the white expected below.
  std::vector<std::uint8_t> bits(32 * height, 0xEE);  // padding bytes carry junk
  for (int row = 0; row < height; ++row) {
    for (int x = 0; x < width; ++x) bits[row * 32 + x] = 0;
  }
  bits[0 * 32 + 0] = 1;   // stored row 0 = the bottom row
  bits[2 * 32 + 29] = 2;  // stored row 2 = the top row, last pixel
  const BitmapHandle b = FromDib(DibInfo{width, height, 8}, palette, bits);
  ASSERT_NE(b, 0u);
  // Stored row 0 appears at y = height - 1 - 0 = 2, and stored row 2 at y = 0.
  EXPECT_EQ(Pixel(b, 0, 2), MakeColour(10, 20, 30));
  EXPECT_EQ(Pixel(b, 29, 0), MakeColour(200, 100, 50));
  EXPECT_EQ(Pixel(b, 1, 1), MakeColour(255, 255, 255));
  EXPECT_EQ(Pixel(b, 0, 0), MakeColour(255, 255, 255));
}

TEST_F(BitmapsTest, TwentyFourBitPixelsAreBlueGreenRed) {
  // Width 2: rows of 6 bytes padded to 8.
  const std::vector<std::uint8_t> bits = {
      1,   2, 3,   4, 5, 6, 0xEE, 0xEE,  // bottom row
      255, 0, 255, 0, 0, 0, 0xEE, 0xEE,
  };
  // The first stored bytes 1, 2, 3 are blue, green and red, so the pixel is MakeColour(3, 2, 1)
  // and lies in the bottom row.
  const BitmapHandle b = FromDib(DibInfo{2, 2, 24}, {}, bits);
  EXPECT_EQ(Pixel(b, 0, 1), MakeColour(3, 2, 1));
  EXPECT_EQ(Pixel(b, 1, 1), MakeColour(6, 5, 4));
  // Comes from byte 8; a reader that ignored the padding would start this row at byte 6, on 0xEE.
  EXPECT_EQ(Pixel(b, 0, 0), MakeColour(255, 0, 255));
}

// In the top row 0x80 sets the first bit, pixel 0, and 0x40 the second bit of the second byte,
// pixel 8 + 1 = 9. The other six bits of that byte lie past the width.
TEST_F(BitmapsTest, OneBitMasksReadTheirMostSignificantBitFirst) {
  const std::vector<std::uint8_t> palette = {0, 0, 0, 0, 255, 255, 255, 255};
  // Width 10: two bytes of bits per row, padded to 4. Top row: bits 1000000001.
  const std::vector<std::uint8_t> bits = {0x00, 0x00, 0, 0, 0x80, 0x40, 0, 0};
  const BitmapHandle b = FromDib(DibInfo{10, 2, 1}, palette, bits);
  const Colour white = MakeColour(255, 255, 255);
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(Pixel(b, x, 0), (x == 0 || x == 9) ? white : 0u) << x;
    EXPECT_EQ(Pixel(b, x, 1), 0u) << x;
  }
}

// A black and white mask is kept as runs: a masked copy through them keeps
// the destination where the mask is white; asking for its pixels gives them
// back exactly, as a new version. A mask of other colours stays pixels.
TEST_F(BitmapsTest, BlackAndWhiteMasksAreKeptAsRunsUntilTheirPixelsAreAsked) {
  const std::vector<std::uint8_t> blackWhite = {0, 0, 0, 0, 255, 255, 255, 255};
  const std::vector<std::uint8_t> bits = {0x00, 0x00, 0, 0, 0x80, 0x40, 0, 0};  // top: 1000000001
  const BitmapHandle mask = Keep(platform::CreateMaskFromDib(
      DibInfo{10, 2, 1}, blackWhite.data(), blackWhite.size(), bits.data(), bits.size()));
  platform::Rect bounds;
  ASSERT_NE(platform::BitmapMaskRuns(mask, &bounds), nullptr);
  EXPECT_EQ(bounds, (platform::Rect{0, 0, 10, 2}));
  // Taken before any pixel of the mask is read, since reading gives it a new version.
  const std::uint64_t runsVersion = platform::BitmapVersion(mask);

  const BitmapHandle red = Keep(platform::CreateBitmap(10, 2));
  platform::DrawingContext::ForBitmap(red).FillRect({0, 0, 10, 2}, MakeColour(255, 0, 0));
  const BitmapHandle target = Keep(platform::CreateBitmap(10, 2));
  // The mask is white at x = 0 and x = 9, so the target keeps its black there and takes red in
  // between. The mask's own pixels are left unread until after this copy, which therefore works
  // from the runs.
  platform::DrawingContext::ForBitmap(target).MaskedCopy({0, 0, 10, 2}, red, mask, {0, 0});
  for (int x = 0; x < 10; ++x) {
    EXPECT_EQ(Pixel(target, x, 0), (x == 0 || x == 9) ? 0u : MakeColour(255, 0, 0)) << x;
  }

  // This first read switches the mask from runs to pixels.
  EXPECT_EQ(Pixel(mask, 0, 0), MakeColour(255, 255, 255));
  EXPECT_EQ(Pixel(mask, 1, 0), 0u);
  EXPECT_EQ(platform::BitmapMaskRuns(mask, &bounds), nullptr) << "pixels from now on";
  EXPECT_NE(platform::BitmapVersion(mask), runsVersion);

  const std::vector<std::uint8_t> greyWhite = {128, 128, 128, 0, 255, 255, 255, 255};
  const BitmapHandle grey = Keep(platform::CreateMaskFromDib(
      DibInfo{10, 2, 1}, greyWhite.data(), greyWhite.size(), bits.data(), bits.size()));
  // Checked before any pixel is read, so it is the grey palette entry that rules out the runs.
  EXPECT_EQ(platform::BitmapMaskRuns(grey, &bounds), nullptr);
  EXPECT_EQ(Pixel(grey, 1, 0), MakeColour(128, 128, 128));
}

TEST_F(BitmapsTest, ShortBuffersAndPalettesReadOnlyWhatTheyHold) {
  // Two palette entries for indexes up to 3; one and a half rows of four.
  const std::vector<std::uint8_t> palette = {0, 0, 255, 0, 255, 0, 0, 0};
  // Bytes 0 to 3 fill the bottom row, y = 2, and bytes 4 and 5 start the row at y = 1. Pixel (2,
  // 1) would be byte 6, past the end, and so would the whole top row; such pixels stay black.
  const std::vector<std::uint8_t> bits = {0, 1, 3, 1, 1, 0};
  const BitmapHandle b = FromDib(DibInfo{4, 3, 8}, palette, bits);
  ASSERT_NE(b, 0u);
  const Colour red = MakeColour(255, 0, 0);
  const Colour blue = MakeColour(0, 0, 255);
  // Entry 0 is 0, 0, 255 in blue, green, red order, hence red; entry 1 is blue.
  EXPECT_EQ(Pixel(b, 0, 2), red);
  EXPECT_EQ(Pixel(b, 1, 2), blue);
  EXPECT_EQ(Pixel(b, 2, 2), 0u);  // index 3: past the palette
  EXPECT_EQ(Pixel(b, 0, 1), blue);
  EXPECT_EQ(Pixel(b, 1, 1), red);
  EXPECT_EQ(Pixel(b, 2, 1), 0u);  // past the buffer
  EXPECT_EQ(Pixel(b, 3, 0), 0u);
  // Having no data at all is no reason to refuse: a valid header still gives a bitmap.
  const BitmapHandle nothing =
      Keep(platform::CreateBitmapFromDib(DibInfo{4, 3, 8}, nullptr, 0, nullptr, 0));
  ASSERT_NE(nothing, 0u);
  EXPECT_EQ(Pixel(nothing, 0, 0), 0u);
}

// Depths of 4 and 32 bits are refused, as are sizes of zero or less. The last height is the
// smallest int, whose negation does not fit an int, so code that flipped the sign first would
// overflow. It is written as a subtraction because 2147483648 is itself no int.
TEST_F(BitmapsTest, UnsupportedHeadersAreRefused) {
  const std::uint8_t bits[64] = {};
  const DibInfo refused[] = {{4, 4, 4}, {4, 4, 32}, {0, 4, 8},
                             {4, 0, 8}, {-4, 4, 8}, {4, -2147483647 - 1, 8}};
  for (const DibInfo& info : refused) {
    // The 64 bytes are enough even for 4 by 4 pixels at 32 bits, so a refusal comes from the
    // header and not from a short buffer.
    EXPECT_EQ(platform::CreateBitmapFromDib(info, nullptr, 0, bits, sizeof bits), 0u)
        << info.width << "x" << info.height << "x" << info.bitsPerPixel;
  }
}

}  // namespace
