// How pictures reach the screen: through shared memory or, where the server
// has none (a remote display), in the requests themselves; and on a 32-bit
// visual while a compositing manager runs, with clear pixels outside the
// window's region.
#include <vector>

#include "DesktopFixture.h"
#include "platform/window/Painting.h"
#include "platform/graphics/Region.h"

// Last: Xlib's macros would clash with the names above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace platform::testing {
namespace {

constexpr Point kAt{30, 20};

Colour fill = MakeColour(0, 0, 0);

std::intptr_t FillingProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                          std::intptr_t lParam) {
  if (kind == MessageKind::Paint) {
    DrawingContext dc = BeginPaint(window);
    dc.FillRect(GetClientRect(window), fill);
    EndPaint(window);
    return 0;
  }
  return DefaultWindowProc(window, kind, wParam, lParam);
}

class PresentTest : public DesktopTest {
 protected:
  void SetUp() override {
    DesktopTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    ASSERT_EQ(RegisterWindowClass("PresentTestWnd", 0, FillingProc), 1);
  }

  // A round 200 x 200 window at kAt, shown once its picture is on screen.
  WindowHandle ShowRoundWindow(const char* title, Colour colour) {
    fill = colour;
    WindowHandle window =
        CreateWindow("PresentTestWnd", title, 0, kAt.x, kAt.y, 200, 200, 0, nullptr);
    SetWindowRegion(window, Region::RoundRect(Rect{0, 0, 201, 201}, 32, 32), false);
    ShowWindow(window, ShowCommand::Show);
    UpdateWindow(window);
    EXPECT_TRUE(RunUntil([&] {
      return display_.ScreenPixel(Point{kAt.x + 100, kAt.y + 100}) == ScreenColour(colour);
    }));
    return window;
  }
};

class PresentPathTest : public PresentTest, public ::testing::WithParamInterface<bool> {
 protected:
  PresentPathTest() { options_.sharedMemory = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Paths, PresentPathTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& path) {
                           return path.param ? "SharedMemory" : "InTheRequests";
                         });

// Pictures follow each other quickly, each one whole on the screen.
TEST_P(PresentPathTest, EveryPictureArrivesWhole) {
  WindowHandle window = ShowRoundWindow("present", MakeColour(200, 0, 0));
  for (Colour next : {MakeColour(0, 200, 0), MakeColour(0, 0, 200), MakeColour(90, 90, 0)}) {
    fill = next;
    InvalidateWindow(window);
    EXPECT_TRUE(RunUntil([&] {
      return display_.Pixels(Rect{kAt.x + 12, kAt.y, kAt.x + 188, kAt.y + 200}) ==
             std::vector<std::uint32_t>(176 * 200, ScreenColour(next));
    })) << std::hex
        << ScreenColour(next);
  }
  EXPECT_EQ(display_.ScreenPixel(kAt), 0xFFFFFFu);  // a cut corner
  EXPECT_EQ(backend_->PresentsShared(), GetParam());
}

int DepthOf(Display* display, unsigned long window) {
  XWindowAttributes attributes;
  return XGetWindowAttributes(display, window, &attributes) != 0 ? attributes.depth : 0;
}

// The window's own pixels, alpha included, as 0xAARRGGBB.
std::uint32_t WindowPixel(Display* display, unsigned long window, Point p) {
  XImage* image = XGetImage(display, window, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) return 0x12345678u;
  auto pixel = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
  XDestroyImage(image);
  return pixel;
}

// Some compositing managers draw windows without their shapes; then only
// the clear pixels keep the corners round.
TEST_F(PresentTest, WhileACompositorRunsTheCutCornersAreClear) {
  const Colour colour = MakeColour(10, 120, 230);
  ShowRoundWindow("plain", colour);
  display_.OwnSelection("_NET_WM_CM_S0");
  ShowRoundWindow("composited", colour);
  Display* x = display_.Connection();
  EXPECT_EQ(DepthOf(x, display_.WindowTitled("plain")), 24);
  const unsigned long composited = display_.WindowTitled("composited");
  ASSERT_EQ(DepthOf(x, composited), 32);

  struct Case {
    Point local;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {{0, 0}, 0},
      {{11, 0}, 0},  // the last cut pixel of the top row
      {{12, 0}, 0xFF000000u | ScreenColour(colour)},
      {{100, 100}, 0xFF000000u | ScreenColour(colour)},
      {{199, 199}, 0},
      {{187, 199}, 0xFF000000u | ScreenColour(colour)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WindowPixel(x, composited, c.local), c.expected)
        << "at " << c.local.x << "," << c.local.y;
  }
}

// A 16-bit screen (VNC, remote desktops): the pet takes the 32-bit visual
// the server offers, or draws in the screen's own 16 bits where it has none.
class SixteenBitTest : public PresentTest, public ::testing::WithParamInterface<bool> {
 protected:
  SixteenBitTest() {
    options_.depth = 16;
    options_.composite = GetParam();
  }
};

INSTANTIATE_TEST_SUITE_P(Visuals, SixteenBitTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& visual) {
                           return visual.param ? "With32BitVisual" : "OnlyTheScreens";
                         });

// The root's 5-6-5 pixel for a colour.
std::uint32_t Pixel565(Colour c) {
  return static_cast<std::uint32_t>(((RedOf(c) >> 3) << 11) | ((GreenOf(c) >> 2) << 5) |
                                    (BlueOf(c) >> 3));
}

TEST_P(SixteenBitTest, PicturesShowInTheScreensColours) {
  const Colour colours[] = {MakeColour(200, 40, 120), MakeColour(8, 252, 16)};
  fill = colours[0];
  WindowHandle window = CreateWindow("PresentTestWnd", "deep", 0, kAt.x, kAt.y, 201, 200, 0,
                                     nullptr);
  ShowWindow(window, ShowCommand::Show);
  for (Colour colour : colours) {
    fill = colour;
    InvalidateWindow(window);
    EXPECT_TRUE(RunUntil([&] {
      return display_.Pixels(Rect{kAt.x, kAt.y, kAt.x + 201, kAt.y + 200}) ==
             std::vector<std::uint32_t>(201 * 200, Pixel565(colour));
    })) << std::hex
        << Pixel565(colour) << " shows " << display_.ScreenPixel(Point{kAt.x + 100, kAt.y + 100});
  }
  EXPECT_EQ(DepthOf(display_.Connection(), display_.WindowTitled("deep")), GetParam() ? 32 : 16);
}

}  // namespace
}  // namespace platform::testing
