/*
 * Checks a CaptionStrip, a child window that draws a vertical gradient with a still, wobbling or
 * scrolling text on it. Make brings a strip up to its first paint; the tests then call Redraw,
 * advance the desktop's clock or send input, and compare fields, parent pixels or the parent's
 * message log. Text is found by its colour, which the gradient cannot produce. The strips of a
 * test share the ui record, whose marqueeStart is the point scrolling texts jump back to.
 */
#include <algorithm>
#include <set>
#include <string>

#include "UiFixture.h"
#include "platform/window/MessageLoop.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Timers.h"
#include "ui/CaptionStrip.h"
#include "ui/UiRecords.h"

namespace ui_testing {
namespace {

// Only blue is set, and a gradient row raises all channels by the same amount, so red and green
// stay equal and pure red cannot occur.
constexpr Colour kDefaultBase = 0x660000;
constexpr Colour kText = 0x0000FF;  // pure red: in no gradient row
constexpr Colour kShadow = 0x555555;
constexpr Rect kMainRect{5, 16, 195, 36};
// In strip coordinates and narrower than the strip's 190 pixels. Texts in it are centred on column
// 69.
constexpr Rect kMainTextArea{0, 0, 138, 20};
constexpr Rect kPlainRect{5, 40, 195, 60};

class CaptionStripTest : public UiTest {
 protected:
  void Make(CaptionStrip& strip, Rect rect, const std::string& text, TextMotion motion,
            const Rect* textArea = nullptr, int timerId = CaptionStrip::kNoTimer) {
    // 500 is the number the strip later sends to its parent with mouse moves. A null textArea
    // centres the text in the whole strip.
    strip.Setup(rect, text.c_str(), 500, motion, textArea);
    strip.SetColours(kDefaultBase, kText, kShadow);
    // The last argument is the timer's period in milliseconds.
    strip.Create(parent, "TestCapWnd", timerId, 100);
    // Lets the first paint happen. It already moves a scrolling text by one step, which the
    // expected positions below include.
    desktop.RunUntilIdle();
  }

  Colour At(const CaptionStrip& strip, int x, int y) {
    return ParentPixel(strip.x + x, strip.y + y);
  }
  // Columns [from, to) of the strip holding text ink.
  std::set<int> InkColumns(const CaptionStrip& strip, int from, int to) {
    std::set<int> columns;
    // One picture serves the whole scan, so all columns come from the same frame.
    const platform::Surface picture = desktop.WindowPixels(parent);
    for (int x = from; x < to; ++x) {
      for (int y = 0; y < strip.height; ++y) {
        if (picture.PixelAt(strip.x + x, strip.y + y) == kText) columns.insert(x);
      }
    }
    return columns;
  }
  // The top row of text ink in the cell at x, -1 for none.
  int InkTop(const CaptionStrip& strip, int cellX) {
    const platform::Surface picture = desktop.WindowPixels(parent);
    for (int y = 0; y < strip.height; ++y) {
      for (int x = cellX; x < cellX + CaptionStrip::kCellWidth; ++x) {
        // Rows are scanned from the top, so the first hit is the highest ink in the cell.
        if (picture.PixelAt(strip.x + x, strip.y + y) == kText) return y;
      }
    }
    return -1;
  }
  // The expected colour, worked out apart from the strip: the bottom row is the base, each row
  // above it is 8 lighter in every channel, and 255 is the limit. For base 0x660000 and height 20,
  // row 0 adds 8 * 19 = 152 and gives 152, 152, 254.
  Colour GradientRow(int base, int row, int height) {
    auto lighten = [&](int channel) { return std::min(channel + 8 * (height - 1 - row), 255); };
    return platform::MakeColour(lighten(platform::RedOf(base)), lighten(platform::GreenOf(base)),
                                lighten(platform::BlueOf(base)));
  }

