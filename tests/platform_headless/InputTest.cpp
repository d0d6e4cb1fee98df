// Mouse and key routing: capture, regions, z-order, disabled windows.
#include "HeadlessFixture.h"
#include "platform/window/Input.h"

namespace platform::testing {
namespace {

class InputTest : public HeadlessTest {
 protected:
  // The last mouse message of a kind that reached w, as a client point.
  std::optional<Point> LastAt(WindowHandle w, MessageKind kind) {
    // Stays empty when no such message came; otherwise later entries overwrite earlier ones. The
    // words are read as signed because a captured cursor can lie left of or above the window, as
    // with x = -20.
    std::optional<Point> at;
    for (const Logged& e : Log()) {
      if (e.window == w && e.kind == kind)
        at = Point{SignedLowWord(e.lParam), SignedHighWord(e.lParam)};
    }
    return at;
  }
};

TEST_F(InputTest, CaptureSendsTheMouseToItsHolderWhereverTheCursorIs) {
  WindowHandle a = TopLevel({0, 0, 100, 100});
  WindowHandle b = TopLevel({200, 0, 300, 100});
  // Returning kUnhandled lets the default procedure still see each message after the capture has
  // changed.
  React() = [&](WindowHandle w, MessageKind kind, std::uintptr_t, std::intptr_t) {
    if (w == a && kind == MessageKind::LeftButtonDown) SetCapture(a);
    if (w == a && kind == MessageKind::LeftButtonUp) ReleaseCapture();
    return kUnhandled;
  };
  desktop.PressMouse({10, 10});
  EXPECT_EQ(GetCapture(), a);
  EXPECT_TRUE(desktop.MouseCaptured());
  // Drops what the press logged, so the counts below cover just the two moves.
  Log().clear();

  // The first point lies over b and the second outside both windows, yet both must reach a.
  desktop.MoveMouse({250, 50});
  desktop.MoveMouse({-20, 5});
  EXPECT_EQ(Count(b, MessageKind::MouseMove), 0);
  auto moves = OfKind(MessageKind::MouseMove);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].window, a);
  EXPECT_EQ(moves[0].wParam, mouse::kLeftHeld);
  EXPECT_EQ(LastAt(a, MessageKind::MouseMove), (Point{-20, 5}));
  EXPECT_EQ(GetCursorPos(), (Point{-20, 5}));

  // Released over b, but a still holds the capture until its own handler for this message lets go.
  // With a at the origin, client and screen points agree.
  desktop.ReleaseMouse({250, 50});
  EXPECT_EQ(LastAt(a, MessageKind::LeftButtonUp), (Point{250, 50}));
  EXPECT_EQ(GetCapture(), 0u);
  EXPECT_FALSE(desktop.MouseCaptured());
  // With the capture gone the window under the cursor gets the move: b starts at x = 200, so 250
  // becomes 50.
  desktop.MoveMouse({250, 50});
  EXPECT_EQ(LastAt(b, MessageKind::MouseMove), (Point{50, 50}));
  EXPECT_EQ(OfKind(MessageKind::MouseMove).back().wParam, 0u);
}

TEST_F(InputTest, ADragFollowsTheCursorWhenSeveralMovesArriveAtOnce) {
  WindowHandle w = TopLevel({100, 100, 300, 300});
  Point grab;
  React() = [&](WindowHandle, MessageKind kind, std::uintptr_t, std::intptr_t lParam) {
    Point at{SignedLowWord(lParam), SignedHighWord(lParam)};
    if (kind == MessageKind::LeftButtonDown) {
      SetCapture(w);
      grab = at;
    }
    if (kind == MessageKind::MouseMove && GetCapture() == w) {
      // This works only if the client point is relative to where the window stands now. The first
      // move puts it at (140, 110); had the second, (190, 160), been measured from the old corner
      // (100, 100), it would convert to (230, 170) and the window would overshoot.
      Point screen = ClientToScreen(w, at);
      PlaceWindow(w, ZPlace::Keep, screen.x - grab.x, screen.y - grab.y, 0, 0, place::kNoSize);
    }
    return kUnhandled;
  };
  desktop.PressMouse({110, 120});
  // Three moves are injected before the loop runs, so the later ones are handled after the window
  // has already moved.
  desktop.InjectMouseMove({150, 130});
  desktop.InjectMouseMove({190, 160});
  desktop.InjectMouseMove({170, 200});
  desktop.RunUntilIdle();
  // The grab point is (10, 20), so the last cursor position (170, 200) puts the corner at (160,
  // 180); the size stays 200 x 200.
  EXPECT_EQ(GetWindowRect(w), (Rect{160, 180, 360, 380}));
  EXPECT_EQ(desktop.DesktopState(w)->rect, (Rect{160, 180, 360, 380}));
}

