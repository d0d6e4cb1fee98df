// Dragging a window the way the main window does it: capture on the press,
// move the window with every mouse move, release on the button's release. The
// pointer leaves the window's old place and the window follows it.
#include "DesktopFixture.h"
#include "platform/core/Input.h"
#include "platform/core/Painting.h"

namespace platform::testing {
namespace {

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

TEST_F(DesktopTest, ADragThatLeavesTheWindowKeepsMovingItAndEndsOnRelease) {
  releases = 0;
  ASSERT_EQ(RegisterWindowClass("DragTestWnd", 0, DraggingProc), 1);
  WindowHandle window = CreateWindow("DragTestWnd", "drag", 0, 100, 100, 80, 60, 0, nullptr);
  ShowWindow(window, ShowCommand::Show);
  UpdateWindow(window);
  ASSERT_TRUE(RunUntil([&] { return display_.ScreenPixel(Point{120, 110}) == 0x00A000; }));

  display_.MoveTo(Point{110, 105});
  display_.PressLeft(true);
  ASSERT_TRUE(RunUntil([&] { return GetCapture() == window; }));
  // Each step lands outside the window where it stands: only a held mouse
  // gets these moves.
  for (int step = 1; step <= 4; ++step) {
    display_.MoveTo(Point{110 + step * 100, 105 + step * 80});
    RunUntil([] { return false; }, 50);
  }
  Rect expected{500, 420, 580, 480};
  EXPECT_TRUE(RunUntil([&] { return GetWindowRect(window) == expected; }))
      << "window at " << GetWindowRect(window).left << "," << GetWindowRect(window).top;
  display_.PressLeft(false);
  EXPECT_TRUE(RunUntil([&] { return releases == 1 && GetCapture() == 0; }));

  EXPECT_TRUE(RunUntil([&] {
    return display_.ScreenPixel(Point{540, 450}) == 0x00A000;
  })) << "the window's picture did not follow it";
  EXPECT_EQ(display_.ScreenPixel(Point{120, 110}), 0xFFFFFFu);
}

}  // namespace
}  // namespace platform::testing
