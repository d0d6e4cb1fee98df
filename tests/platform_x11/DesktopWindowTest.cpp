// A shaped top-level window with a child on a real X server: what the screen
// shows, and where a click lands, at each display scale.
#include <xcb/shape.h>

#include <cstdlib>
#include <map>
#include <vector>

#include "DesktopFixture.h"
#include "platform/window/Painting.h"
#include "platform/graphics/Region.h"
#include "platform/system/SessionEnd.h"
#include "platform/graphics/Surface.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace platform::testing {
namespace {

constexpr std::uint32_t kDesktopWhite = 0xFFFFFF;
constexpr Colour kParentColour = MakeColour(0x20, 0x40, 0xC0);
constexpr Colour kChildColour = MakeColour(0xE0, 0x30, 0x10);
constexpr Point kWindowAt{20, 16};          // on the screen at scale 3 too
constexpr Rect kChildRect{50, 60, 90, 90};  // in the parent's client area

struct Press {
  WindowHandle window;
  Point local;
};

std::map<WindowHandle, Colour>& Colours() {
  static std::map<WindowHandle, Colour> colours;
  return colours;
}

std::vector<Press>& Presses() {
  static std::vector<Press> presses;
  return presses;
}

std::vector<std::uintptr_t>& Keys() {
  static std::vector<std::uintptr_t> keys;
  return keys;
}

std::intptr_t PaintingProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                           std::intptr_t lParam) {
  if (kind == MessageKind::Paint) {
    DrawingContext dc = BeginPaint(window);
    dc.FillRect(GetClientRect(window), Colours()[window]);
    EndPaint(window);
    return 0;
  }
  if (kind == MessageKind::KeyDown) Keys().push_back(wParam);
  if (kind == MessageKind::LeftButtonDown) {
    Presses().push_back(Press{window, Point{SignedLowWord(lParam), SignedHighWord(lParam)}});
  }
  return DefaultWindowProc(window, kind, wParam, lParam);
}

class ShapedWindowTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    Colours().clear();
    Presses().clear();
    Keys().clear();
    ASSERT_EQ(RegisterWindowClass("ShapedTestWnd", 0, PaintingProc), 1);
    parent_ =
        CreateWindow("ShapedTestWnd", "shaped", 0, kWindowAt.x, kWindowAt.y, 200, 200, 0, nullptr);
    child_ =
        CreateWindow("ShapedTestWnd", "child", style::kChild | style::kVisible, kChildRect.left,
                     kChildRect.top, kChildRect.Width(), kChildRect.Height(), parent_, nullptr);
    ASSERT_NE(parent_, 0u);
    ASSERT_NE(child_, 0u);
    Colours()[parent_] = kParentColour;
    Colours()[child_] = kChildColour;
    SetWindowRegion(parent_, Region::RoundRect(Rect{0, 0, 201, 201}, 32, 32), false);
    ShowWindow(parent_, ShowCommand::Show);
    UpdateWindow(parent_);
    ASSERT_TRUE(RunUntil([&] {
      return display_.ScreenPixel(OnScreen(InWindow(Point{100, 100}))) ==
             ScreenColour(kParentColour);
    })) << "the window never showed its picture";
  }

  static Point InWindow(Point local) { return Point{kWindowAt.x + local.x, kWindowAt.y + local.y}; }

  WindowHandle parent_ = 0;
  WindowHandle child_ = 0;
};