TEST_F(InputTest, APointInACutCornerGoesToWhatIsBelow) {
  WindowHandle below = TopLevel({50, 50, 400, 400});
  WindowHandle rounded = TopLevel({100, 100, 300, 300});
  SetWindowRegion(rounded, Region::RoundRect({0, 0, 201, 201}, 32, 32), true);
  // On the screen the button covers (120, 120) to (160, 160), and its cut corner ends before (130,
  // 130). So (122, 122) falls through to its parent, not to the window below.
  WindowHandle button = Child(rounded, {20, 20, 60, 60});
  Region shape = Region::FromRect({0, 0, 40, 40});
  shape.Subtract(Region::FromRect({0, 0, 10, 10}));
  SetWindowRegion(button, shape, true);

  struct Case {
    Point screen;
    WindowHandle expected;
  };
  for (Case c : {Case{{100, 100}, below},    // the rounded window's cut corner
                 Case{{112, 100}, rounded},  // row 0 is cut 12 pixels from the left
                 Case{{200, 200}, rounded}, Case{{122, 122}, rounded},  // the button's cut corner
                 Case{{135, 135}, button}, Case{{350, 350}, below}, Case{{600, 600}, 0}}) {
    EXPECT_EQ(WindowFromPoint(c.screen), c.expected) << c.screen.x << "," << c.screen.y;
  }
  // Delivery must agree with the hit test and convert to the receiver's client area: 135 - 120 =
  // 15 here, and 100 - 50 = 50 for the next click.
  desktop.Click({135, 135});
  EXPECT_EQ(LastAt(button, MessageKind::LeftButtonDown), (Point{15, 15}));
  desktop.Click({100, 100});
  EXPECT_EQ(LastAt(below, MessageKind::LeftButtonDown), (Point{50, 50}));
}

TEST_F(InputTest, DisabledAndHiddenWindows) {
  WindowHandle below = TopLevel({0, 0, 400, 400});
  WindowHandle top = TopLevel({100, 100, 200, 200});
  WindowHandle child = Child(top, {0, 0, 50, 50});

  EnableWindow(child, false);
  EXPECT_EQ(WindowFromPoint({110, 110}), top) << "a disabled child lets its parent have it";
  // Unlike the disabled child, this yields no window at all, even though the enabled one below
  // covers the same point.
  EnableWindow(top, false);
  EXPECT_EQ(WindowFromPoint({150, 150}), 0u) << "a disabled top-level window swallows it";
  // Messages left from creating and disabling the windows are drained first, so whatever is logged
  // afterwards comes from the mouse.
  desktop.RunUntilIdle();
  Log().clear();
  desktop.Click({150, 150});
  desktop.MoveMouse({150, 150});
  // A message to any window fails the test, the one below included.
  for (const Logged& e : Log()) ADD_FAILURE() << "window " << e.window << " got " << int(e.kind);

  ShowWindow(top, ShowCommand::Hide);
  EXPECT_EQ(WindowFromPoint({150, 150}), below);
}

