// A shaped top-level window with a child on a real X server: what the screen
// shows, and where a click lands.
#include <map>
#include <vector>

#include "DesktopFixture.h"
#include "platform/core/Painting.h"
#include "platform/core/Region.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/keysym.h>

namespace platform::testing {
namespace {

constexpr std::uint32_t kDesktopWhite = 0xFFFFFF;
constexpr Colour kParentColour = MakeColour(0x20, 0x40, 0xC0);
constexpr Colour kChildColour = MakeColour(0xE0, 0x30, 0x10);
constexpr Point kWindowAt{100, 80};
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

// The pixel colour on the screen for a game colour.
std::uint32_t OnScreen(Colour c) {
  return (static_cast<std::uint32_t>(RedOf(c)) << 16) |
         (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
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
      return ScreenAt(Point{100, 100}) == OnScreen(kParentColour);
    })) << "the window never showed its picture";
  }

  std::uint32_t ScreenAt(Point local) {
    return display_.ScreenPixel(Point{kWindowAt.x + local.x, kWindowAt.y + local.y});
  }

  WindowHandle parent_ = 0;
  WindowHandle child_ = 0;
};

TEST_F(ShapedWindowTest, ShowsItsPictureInsideAndTheDesktopInItsCutCorners) {
  struct Case {
    Point local;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {{0, 0}, kDesktopWhite},   // corner cut by the rounding
      {{11, 0}, kDesktopWhite},  // last cut pixel of the top row
      {{12, 0}, OnScreen(kParentColour)},
      {{199, 199}, kDesktopWhite},  // the opposite corner
      {{0, 100}, OnScreen(kParentColour)},
      {{199, 100}, OnScreen(kParentColour)},
      {{200, 100}, kDesktopWhite},  // just right of the window
      {{kChildRect.left + 5, kChildRect.top + 5}, OnScreen(kChildColour)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScreenAt(c.local), c.expected) << "at " << c.local.x << "," << c.local.y;
  }
}

TEST_F(ShapedWindowTest, ClicksReachTheWindowUnderThePointInItsOwnCoordinates) {
  struct Case {
    Point local;  // in the parent's client area
    bool reachesUs;
    bool onChild;
    Point expected;
  };
  const Case cases[] = {
      {{kChildRect.left + 10, kChildRect.top + 5}, true, true, {10, 5}},
      {{150, 150}, true, false, {150, 150}},
      {{1, 1}, false, false, {}},  // a cut corner belongs to the desktop
  };
  for (const Case& c : cases) {
    Presses().clear();
    display_.Click(Point{kWindowAt.x + c.local.x, kWindowAt.y + c.local.y});
    bool arrived = RunUntil([] { return !Presses().empty(); }, c.reachesUs ? 10000 : 500);
    ASSERT_EQ(arrived, c.reachesUs) << "click at " << c.local.x << "," << c.local.y;
    if (!c.reachesUs) continue;
    EXPECT_EQ(Presses()[0].window, c.onChild ? child_ : parent_);
    EXPECT_EQ(Presses()[0].local, c.expected);
  }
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

}  // namespace
}  // namespace platform::testing