class ScaledShapedWindowTest : public ShapedWindowTest, public ::testing::WithParamInterface<int> {
 protected:
  ScaledShapedWindowTest() { scale_ = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Scales, ScaledShapedWindowTest, ::testing::ValuesIn(kScales), ScaleName);

// Each game pixel is a whole square of the screen, the shape's corners
// included, and its neighbours are squares of their own colour.
TEST_P(ScaledShapedWindowTest, ShowsItsPictureInsideAndTheDesktopInItsCutCorners) {
  struct Case {
    Point local;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {{0, 0}, kDesktopWhite},   // corner cut by the rounding
      {{11, 0}, kDesktopWhite},  // last cut pixel of the top row
      {{12, 0}, ScreenColour(kParentColour)},
      {{0, 11}, kDesktopWhite},
      {{0, 12}, ScreenColour(kParentColour)},
      {{199, 199}, kDesktopWhite},  // the opposite corner
      {{187, 199}, ScreenColour(kParentColour)},
      {{0, 100}, ScreenColour(kParentColour)},
      {{199, 100}, ScreenColour(kParentColour)},
      {{200, 100}, kDesktopWhite},  // just right of the window
      {{kChildRect.left - 1, kChildRect.top}, ScreenColour(kParentColour)},
      {{kChildRect.left, kChildRect.top}, ScreenColour(kChildColour)},
      {{kChildRect.right - 1, kChildRect.bottom - 1}, ScreenColour(kChildColour)},
      {{kChildRect.right, kChildRect.bottom - 1}, ScreenColour(kParentColour)},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(GamePixelShows(InWindow(c.local), c.expected))
        << "at " << c.local.x << "," << c.local.y << ": " << std::hex
        << display_.ScreenPixel(OnScreen(InWindow(c.local)));
  }
}

// The first and the last screen pixel of a game pixel both land on it.
TEST_P(ScaledShapedWindowTest, ClicksReachTheWindowUnderThePointInItsOwnCoordinates) {
  struct Case {
    Point local;  // in the parent's client area
    bool reachesUs;
    bool onChild;
    Point expected;
  };
  const Case cases[] = {
      {{kChildRect.left + 10, kChildRect.top + 5}, true, true, {10, 5}},
      {{kChildRect.left, kChildRect.top}, true, true, {0, 0}},
      {{kChildRect.left - 1, kChildRect.top}, true, false, {kChildRect.left - 1, kChildRect.top}},
      {{150, 150}, true, false, {150, 150}},
      {{12, 0}, true, false, {12, 0}},
      {{11, 0}, false, false, {}},  // a cut corner belongs to the desktop
  };
  // A click that does not reach us is followed by one that does: had the
  // first arrived, it would have come before it.
  constexpr Point kMarker{150, 150};
  for (const Case& c : cases) {
    for (Point within : {Point{0, 0}, Point{scale_ - 1, scale_ - 1}}) {
      Presses().clear();
      display_.Click(OnScreen(InWindow(c.local), within));
      if (!c.reachesUs) display_.Click(OnScreen(InWindow(kMarker)));
      ASSERT_TRUE(RunUntil([] { return !Presses().empty(); }))
          << "click at " << c.local.x << "," << c.local.y;
      if (!c.reachesUs) {
        EXPECT_EQ(Presses()[0].local, kMarker)
            << "click at " << c.local.x << "," << c.local.y << " reached the window";
        continue;
      }
      EXPECT_EQ(Presses()[0].window, c.onChild ? child_ : parent_);
      EXPECT_EQ(Presses()[0].local, c.expected) << "click at " << c.local.x << "," << c.local.y;
    }
  }
}

// Both shapes: what is drawn and what takes the pointer.
TEST_P(ScaledShapedWindowTest, BoundingAndInputShapesAreTheRegionEnlarged) {
  std::vector<Rect> expected;
  for (const Rect& r : Region::RoundRect(Rect{0, 0, 201, 201}, 32, 32).Rects()) {
    expected.push_back(Rect{r.left * scale_, r.top * scale_, r.right * scale_, r.bottom * scale_});
  }
  xcb_connection_t* c = xcb_connect(display_.DisplayName().c_str(), nullptr);
  const xcb_window_t window = static_cast<xcb_window_t>(display_.WindowTitled("shaped"));
  for (xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT}) {
    xcb_shape_get_rectangles_reply_t* reply =
        xcb_shape_get_rectangles_reply(c, xcb_shape_get_rectangles(c, window, kind), nullptr);
    ASSERT_NE(reply, nullptr);
    std::vector<Rect> shape;
    const xcb_rectangle_t* rects = xcb_shape_get_rectangles_rectangles(reply);
    for (int i = 0; i < xcb_shape_get_rectangles_rectangles_length(reply); ++i) {
      shape.push_back(
          Rect{rects[i].x, rects[i].y, rects[i].x + rects[i].width, rects[i].y + rects[i].height});
    }
    std::free(reply);
    EXPECT_EQ(shape, expected) << (kind == XCB_SHAPE_SK_INPUT ? "input" : "bounding");
  }
  xcb_disconnect(c);
}