TEST_F(InputTest, TopMostWindowsStayAboveOrdinaryOnes) {
  WindowHandle pinned = TopLevel({0, 0, 100, 100});
  PlaceWindow(pinned, ZPlace::TopMost, 0, 0, 0, 0, place::kNoMove | place::kNoSize);
  // Created later and overlapping the pinned window from (50, 50) to (100, 100); the probe at (60,
  // 60) lies in both.
  WindowHandle later = TopLevel({50, 50, 150, 150});
  EXPECT_EQ(WindowFromPoint({60, 60}), pinned);
  EXPECT_TRUE(desktop.DesktopState(pinned)->topMost);
  SetActiveWindow(later);
  EXPECT_EQ(WindowFromPoint({60, 60}), pinned) << "activation does not lift above the band";
  PlaceWindow(pinned, ZPlace::NotTopMost, 0, 0, 0, 0, place::kNoMove | place::kNoSize);
  EXPECT_EQ(WindowFromPoint({60, 60}), pinned) << "unpinned it stays at the top of the rest";
  // The same activation that changed nothing before now lifts the window, since both are in the
  // ordinary band.
  SetActiveWindow(later);
  EXPECT_EQ(WindowFromPoint({60, 60}), later);
}

TEST_F(InputTest, DoubleClicksOnlyForClassesThatAskForThem) {
  auto plain = [](WindowHandle w, MessageKind kind, std::uintptr_t wParam, std::intptr_t lParam) {
    return LoggingProc(w, kind, wParam, lParam);
  };
  // Style 0 leaves out double clicks, while the shared logging procedure keeps both classes in one
  // log.
  RegisterWindowClass("PlainWnd", 0, plain);
  WindowHandle withDouble = TopLevel({0, 0, 100, 100});
  WindowHandle without =
      CreateWindow("PlainWnd", "", style::kPopup | style::kVisible, 200, 0, 100, 100, 0, nullptr);
  desktop.Click({10, 10});
  // One pixel away from the first click still counts as the same place.
  desktop.Click({11, 10});
  desktop.Click({210, 10});
  desktop.Click({210, 10});
  // The double-click message replaces the second press rather than following it, so just one plain
  // press is counted.
  EXPECT_EQ(Count(withDouble, MessageKind::LeftButtonDown), 1);
  EXPECT_EQ(Count(withDouble, MessageKind::LeftButtonDoubleClick), 1);
  EXPECT_EQ(Count(without, MessageKind::LeftButtonDown), 2);
  EXPECT_EQ(Count(without, MessageKind::LeftButtonDoubleClick), 0);

  desktop.AdvanceTime(600);  // too slow for a double click
  desktop.Click({10, 10});
  EXPECT_EQ(Count(withDouble, MessageKind::LeftButtonDown), 2);
}

TEST_F(InputTest, KeysGoToTheActiveWindowAndAClickActivates) {
  WindowHandle a = TopLevel({0, 0, 100, 100});
  WindowHandle b = TopLevel({200, 0, 300, 100});
  // The window created last is the active one.
  EXPECT_EQ(GetActiveWindow(), b);
  desktop.PressKey(key::kSpace);
  EXPECT_EQ(Count(b, MessageKind::KeyDown), 1);
  EXPECT_EQ(OfKind(MessageKind::KeyDown)[0].wParam, 32u);

  Log().clear();
  desktop.Click({10, 10});
  EXPECT_EQ(GetActiveWindow(), a);
  auto activations = OfKind(MessageKind::Activate);
  // Stops here unless there are exactly two entries, as both are indexed below. The old window is
  // told it lost activation before the new one is told it gained it.
  ASSERT_EQ(activations.size(), 2u);
  EXPECT_EQ(activations[0].window, b);
  EXPECT_EQ(activations[0].wParam, 0u);
  EXPECT_EQ(activations[1].window, a);
  EXPECT_EQ(activations[1].wParam, 1u);
  desktop.PressKey('A');
  EXPECT_EQ(Count(a, MessageKind::KeyDown), 1);

  // Deactivates a without activating another window, so the key has no receiver and the count
  // stays at 1.
  DeliverActivation(a, false);
  desktop.PressKey('A');
  EXPECT_EQ(Count(a, MessageKind::KeyDown), 1) << "no active window, no keys";
}

}  // namespace
}  // namespace platform::testing
