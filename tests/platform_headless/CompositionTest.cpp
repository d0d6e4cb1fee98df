// Composition read back as exact pixels: children above their parents, each
// clipped to its region and its parent, windows shaped on a black desktop.
#include <filesystem>
#include <functional>

#include "HeadlessFixture.h"
#include "platform/window/Composer.h"
#include "platform/window/Painting.h"
#include "platform/graphics/PngFile.h"

namespace platform::testing {
namespace {

constexpr Colour kRed = MakeColour(255, 0, 0);
constexpr Colour kBlue = MakeColour(0, 0, 255);
constexpr Colour kGreen = MakeColour(0, 255, 0);
constexpr Colour kBlack = MakeColour(0, 0, 0);

void Fill(WindowHandle w, Colour c) {
  DrawingContext dc = GetWindowContext(w);
  dc.FillRect(GetClientRect(w), c);
}

class CompositionTest : public HeadlessTest {
 protected:
  // A red 40 x 40 window at (10, 10) with a blue 20 x 20 child at (10, 10)
  // whose top-left 5 x 5 is cut away, and a green grandchild at (15, 15) of
  // the child that reaches past the child's edge.
  CompositionTest() {
    parent = TopLevel({10, 10, 50, 50});
    child = Child(parent, {10, 10, 30, 30});
    grandchild = Child(child, {15, 15, 25, 25});
    Region shape = Region::FromRect({0, 0, 20, 20});
    shape.Subtract(Region::FromRect({0, 0, 5, 5}));
    SetWindowRegion(child, shape, true);
    Fill(child, kBlue);
    Fill(grandchild, kGreen);
    Fill(parent, kRed);  // drawn last: it must not cover its children
  }