TEST_F(ShapedWindowTest, KeysReachTheActiveWindowAsTheCoreKeyCodes) {
  struct Case {
    unsigned long keySymbol;
    std::uintptr_t expected;
  };
  const Case cases[] = {
      {XK_space, key::kSpace},   {XK_a, 'A'},           {XK_7, '7'}, {XK_Return, key::kReturn},
      {XK_Escape, key::kEscape}, {XK_Left, key::kLeft},
  };
  ASSERT_EQ(GetActiveWindow(), parent_);
  for (const Case& c : cases) {
    Keys().clear();
    display_.TypeKey(c.keySymbol);
    ASSERT_TRUE(RunUntil([] { return !Keys().empty(); })) << "key " << c.keySymbol;
    EXPECT_EQ(Keys()[0], c.expected) << "key " << c.keySymbol;
  }
}

// Icon pixels carry their opacity in the top byte, as the X property does.
Surface TwoByOneIcon() {
  Surface icon(2, 1);
  icon.Data()[0] = 0x00112233;  // clear
  icon.Data()[1] = 0xFF445566;  // opaque
  return icon;
}

// Set on a shown window, and on a hidden one that is shown afterwards.
TEST_F(ShapedWindowTest, IconBecomesTheXWindowsNetWmIcon) {
  const std::vector<unsigned long> expected = {2, 1, 0x00112233, 0xFF445566};
  EXPECT_TRUE(display_.WindowIcon("shaped").empty());
  ASSERT_EQ(SetWindowIcon(parent_, TwoByOneIcon()), 1);
  EXPECT_TRUE(RunUntil([&] { return display_.WindowIcon("shaped") == expected; }));

  const WindowHandle later = CreateWindow("ShapedTestWnd", "later", 0, 300, 16, 40, 40, 0, nullptr);
  ASSERT_EQ(SetWindowIcon(later, TwoByOneIcon()), 1);
  ShowWindow(later, ShowCommand::Show);
  EXPECT_TRUE(RunUntil([&] { return display_.WindowIcon("later") == expected; }));
}

// A system box has no owner to take an icon from; it shows the program's.
TEST_F(ShapedWindowTest, SystemBoxesShowTheProgramsIcon) {
  ASSERT_EQ(SetWindowIcon(parent_, TwoByOneIcon()), 1);
  ASSERT_NE(backend_->OpenMessageBox(MessageBoxKind::Error, "Pomuru", "box"), 0);
  const std::vector<unsigned long> expected = {2, 1, 0x00112233, 0xFF445566};
  EXPECT_TRUE(RunUntil([&] { return display_.WindowIcon("Pomuru") == expected; }));
}

// A lost display ends the session: the windows hear of it, so the program
// can keep its state, and the loop then quits as after any ordinary end.
TEST_F(ShapedWindowTest, LosingTheDisplayEndsTheSession) {
  display_.Stop();
  Message message;
  bool quit = false;
  bool sessionEnded = false;
  for (int i = 0; i < 5 && !quit; ++i) {
    backend_->WaitForEvents(backend_->NowMs() + 100);
    while (!quit && PeekMessage(message)) {
      quit = message.kind == MessageKind::Quit;
      sessionEnded = sessionEnded || message.kind == MessageKind::EndSession;
      if (!quit) DispatchMessage(message);
    }
  }
  ASSERT_TRUE(quit);
  EXPECT_TRUE(sessionEnded) << "EndSession comes before the quit";
  EXPECT_EQ(message.wParam, 0u);
  backend_->WaitForEvents(backend_->NowMs() + 100);
  ResetSessionEnd();
}

}  // namespace
}  // namespace platform::testing
