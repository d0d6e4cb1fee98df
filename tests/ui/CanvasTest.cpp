/*
 * Checks that a Canvas collects sprites and texts in queues and that Present turns them into one
 * frame on the parent window. The tests queue items, call Present and judge the result by its
 * return value and by pixels read back from the parent. The fixture paints the surroundings white
 * while an empty frame is black, so missing drawing and drawing out of bounds both show up as the
 * wrong colour.
 */
#include <cstring>

#include "UiFixture.h"
#include "platform/text/Fonts.h"
#include "platform/window/Painting.h"
#include "platform/text/ShiftJis.h"
#include "ui/Canvas.h"

namespace ui_testing {
namespace {

// Colours keep red in the lowest byte and blue in the third, so 0x0000FF is red.
constexpr Colour kWhite = 0xFFFFFF;
constexpr Colour kRed = 0x0000FF;
constexpr Colour kGreen = 0x00FF00;
constexpr Colour kBlue = 0xFF0000;

class CanvasTest : public UiTest {
 protected:
  // Right and bottom are exclusive: columns 10 to 49 and rows 20 to 49 belong to the canvas. Left
  // and top differ and are not 0, so a missing or swapped offset reads the wrong pixels.
  static constexpr Rect kPlace{10, 20, 50, 50};  // 40 x 30

  CanvasTest() {
    FillParent(kWhite);
    canvas.Create(parent, kPlace.left, kPlace.top, kPlace.Width(), kPlace.Height(), 12,
                  platform::kFontWeightNormal);
  }

  // Covers the canvas's area and a margin around it. Called in the middle of a test, it stands for
  // other drawing over the canvas.
  void FillParent(Colour colour) {
    platform::GetWindowContext(parent).FillRect(Rect{0, 0, 200, 200}, colour);
  }
  // A pixel of the canvas's area in the parent, canvas coordinates.
  Colour At(int x, int y) { return ParentPixel(kPlace.left + x, kPlace.top + y); }
  int CountInCanvas(Colour colour) {
    int n = 0;
    for (int y = 0; y < kPlace.Height(); ++y) {
      for (int x = 0; x < kPlace.Width(); ++x) n += At(x, y) == colour;
    }
    return n;
  }