  std::string Repeat(const char* utf8, int times) {
    std::string out;
    // The square used below takes two bytes in Shift-JIS, which is one cell.
    for (int i = 0; i < times; ++i) out += platform::Sjis(utf8);
    return out;
  }
};

TEST_F(CaptionStripTest, GradientLightensUpwardFromTheBaseAndTurnsGreyWhenInactive) {
  CaptionStrip strip;
  Make(strip, kPlainRect, "", TextMotion::Still);
  struct Case {
    std::uintptr_t activation;
    int row;
    Colour expected;
  };
  // Row 10 adds 8 * 9 = 72, so blue is 102 + 72 = 174. The inactive base is 85 in each channel,
  // which makes 85 + 152 = 237 at the top.
  const Case cases[] = {
      {1, 0, platform::MakeColour(152, 152, 254)},
      {1, 19, kDefaultBase},
      {1, 10, platform::MakeColour(72, 72, 174)},
      {0, 0, platform::MakeColour(237, 237, 237)},
      {0, 19, 0x555555},
      {0x10000, 19, 0x555555},  // only the low 16 bits count
  };
  for (const Case& c : cases) {
    strip.SetActive(c.activation);
    // The text is empty, so every column must show the bare gradient.
    for (int x = 0; x < strip.width; ++x) {
      ASSERT_EQ(At(strip, x, c.row), c.expected) << c.activation << " row " << c.row << " x " << x;
    }
  }
  // Ties the helper to the same figures, since later tests take their expected colours from it.
  EXPECT_EQ(GradientRow(kDefaultBase, 0, 20), platform::MakeColour(152, 152, 254));
}

TEST_F(CaptionStripTest, InactiveStripDrawsWhiteTextWhateverItsColours) {
  CaptionStrip strip;
  Make(strip, kPlainRect, platform::Sjis("■"), TextMotion::Still);
  strip.SetActive(0);
  EXPECT_TRUE(InkColumns(strip, 0, strip.width).empty());
  // The lightest inactive row is 237 in each channel, so white can only come from the text.
  int white = 0;
  for (int x = 0; x < strip.width; ++x) {
    for (int y = 0; y < strip.height; ++y) white += At(strip, x, y) == 0xFFFFFF;
  }
  EXPECT_GT(white, 0);
}

TEST_F(CaptionStripTest, JitterPutsEachCellBetweenRowsZeroAndFour) {
  const std::string text = Repeat("■", 8);
  CaptionStrip steady;
  Make(steady, kPlainRect, text, TextMotion::Still);
  // Treats row 2, the middle of the range from 0 to 4, as the top of a still cell. What remains is
  // the glyph's own blank space, which is taken off each measurement below.
  const int glyphTop = InkTop(steady, steady.mainX) - 2;  // ink below the cell's top
  ASSERT_GE(glyphTop, 0);
  // The second strip goes to the same place, so the first window has to be out of the way.
  platform::DestroyWindow(steady.window);

  CaptionStrip wobbling;
  Make(wobbling, kPlainRect, text, TextMotion::Wobbling);
  std::set<int> seen;
  // 40 redraws of 8 cells give 320 samples, plenty for all five offsets to turn up.
  for (int redraw = 0; redraw < 40; ++redraw) {
    ASSERT_EQ(wobbling.Redraw(), 1);
    for (int k = 0; k < 8; ++k) {
      // Cells are 12 pixels apart, so cell k is measured on its own.
      const int y = InkTop(wobbling, wobbling.mainX + 12 * k) - glyphTop;
      ASSERT_GE(y, 0);
      ASSERT_LE(y, 4);
      seen.insert(y);
    }
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(CaptionStripTest, MarqueeMovesThreePixelsARedrawAndJumpsBackAfterItsLoop) {
  CaptionStrip strip;
  Make(strip, kPlainRect, "ABCDEFGH", TextMotion::Scrolling, nullptr, 110);
  // 8 bytes, 48 pixels, centred in 190; gap 190 - 48, so one loop is 190 pixels.
  const int start = 95 - 24;
  EXPECT_EQ(ui->marqueeStart, start);
  EXPECT_EQ(strip.mainGap, 142);
  EXPECT_EQ(strip.mainX, start - 3);  // the first paint already moved it

  desktop.AdvanceTime(1000);  // ten timer redraws
  // Eleven steps of 3 pixels: the first paint and the ten timer redraws.
  EXPECT_EQ(strip.mainX, start - 33);
  for (int redraw = 12; redraw <= 63; ++redraw) strip.Redraw();
  // 63 steps make 189 pixels, one short of the loop. The next step would pass 190, so the text
  // returns to its start.
  EXPECT_EQ(strip.mainX, start - 189);
  strip.Redraw();
  EXPECT_EQ(strip.mainX, start);

  // With the first copy out of sight, the second follows at the loop's width.
  for (int redraw = 0; redraw < 40; ++redraw) strip.Redraw();
  // The first copy now runs from -49 to -2, left of the strip. The other copy is due at -49 + 190
  // = 141.
  ASSERT_EQ(strip.mainX, start - 120);
  const std::set<int> ink = InkColumns(strip, 0, strip.width);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(*ink.begin(), start - 120 + 190);
}

TEST_F(CaptionStripTest, EveryScrollingTextJumpsBackToTheFirstDrawnTextsStart) {
  CaptionStrip first;
  Make(first, kPlainRect, "ABCDEFGH", TextMotion::Scrolling);
  CaptionStrip second;
  Make(second, Rect{5, 70, 105, 90}, "ABCD", TextMotion::Scrolling);  // own start 50 - 12 = 38
  EXPECT_EQ(ui->marqueeStart, 71);
  int jumpedTo = 0;
  // 40 redraws cover 120 pixels, more than the strip's width of 100. The loop ends at the first
  // move to the right, which is the jump.
  for (int redraw = 0; redraw < 40 && jumpedTo == 0; ++redraw) {
    const int before = second.mainX;
    second.Redraw();
    if (second.mainX > before) jumpedTo = second.mainX;
  }
  // The second text lands on 71, the start recorded for the first, and not on its own 38.
  EXPECT_EQ(jumpedTo, 71);
}

// A new game's greeting paints its still caption before the main strip: the
// clock line must still restart where it began, so its loop stays seamless.
TEST_F(CaptionStripTest, AStillCaptionPaintedFirstLeavesTheRestartPointToTheScrollingText) {
  CaptionStrip greeting;
  Make(greeting, Rect{3, 3, 221, 19}, "Orvalen ABCDEFGH",
       TextMotion::Wobbling);  // starts at 109 - 48 = 61
  CaptionStrip clock;
  Make(clock, kMainRect, "ABCDEFGHIJ", TextMotion::WobblingAndScrolling,
       &kMainTextArea);  // starts at 69 - 30 = 39
  // The greeting was painted first and starts at 61. Only a scrolling text may record the restart
  // point, so the clock's 39 has to be here.
  EXPECT_EQ(ui->marqueeStart, 39);
  // Six pixels a byte plus the gap: the distance between the two copies of the text.
  const int loopWidth = clock.mainLength * 6 + clock.mainGap;
  int wraps = 0;
  // Enough steps of 3 pixels for two full loops and a little more, so the seam is crossed twice.
  for (int redraw = 0; redraw < 2 * loopWidth / 3 + 2; ++redraw) {
    const int before = clock.mainX;
    clock.Redraw();
    // At the wrap the second copy, at before + loopWidth, hands over to the
    // first: the text as seen moves the same 3 pixels as on any redraw.
    const int seenStep =
        clock.mainX > before ? before + loopWidth - clock.mainX : before - clock.mainX;
    EXPECT_EQ(seenStep, 3) << redraw;
    wraps += clock.mainX > before;
  }
  EXPECT_EQ(wraps, 2);
  EXPECT_EQ(greeting.mainX, 61);  // a still text never moves
}

TEST_F(CaptionStripTest, MainStripShowsNothingButGradientRightOfColumn138) {
  CaptionStrip strip;
  // 20 cells are 240 pixels, wider than the 138-pixel text area, so the text has to be cut off at
  // the edge.
  Make(strip, kMainRect, Repeat("■", 20), TextMotion::WobblingAndScrolling, &kMainTextArea);
  // The limit is exclusive: column 138 may still hold ink, column 139 may not.
  EXPECT_EQ(strip.clipRight, 139);
  // Without this check the test would also pass if the text never came near the edge.
  bool inkReachedTheEdge = false;
  for (int redraw = 0; redraw < 120; ++redraw) {
    strip.Redraw();
    const platform::Surface picture = desktop.WindowPixels(parent);
    for (int y = 0; y < strip.height; ++y) {
      for (int x = 139; x < strip.width; ++x) {
        ASSERT_EQ(picture.PixelAt(strip.x + x, strip.y + y), GradientRow(kDefaultBase, y, 20))
            << x << "," << y;
      }
    }
    inkReachedTheEdge |= !InkColumns(strip, 130, 139).empty();
  }
  EXPECT_TRUE(inkReachedTheEdge);
}

// A redraw puts the gradient back only where the last text was; a text that
// wobbled and scrolled for a while must leave no ink behind it.
TEST_F(CaptionStripTest, EarlierTextLeavesNothingBehind) {
  CaptionStrip strip;
  Make(strip, kMainRect, Repeat("■", 12), TextMotion::WobblingAndScrolling, &kMainTextArea);
  for (int redraw = 0; redraw < 30; ++redraw) strip.Redraw();
  ASSERT_EQ(strip.ShowHint("AB", TextMotion::Still), 1);  // one cell, centred at x 63
  strip.Redraw();
  const platform::Surface picture = desktop.WindowPixels(parent);
  int stray = 0;
  for (int y = 0; y < strip.height; ++y) {
    for (int x = 0; x < strip.width; ++x) {
      // Skips columns 63 to 75, the hint's cell and one column more. Everywhere else the strip
      // must match the bare gradient exactly.
      const bool inHintCell = x >= 63 && x < 63 + CaptionStrip::kCellWidth + 1;
      if (inHintCell) continue;
      stray += picture.PixelAt(strip.x + x, strip.y + y) != GradientRow(kDefaultBase, y, 20);
    }
  }
  EXPECT_EQ(stray, 0);
}

TEST_F(CaptionStripTest, HintIsCentredInPlaceOfTheMainTextWhichThenResumes) {
  CaptionStrip strip;
  Make(strip, kMainRect, "ABCDEFGH", TextMotion::Scrolling, &kMainTextArea);
  strip.Redraw();
  const int stoppedAt = strip.mainX;

  ASSERT_EQ(strip.ShowHint(Repeat("■", 2).c_str(), TextMotion::Still), 1);
  // Two cells are 24 pixels, so the hint starts at 69 - 12 = 57 and its ink ends before column 81.
  EXPECT_EQ(strip.hintX, 138 / 2 - 24 / 2);
  for (int redraw = 0; redraw < 5; ++redraw) strip.Redraw();
  const std::set<int> ink = InkColumns(strip, 0, strip.width);
  ASSERT_FALSE(ink.empty());
  EXPECT_GE(*ink.begin(), 57);
  EXPECT_LT(*ink.rbegin(), 57 + 24);
  EXPECT_EQ(strip.hintX, 57);  // not scrolling
  // The main text does not move on unseen while the hint is up.
  EXPECT_EQ(strip.mainX, stoppedAt);

  // The result tells whether there was a hint to clear, so the second call gives 0.
  EXPECT_EQ(strip.ClearHint(), 1);
  EXPECT_EQ(strip.ClearHint(), 0);
  strip.Redraw();
  // The main text goes on one step from where it stopped, without a jump or a new start.
  EXPECT_EQ(strip.mainX, stoppedAt - 3);
  EXPECT_EQ(strip.ShowHint(nullptr, TextMotion::Wobbling), 0);
}

TEST_F(CaptionStripTest, OddLastByteIsNotDrawnAndNewTextKeepsItsPlace) {
  CaptionStrip strip;
  Make(strip, kPlainRect, "AB", TextMotion::Still);
  const int x = strip.mainX;
  const platform::Surface even = desktop.WindowPixels(parent);
  ASSERT_FALSE(InkColumns(strip, 0, strip.width).empty());
  // Text is drawn in cells of two bytes, and the C has no partner. Setting a text does not centre
  // it again, so the picture must stay the same to the pixel.
  strip.SetText("ABC");
  strip.Redraw();
  EXPECT_EQ(strip.mainX, x);
  const platform::Surface odd = desktop.WindowPixels(parent);
  for (int px = 0; px < strip.width; ++px) {
    for (int py = 0; py < strip.height; ++py) {
      ASSERT_EQ(odd.PixelAt(strip.x + px, strip.y + py), even.PixelAt(strip.x + px, strip.y + py));
    }
  }
}

TEST_F(CaptionStripTest, ForwardsMouseAndCommandsToItsParentInParentCoordinates) {
  CaptionStrip strip;
  Make(strip, kMainRect, "AB", TextMotion::WobblingAndScrolling, &kMainTextArea);
  // Point (20, 7) on the strip is (25, 23) in the parent, as the strip lies at (5, 16).
  const Point onStrip = OnScreen(Point{kMainRect.left + 20, kMainRect.top + 7});
  desktop.MoveMouse(onStrip);
  desktop.PressMouse(onStrip);
  desktop.MoveMouse(Point{onStrip.x + 1, onStrip.y}, 0);
  desktop.ReleaseMouse(onStrip);
  platform::SendMessage(strip.window, MessageKind::Command, 401, 1);
  platform::SendMessage(strip.window, MessageKind::MouseMove, 0, platform::PackPoint(-1, -20));

  const std::vector<Received>& log = ParentLog();
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[0].kind, MessageKind::MouseMove);
  // With no button held, a move carries the 500 that Make gave to Setup.
  EXPECT_EQ(log[0].wParam, 500u);
  EXPECT_EQ(log[0].lParam, platform::PackPoint(25, 23));
  EXPECT_EQ(log[1].kind, MessageKind::LeftButtonDown);
  EXPECT_EQ(log[1].wParam, 0u);
  EXPECT_EQ(log[1].lParam, platform::PackPoint(25, 23));
  EXPECT_EQ(log[2].kind, MessageKind::MouseMove);
  EXPECT_EQ(log[2].wParam, platform::mouse::kLeftHeld);  // held keys pass through
  EXPECT_EQ(log[2].lParam, platform::PackPoint(26, 23));
  EXPECT_EQ(log[3].kind, MessageKind::LeftButtonUp);
  // Unlike the press, the release arrives without a position.
  EXPECT_EQ(log[3].lParam, 0);
  EXPECT_EQ(log[4].kind, MessageKind::Command);
  EXPECT_EQ(log[4].wParam, 401u);
  EXPECT_EQ(log[4].lParam, 1);
  // Each half wraps in 16 bits: -1 + 5 and -20 + 16.
  EXPECT_EQ(log[5].lParam, platform::PackPoint(4, -4));
}

TEST_F(CaptionStripTest, WindowOutlivingItsStripGetsDefaultProcessing) {
  auto* doomed = new CaptionStrip;
  Make(*doomed, kMainRect, "AB", TextMotion::WobblingAndScrolling, &kMainTextArea, 110);
  const WindowHandle window = doomed->window;
  // Only the object goes; its window stays and still receives messages. They must no longer reach
  // the strip or be passed on to the parent.
  delete doomed;
  desktop.MoveMouse(OnScreen(Point{kMainRect.left + 20, kMainRect.top + 7}));
  // Three periods of the deleted strip's timer, in which nothing may arrive.
  desktop.AdvanceTime(300);
  EXPECT_TRUE(ParentLog().empty());
  EXPECT_EQ(platform::DestroyWindow(window), 1);
  // The table that leads from windows to strips must not keep an entry for the dead window.
  EXPECT_EQ(ui->captionWindows.Find(window), nullptr);
}

TEST_F(CaptionStripTest, TimerRunsOnlyForAWobblingOrScrollingTextAndStopsAtRelease) {
  CaptionStrip still;
  EXPECT_EQ(still.SetActive(1), 1);
  // Before Create the call reports success but changes nothing.
  EXPECT_EQ(still.active, 0);  // no window yet
  Make(still, kPlainRect, "AB", TextMotion::Still, nullptr, 111);
  // Timer number 111 was offered, but a still text needs no redraws, so it is not taken up. -1 on
  // the next line means that no timer runs at all.
  EXPECT_EQ(still.timerId, CaptionStrip::kNoTimer);
  EXPECT_EQ(platform::NextTimerDueMs(), -1);

  CaptionStrip moving;
  Make(moving, kMainRect, "AB", TextMotion::Wobbling, nullptr, 110);
  EXPECT_EQ(moving.timerId, 110);
  EXPECT_NE(platform::NextTimerDueMs(), -1);
  EXPECT_EQ(moving.Release(), 1);
  EXPECT_EQ(moving.timerId, CaptionStrip::kNoTimer);
  // The first strip has no timer, so -1 shows that Release stopped this one.
  EXPECT_EQ(platform::NextTimerDueMs(), -1);
  EXPECT_EQ(moving.ready, 0);
  // A released strip refuses to draw instead of using its former window.
  EXPECT_EQ(moving.Redraw(), 0);
}

}  // namespace
}  // namespace ui_testing
