// Dragging the window by its caption strip under a window manager: the
// grabbed point stays under the pointer, whether the pointer moves by
// relative or absolute steps, and a drag right after another starts where
// the first one left the window.
#include "PetDesktopTest.h"
#include "Waiting.h"

namespace desktop_testing {
namespace {

using platform::Point;

// On the caption strip, left of its three buttons.
constexpr Point kGrab{60, 26};
constexpr Point kStep{9, 6};
constexpr int kSteps = 12;

enum class Steps { Relative, Absolute };

class CaptionDragTest : public PetDesktopTest {
 protected:
  // The window's top-left once it stops where the grabbed point asks.
  bool WaitForTopLeft(const ClientFacts& main, Point topLeft) {
    return WaitFor(
        [&] {
          std::optional<ClientFacts> now = Current(main);
          return now && now->rect.left == topLeft.x && now->rect.top == topLeft.y;
        },
        kTimeoutMs);
  }

  // Presses on the grab point of a window at `from` and moves in steps,
  // without waiting between them (a fast drag).
  void Drag(Point from, Steps steps, int count) {
    Point pointer{from.x + kGrab.x, from.y + kGrab.y};
    X().MoveTo(pointer);
    X().PressLeft(true);
    for (int i = 0; i < count; ++i) {
      pointer = Point{pointer.x + kStep.x, pointer.y + kStep.y};
      if (steps == Steps::Relative) {
        X().MoveBy(kStep);
      } else {
        X().MoveTo(pointer);
      }
    }
  }
};

TEST_F(CaptionDragTest, TheGrabbedPointStaysUnderThePointerAndTheNextDragStartsThere) {
  for (Steps steps : {Steps::Relative, Steps::Absolute}) {
    const char* name = steps == Steps::Relative ? "relative" : "absolute";
    StartRestoredPet({100, 100});
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main) << name;
    ASSERT_TRUE(WaitForTopLeft(*main, {100, 100})) << name;

    Drag({100, 100}, steps, kSteps);
    const Point first{100 + kSteps * kStep.x, 100 + kSteps * kStep.y};
    EXPECT_TRUE(WaitForTopLeft(*main, first))
        << name << ": the window lags or overshoots, at " << Current(*main)->rect.left << ","
        << Current(*main)->rect.top;
    X().PressLeft(false);

    // Straight away a second drag, one step: the press must not move it.
    Drag(first, steps, 1);
    EXPECT_TRUE(WaitForTopLeft(*main, {first.x + kStep.x, first.y + kStep.y})) << name;
    X().PressLeft(false);
  }
}

// A box is dragged by its caption band the same way, also when the pointer
// crosses its button on the way.
TEST_F(CaptionDragTest, ABoxFollowsThePointerByItsCaptionBand) {
  StartRestoredPet({100, 100});
  std::optional<ClientFacts> main = WaitForMainWindow();
  ASSERT_TRUE(main);
  ClickIn(*main, {26, 175});  // save: "セーブしました。"
  std::optional<ClientFacts> box = WaitForDialog();
  ASSERT_TRUE(box);
  const Point start{box->rect.left, box->rect.top};
  constexpr Point kBand{40, 10};
  X().MoveTo({start.x + kBand.x, start.y + kBand.y});
  X().PressLeft(true);
  // Down across the OK button, then right.
  const Point moves[] = {{0, 30}, {0, 60}, {40, 60}, {80, 60}};
  for (Point by : moves) X().MoveTo({start.x + kBand.x + by.x, start.y + kBand.y + by.y});
  EXPECT_TRUE(WaitForTopLeft(*box, {start.x + 80, start.y + 60}))
      << "the box is at " << Current(*box)->rect.left << "," << Current(*box)->rect.top;
  X().PressLeft(false);
}

}  // namespace
}  // namespace desktop_testing