  WindowHandle parent = 0, child = 0, grandchild = 0;
};

TEST_F(CompositionTest, ChildrenShowAboveTheirParentClippedToRegionAndParent) {
  Surface screen = desktop.ScreenPixels();
  struct Case {
    Point at;
    Colour expected;
    const char* what;
  };
  for (Case c :
       {Case{{5, 5}, kBlack, "desktop"}, Case{{12, 12}, kRed, "parent"},
        Case{{22, 22}, kRed, "child's cut corner shows the parent"},
        Case{{25, 20}, kBlue, "child beside its cut corner"}, Case{{34, 34}, kBlue, "child"},
        Case{{37, 37}, kGreen, "grandchild"},
        Case{{39, 39}, kGreen, "grandchild at the child's last pixel"},
        Case{{40, 40}, kRed, "grandchild clipped to the child"},
        Case{{49, 49}, kRed, "parent's last pixel"}, Case{{50, 50}, kBlack, "past the parent"}}) {
    EXPECT_EQ(screen.PixelAt(c.at.x, c.at.y), c.expected) << c.what;
  }
  Surface picture = desktop.WindowPixels(parent);
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.PixelAt(27, 27), kGreen);
}

TEST_F(CompositionTest, AWindowRegionShapesItOnTheScreenAndHiddenWindowsVanish) {
  SetWindowRegion(parent, Region::RoundRect({0, 0, 41, 41}, 16, 16), true);
  Surface screen = desktop.ScreenPixels();
  EXPECT_EQ(screen.PixelAt(10, 10), kBlack) << "cut corner shows the desktop";
  EXPECT_EQ(screen.PixelAt(30, 10), kRed);

  ShowWindow(child, ShowCommand::Hide);
  EXPECT_EQ(desktop.ScreenPixels().PixelAt(34, 34), kRed);
  ShowWindow(parent, ShowCommand::Hide);
  EXPECT_EQ(desktop.ScreenPixels().PixelAt(30, 30), kBlack);
}

TEST_F(CompositionTest, OnlyTheChangedRectangleIsPresentedOncePerTurn) {
  desktop.RunUntilIdle();
  int presents = desktop.PresentCount();
  {
    DrawingContext dc = GetWindowContext(child, {10, 10, 14, 12});
    dc.FillRect({0, 0, 20, 20}, kGreen);
  }
  Fill(grandchild, kRed);  // a second change in the same turn
  desktop.RunUntilIdle();
  EXPECT_EQ(desktop.PresentCount(), presents + 1);
  EXPECT_EQ(desktop.LastPresentedChange(), (Rect{20, 20, 35, 35}));
  Surface screen = desktop.ScreenPixels();
  EXPECT_EQ(screen.PixelAt(30, 30), kGreen) << "drawn inside the given area";
  EXPECT_EQ(screen.PixelAt(29, 29), kBlue) << "clipped outside it";
  desktop.RunUntilIdle();
  EXPECT_EQ(desktop.PresentCount(), presents + 1) << "nothing changed, nothing presented";
}

// A context over the whole window marks only what it draws: two small fills
// far apart are two rectangles, and a paint that draws nothing presents nothing.
TEST_F(CompositionTest, OnlyWhatIsDrawnIsPresented) {
  desktop.RunUntilIdle();
  int presents = desktop.PresentCount();
  {
    DrawingContext dc = BeginPaint(parent);
    EndPaint(parent);
  }
  EXPECT_EQ(desktop.PresentCount(), presents) << "a paint that drew nothing";
  {
    DrawingContext dc = GetWindowContext(parent);
    dc.FillRect({1, 1, 3, 3}, kGreen);
    dc.FillRect({1, 1, 2, 2}, kBlue);  // inside the first: no rectangle of its own
    dc.FillRect({36, 30, 37, 34}, kGreen);
  }
  EXPECT_EQ(desktop.PresentCount(), presents + 1);
  EXPECT_EQ(desktop.LastPresentedRects(), (std::vector<Rect>{{1, 1, 3, 3}, {36, 30, 37, 34}}));
  EXPECT_EQ(desktop.ScreenPixels().PixelAt(11, 11), kBlue);
}

// A picture copied onto a window marks only the pixels it changes: a strip
// redrawn each tick with mostly the same pixels sends only the ones that moved.
TEST_F(CompositionTest, ACopyOntoAWindowPresentsOnlyThePixelsItChanges) {
  // The finer mark is made where composition runs at once, as on the desktop.
  struct EagerComposition {
    EagerComposition() { SetLazyComposition(false); }
    ~EagerComposition() { SetLazyComposition(true); }
  } eager;
  struct Case {
    std::vector<Point> differing;
    Rect expected;  // empty: nothing presented
    const char* what;
  };
  for (const Case& c :
       {Case{{}, Rect{}, "the same picture again"}, Case{{{3, 4}}, Rect{3, 4, 4, 5}, "one pixel"},
        Case{{{30, 2}, {5, 7}}, Rect{5, 2, 31, 8}, "two pixels, both ends of a box"},
        Case{{{39, 39}}, Rect{39, 39, 40, 40}, "the last pixel"}}) {
    desktop.RunUntilIdle();
    const int presents = desktop.PresentCount();
    Surface picture(40, 40);
    picture.FillSolid(picture.Bounds(), kRed, Region::FromRect(picture.Bounds()));
    for (Point p : c.differing) picture.SetPixel(p.x, p.y, kGreen);
    {
      DrawingContext dc = GetWindowContext(parent);
      dc.Copy({0, 0, 40, 40}, picture, Point{0, 0});
    }
    desktop.RunUntilIdle();
    if (c.expected.IsEmpty()) {
      EXPECT_EQ(desktop.PresentCount(), presents) << c.what;
    } else {
      EXPECT_EQ(desktop.PresentCount(), presents + 1) << c.what;
      EXPECT_EQ(desktop.LastPresentedChange(), c.expected) << c.what;
    }
    Fill(parent, kRed);  // back to all red for the next case
  }
  EXPECT_EQ(desktop.ScreenPixels().PixelAt(13, 14), kRed) << "the last copy left it red again";
}

TEST_F(CompositionTest, PaintingClipsToTheWindowRegionAndAMoveRecomposes) {
  {
    DrawingContext dc = BeginPaint(child);
    dc.FillRect({0, 0, 20, 20}, kGreen);
    EndPaint(child);
  }
  Surface screen = desktop.ScreenPixels();
  EXPECT_EQ(screen.PixelAt(22, 22), kRed) << "the cut corner was not painted";
  EXPECT_EQ(screen.PixelAt(28, 22), kGreen);

  MoveWindow(child, 0, 0, 20, 20);
  screen = desktop.ScreenPixels();
  EXPECT_EQ(screen.PixelAt(25, 25), kGreen);
  EXPECT_EQ(screen.PixelAt(35, 35), kRed) << "the old place shows the parent again";
}

// The desktop keeps a top-level window's picture where the window goes: only
// a change of its pixels, size or shape is presented again.
TEST_F(CompositionTest, ATopLevelWindowIsPresentedAgainOnlyWhenItsPictureChanges) {
  struct Case {
    std::function<void()> change;
    Rect presented;  // empty: nothing presented
    const char* what;
  };
  const WindowHandle other = TopLevel({100, 100, 120, 120});
  const Case cases[] = {
      {[&] { MoveWindow(parent, 60, 70, 40, 40); }, Rect{}, "a move"},
      {[&] { PlaceWindow(parent, ZPlace::Top, 0, 0, 0, 0, place::kNoMove | place::kNoSize); },
       Rect{}, "a restack"},
      {[&] { PlaceWindow(other, ZPlace::TopMost, 5, 5, 0, 0, place::kNoSize); }, Rect{},
       "another window moved to the top"},
      {[&] { MoveWindow(parent, 60, 70, 50, 40); }, Rect{0, 0, 50, 40}, "a resize"},
      {[&] { SetWindowRegion(parent, Region::FromRect({0, 0, 30, 30}), false); },
       Rect{0, 0, 50, 40}, "a new shape"},
  };
  for (const Case& c : cases) {
    desktop.RunUntilIdle();
    const int presents = desktop.PresentCount();
    c.change();
    desktop.RunUntilIdle();
    if (c.presented.IsEmpty()) {
      EXPECT_EQ(desktop.PresentCount(), presents) << c.what;
      EXPECT_EQ(desktop.ScreenPixels().PixelAt(65, 75), kRed) << c.what << ": shown where it went";
    } else {
      EXPECT_EQ(desktop.PresentCount(), presents + 1) << c.what;
      EXPECT_EQ(desktop.LastPresentedChange(), c.presented) << c.what;
    }
  }
}

TEST_F(CompositionTest, TheScreenGoesToPng) {
  auto path = std::filesystem::temp_directory_path() / "composition-test-screen.png";
  ASSERT_EQ(desktop.WriteScreenPng(path.string()), 1);
  Surface read;
  ASSERT_EQ(ReadPng(path.string(), &read), 1);
  EXPECT_EQ(read.Width(), HeadlessBackend::kScreenWidth);
  EXPECT_EQ(read.PixelAt(37, 37), kGreen);
  std::filesystem::remove(path);
}

}  // namespace
}  // namespace platform::testing
