// Dragging a window the way the main window does it: capture on the press,
// move the window with every mouse move, release on the button's release. The
// pointer leaves the window's old place and the window follows it. At every
// scale the core sees the same drag in game pixels.
#include "DesktopFixture.h"
#include "platform/window/Input.h"
#include "platform/window/Painting.h"

namespace platform::testing {
namespace {

constexpr std::uint32_t kGreen = 0x00A000;
constexpr Rect kStart{20, 20, 80, 60};  // game pixels, on the screen at scale 3 too
constexpr Point kGrip{25, 25};
constexpr Point kStep{70, 50};  // each lands outside the window where it stands
constexpr int kSteps = 3;

Point dragOffset;
int releases = 0;

std::intptr_t DraggingProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                           std::intptr_t lParam) {
  Point local{SignedLowWord(lParam), SignedHighWord(lParam)};
  switch (kind) {
    case MessageKind::Paint: {
      DrawingContext dc = BeginPaint(window);
      dc.FillRect(GetClientRect(window), MakeColour(0, 160, 0));
      EndPaint(window);
      return 0;
    }
    case MessageKind::LeftButtonDown:
      SetCapture(window);
      dragOffset = local;
      return 0;
    case MessageKind::MouseMove:
      if (GetCapture() == window) {
        Point screen = ClientToScreen(window, local);
        PlaceWindow(window, ZPlace::Keep, screen.x - dragOffset.x, screen.y - dragOffset.y, 0, 0,
                    place::kNoSize);
      }
      return 0;
    case MessageKind::LeftButtonUp:
      if (GetCapture() == window) ReleaseCapture();
      ++releases;
      return 0;
    default:
      return DefaultWindowProc(window, kind, wParam, lParam);
  }
}

Point Centre(Rect r) { return Point{r.left + r.Width() / 2, r.top + r.Height() / 2}; }

class DragTest : public ScaledDesktopTest {
 protected:
  void ShowDraggableWindow(WindowHandle& window) {
    releases = 0;
    ASSERT_EQ(RegisterWindowClass("DragTestWnd", 0, DraggingProc), 1);
    window = CreateWindow("DragTestWnd", "drag", 0, kStart.left, kStart.top, kStart.Width(),
                          kStart.Height(), 0, nullptr);
    ShowWindow(window, ShowCommand::Show);
    UpdateWindow(window);
    ASSERT_TRUE(RunUntil([&] { return GamePixelShows(Centre(kStart), kGreen); }));
  }
};
INSTANTIATE_TEST_SUITE_P(Scales, DragTest, ::testing::ValuesIn(kScales), ScaleName);

TEST_P(DragTest, ADragThatLeavesTheWindowKeepsMovingItAndEndsOnRelease) {
  WindowHandle window = 0;
  ASSERT_NO_FATAL_FAILURE(ShowDraggableWindow(window));

  display_.MoveTo(OnScreen(kGrip));
  display_.PressLeft(true);
  ASSERT_TRUE(RunUntil([&] { return GetCapture() == window; }));
  // Only a held mouse gets these moves.
  for (int step = 1; step <= kSteps; ++step) {
    display_.MoveTo(OnScreen(Point{kGrip.x + step * kStep.x, kGrip.y + step * kStep.y}));
    RunUntil([] { return false; }, 50);
  }
  Rect expected{kStart.left + kSteps * kStep.x, kStart.top + kSteps * kStep.y,
                kStart.right + kSteps * kStep.x, kStart.bottom + kSteps * kStep.y};
  EXPECT_TRUE(RunUntil([&] { return GetWindowRect(window) == expected; }))
      << "window at " << GetWindowRect(window).left << "," << GetWindowRect(window).top;
  display_.PressLeft(false);
  EXPECT_TRUE(RunUntil([&] { return releases == 1 && GetCapture() == 0; }));

  EXPECT_TRUE(RunUntil([&] { return GamePixelShows(Centre(expected), kGreen); }))
      << "the window's picture did not follow it";
  EXPECT_TRUE(GamePixelShows(Centre(kStart), 0xFFFFFF));

  // Back the same way in relative moves (a mouse, not a tablet): the
  // grabbed point stays under the pointer all the same.
  display_.PressLeft(true);
  ASSERT_TRUE(RunUntil([&] { return GetCapture() == window; }));
  for (int step = 1; step <= kSteps; ++step) {
    display_.MoveBy(Point{-kStep.x * scale_, -kStep.y * scale_});
    RunUntil([] { return false; }, 50);
  }
  EXPECT_TRUE(RunUntil([&] { return GetWindowRect(window) == kStart; }))
      << "window at " << GetWindowRect(window).left << "," << GetWindowRect(window).top;
  display_.PressLeft(false);
  EXPECT_TRUE(RunUntil([&] { return releases == 2 && GetCapture() == 0; }));
}

// The grabbed screen pixel stays under the pointer's, also at a zoom where
// the pointer moves by less than a game pixel; the place the desktop tells
// (a save's) is that screen pixel.
TEST_P(DragTest, TheGrabbedScreenPixelStaysUnderThePointer) {
  WindowHandle window = 0;
  ASSERT_NO_FATAL_FAILURE(ShowDraggableWindow(window));
  const Point grip = OnScreen(kGrip, Point{scale_ - 1, 0});
  display_.MoveTo(grip);
  display_.PressLeft(true);
  ASSERT_TRUE(RunUntil([&] { return GetCapture() == window; }));
  const Point start = OnScreen(Point{kStart.left, kStart.top});
  for (Point by : {Point{7, 5}, Point{8, 5}, Point{31, 1}, Point{-3, 12}, Point{40, 41}}) {
    display_.MoveTo(Point{grip.x + by.x, grip.y + by.y});
    const Point expected{start.x + by.x, start.y + by.y};
    Point shown;
    EXPECT_TRUE(RunUntil([&] {
      return display_.FindWindow("drag", &shown) && shown == expected;
    })) << "moved by " << by.x << "," << by.y << ": at " << shown.x << "," << shown.y;
    EXPECT_EQ(GetWindowDesktopOrigin(window), expected);
  }
  display_.PressLeft(false);
  EXPECT_TRUE(RunUntil([&] { return releases == 1 && GetCapture() == 0; }));
}

// A quick flick: the press, the moves and the release reach the program
// together, the release far outside the window's old place. The release must
// still end the drag, so a move afterwards leaves the window where it is.
TEST_P(DragTest, ADragArrivingAllAtOnceEndsOnItsRelease) {
  WindowHandle window = 0;
  ASSERT_NO_FATAL_FAILURE(ShowDraggableWindow(window));

  display_.MoveTo(OnScreen(kGrip));
  display_.PressLeft(true);
  for (int step = 1; step <= kSteps; ++step) {
    display_.MoveTo(OnScreen(Point{kGrip.x + step * kStep.x, kGrip.y + step * kStep.y}));
  }
  display_.PressLeft(false);
  const Rect expected{kStart.left + kSteps * kStep.x, kStart.top + kSteps * kStep.y,
                      kStart.right + kSteps * kStep.x, kStart.bottom + kSteps * kStep.y};
  EXPECT_TRUE(RunUntil([&] { return releases == 1 && GetCapture() == 0; }));
  EXPECT_TRUE(RunUntil([&] { return GetWindowRect(window) == expected; }))
      << "window at " << GetWindowRect(window).left << "," << GetWindowRect(window).top;

  display_.MoveTo(OnScreen(kGrip));
  RunUntil([] { return false; }, 200);
  EXPECT_EQ(GetWindowRect(window), expected) << "the drag went on after its release";
}

using ScreenTest = ScaledDesktopTest;
INSTANTIATE_TEST_SUITE_P(Scales, ScreenTest, ::testing::ValuesIn(kScales), ScaleName);

// The screen, its monitors and the cursor as the core sees them: whole game
// pixels.
TEST_P(ScreenTest, SizeAndCursorAreMeasuredInGamePixels) {
  EXPECT_EQ(backend_->ScreenWidth(), 1024 / scale_);
  EXPECT_EQ(backend_->ScreenHeight(), 768 / scale_);
  EXPECT_EQ(backend_->Monitors(), (std::vector<Rect>{Rect{0, 0, 1024 / scale_, 768 / scale_}}));
  // Monitors added beside the screen's own; the primary one comes first.
  // A game pixel that straddles a monitor's edge belongs to neither side.
  display_.AddMonitor("LEFT", Rect{0, 0, 512, 768}, false);
  display_.AddMonitor("RIGHT", Rect{512, 0, 1024, 768}, true);
  EXPECT_EQ(backend_->Monitors(),
            (std::vector<Rect>{Rect{(512 + scale_ - 1) / scale_, 0, 1024 / scale_, 768 / scale_},
                               Rect{0, 0, 512 / scale_, 768 / scale_},
                               Rect{0, 0, 1024 / scale_, 768 / scale_}}));
  for (Point within : {Point{0, 0}, Point{scale_ - 1, scale_ - 1}}) {
    display_.MoveTo(OnScreen(Point{101, 77}, within));
    EXPECT_TRUE(RunUntil([&] {
      return backend_->CursorPosition() == Point{101, 77};
    })) << "cursor at "
        << backend_->CursorPosition().x << "," << backend_->CursorPosition().y;
  }
}

}  // namespace
}  // namespace platform::testing