  Canvas canvas;
};

TEST_F(CanvasTest, EmptyPresentIsABlackRectangleOfItsSizeAtItsPlace) {
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_EQ(CountInCanvas(0), kPlace.Width() * kPlace.Height());
  // The four probes lie just outside the edges, at (9, 20), (10, 19), (50, 49) and (49, 50) in the
  // parent.
  EXPECT_EQ(ParentPixel(kPlace.left - 1, kPlace.top), kWhite);
  EXPECT_EQ(ParentPixel(kPlace.left, kPlace.top - 1), kWhite);
  EXPECT_EQ(ParentPixel(kPlace.right, kPlace.bottom - 1), kWhite);
  EXPECT_EQ(ParentPixel(kPlace.right - 1, kPlace.bottom), kWhite);
}

TEST_F(CanvasTest, EveryPresentStartsFromEmptyQueues) {
  ASSERT_EQ(canvas.QueueSprite(SolidSprite(4, 4, kRed, 1, 1), 0), 1);
  ASSERT_EQ(canvas.QueueText(20, 0, "A", kGreen), 1);
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_EQ(At(2, 2), kRed);
  EXPECT_GT(CountInCanvas(kGreen), 0);
  // Nothing was queued since the last call, so an entirely black frame proves that Present emptied
  // both queues.
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_EQ(CountInCanvas(0), kPlace.Width() * kPlace.Height());
}

// A frame equal to the last one is not drawn again while the window still
// shows it; a new picture under the same bitmap, or other drawing over the
// canvas's area, brings the frame back.
TEST_F(CanvasTest, AnUnchangedFrameIsPresentedOnlyOnce) {
  const Sprite red = SolidSprite(4, 4, kRed, 1, 1);
  auto presentRedAndText = [&] {
    canvas.QueueSprite(red, 0);
    canvas.QueueText(20, 0, "A", kGreen);
    return canvas.Present();
  };
  ASSERT_EQ(presentRedAndText(), 1);
  const int presents = desktop.PresentCount();
  EXPECT_EQ(presentRedAndText(), 1);
  EXPECT_EQ(desktop.PresentCount(), presents) << "the same frame again";
  EXPECT_EQ(At(2, 2), kRed);

  // Draws into the sprite's own bitmap. The queued values stay the same, so only a check of the
  // picture itself can notice the change.
  platform::DrawingContext::ForBitmap(red.colour).FillRect(Rect{0, 0, 4, 4}, kBlue);
  EXPECT_EQ(presentRedAndText(), 1);
  EXPECT_EQ(At(2, 2), kBlue) << "the bitmap's new pixels";

  FillParent(kWhite);
  EXPECT_EQ(presentRedAndText(), 1);
  EXPECT_EQ(At(2, 2), kBlue) << "drawn again over what covered it";
  EXPECT_GT(CountInCanvas(kGreen), 0);
  // No white may remain, so the whole frame has to come back and not just the sprite and the text.
  EXPECT_EQ(CountInCanvas(kWhite), 0);
}

TEST_F(CanvasTest, FullQueuesRefuseTheNextItem) {
  for (int i = 0; i < Canvas::kSpriteSlots; ++i) {
    // Each sprite gets a pixel of its own, filling rows of 40: number 255 sits at (15, 6). None of
    // them reaches (39, 29), where the refused one would show.
    ASSERT_EQ(canvas.QueueSprite(SolidSprite(1, 1, kRed, i % 40, i / 40), 0), 1) << i;
  }
  EXPECT_EQ(canvas.QueueSprite(SolidSprite(1, 1, kBlue, 39, 29), 0), 0);
  // An empty text takes up a slot like any other.
  for (int i = 0; i < Canvas::kTextSlots; ++i) ASSERT_EQ(canvas.QueueText(0, 0, "", kRed), 1);
  EXPECT_EQ(canvas.QueueText(0, 0, "", kRed), 0);
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_EQ(At(255 % 40, 255 / 40), kRed);  // the 256th is drawn
  EXPECT_EQ(At(39, 29), 0u);                // the 257th is not
}

TEST_F(CanvasTest, RefusesSpritesWithoutColourAndTextsWithoutFont) {
  Sprite empty;
  EXPECT_EQ(canvas.QueueSprite(empty, 0), 0);
  Canvas fontless;
  fontless.Create(parent, 0, 0, 8, 8, Canvas::kNoFont, platform::kFontWeightNormal);
  EXPECT_EQ(fontless.QueueText(0, 0, "A", kRed), 0);
}

TEST_F(CanvasTest, MaskDecidesWhatAMaskedSpriteCovers) {
  // Mask white in the left half: that half keeps what lies beneath.
  Sprite below = SolidSprite(8, 8, kGreen);
  Sprite masked = SolidSprite(8, 8, kRed);
  // The mask starts black, which lets the sprite through, and then its left four columns are made
  // white.
  masked.mask = SolidBitmap(8, 8, 0);
  platform::BitmapSurface(masked.mask)
      ->FillSolid(Rect{0, 0, 4, 8}, kWhite, platform::Region::FromRect(Rect{0, 0, 8, 8}));
  Sprite unmasked = SolidSprite(8, 8, kBlue);

  EXPECT_EQ(canvas.QueueSprite(unmasked, 1), 0);  // masked request, no mask
  ASSERT_EQ(canvas.QueueSprite(below, 0), 1);
  ASSERT_EQ(canvas.QueueSprite(masked, 1), 1);
  // The position given here applies to this queue entry only; the sprite keeps its own x, as the
  // next check shows.
  ASSERT_EQ(canvas.QueueSpriteAt(masked, 20, 0, 0), 1);  // opaque request: mask ignored
  EXPECT_EQ(masked.x, 0);
  EXPECT_EQ(canvas.Present(), 1);
  // Columns 1 and 6 fall in the left and right half of the masked copy. Columns 21 and 26 are the
  // same two places in the opaque copy at 20.
  EXPECT_EQ(At(1, 1), kGreen);
  EXPECT_EQ(At(6, 1), kRed);
  EXPECT_EQ(At(21, 1), kRed);
  EXPECT_EQ(At(26, 1), kRed);
}

TEST_F(CanvasTest, MaskedSpriteWiderThanTheCanvasFailsTheWholeFrame) {
  ASSERT_EQ(canvas.Present(), 1);
  Sprite wide = SolidSprite(kPlace.Width() + 1, 2, kRed);
  wide.mask = SolidBitmap(kPlace.Width() + 1, 2, 0);
  // This sprite is fine by itself and queued before the failing one, yet it must not appear
  // either.
  ASSERT_EQ(canvas.QueueSprite(SolidSprite(4, 4, kGreen, 10, 10), 0), 1);
  ASSERT_EQ(canvas.QueueSprite(wide, 1), 1);
  // Any pixel the failed Present draws would break the white.
  FillParent(kWhite);
  EXPECT_EQ(canvas.Present(), 0);
  EXPECT_EQ(CountInCanvas(kWhite), kPlace.Width() * kPlace.Height());
  // The failed frame has emptied the queues as well; otherwise the wide sprite would make this
  // call fail again.
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_EQ(CountInCanvas(0), kPlace.Width() * kPlace.Height());
}

TEST_F(CanvasTest, OpaqueSpriteOfAnySizeIsClippedToTheCanvas) {
  // From -5 the sprite reaches to 94 in both directions, past all four edges of the 40 x 30
  // canvas.
  ASSERT_EQ(canvas.QueueSprite(SolidSprite(100, 100, kRed, -5, -5), 0), 1);
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_EQ(CountInCanvas(kRed), kPlace.Width() * kPlace.Height());
  EXPECT_EQ(ParentPixel(kPlace.right, kPlace.top), kWhite);
  EXPECT_EQ(ParentPixel(kPlace.left - 1, kPlace.top), kWhite);
}

TEST_F(CanvasTest, TextsAreDrawnAboveSpritesQueuedAfterThem) {
  ASSERT_EQ(canvas.QueueText(2, 2, platform::Sjis("あ"), kGreen), 1);
  // The sprite covers the whole canvas, so green survives only if texts are drawn after all
  // sprites, whatever the order of queueing.
  ASSERT_EQ(canvas.QueueSprite(SolidSprite(40, 30, kRed), 0), 1);
  EXPECT_EQ(canvas.Present(), 1);
  EXPECT_GT(CountInCanvas(kGreen), 0);
  EXPECT_GT(CountInCanvas(kRed), 0);
}

TEST_F(CanvasTest, QueuedTextIsACopyOfTheCallersBuffer) {
  const std::string original = platform::Sjis("あい");
  ASSERT_EQ(canvas.QueueText(0, 0, original.c_str(), kGreen), 1);
  ASSERT_EQ(canvas.Present(), 1);
  // The picture drawn from the untouched string is the reference for the second frame.
  const platform::Surface expected = desktop.WindowPixels(parent);

  char* buffer = new char[original.size() + 1];
  std::memcpy(buffer, original.c_str(), original.size() + 1);
  ASSERT_EQ(canvas.QueueText(0, 0, buffer, kGreen), 1);
  // Both texts are two characters of two bytes each, so the new one fits exactly. Overwriting and
  // then freeing the buffer before Present means a stored pointer could not give the same picture.
  std::memcpy(buffer, platform::Sjis("うえ"), original.size());
  delete[] buffer;
  ASSERT_EQ(canvas.Present(), 1);
  const platform::Surface drawn = desktop.WindowPixels(parent);
  for (int y = 0; y < kPlace.Height(); ++y) {
    for (int x = 0; x < kPlace.Width(); ++x) {
      ASSERT_EQ(drawn.PixelAt(kPlace.left + x, kPlace.top + y),
                expected.PixelAt(kPlace.left + x, kPlace.top + y))
          << x << "," << y;
    }
  }
  EXPECT_GT(CountInCanvas(kGreen), 0);
}

TEST_F(CanvasTest, ReleaseLeavesQueuedSpritesBitmapsToTheirOwners) {
  Sprite sprite = SolidSprite(4, 4, kRed);
  ASSERT_EQ(canvas.QueueSprite(sprite, 0), 1);
  // Counted after queueing, so the difference below is due to Release alone.
  const std::size_t live = platform::LiveBitmapCount();
  canvas.Release();
  EXPECT_NE(platform::BitmapSurface(sprite.colour), nullptr);
  EXPECT_EQ(platform::LiveBitmapCount(), live - 1);  // only the back buffer went
  // The queue forgets the sprite although its bitmap lives on.
  EXPECT_EQ(canvas.spriteQueue[0].colour, 0u);
}

TEST_F(CanvasTest, UnboundCanvasPresentsNothing) {
  // Create was not called, so there is no parent to draw on. Queueing still works, and the failed
  // Present clears the queue.
  Canvas unbound;
  ASSERT_EQ(unbound.QueueSprite(SolidSprite(4, 4, kRed), 0), 1);
  EXPECT_EQ(unbound.Present(), 0);
  EXPECT_EQ(unbound.spriteQueue[0].colour, 0u);
}

}  // namespace
}  // namespace ui_testing
