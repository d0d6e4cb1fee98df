// Where the window is: moves by the window manager or another program are
// what a save records, and a saved place opens wholly on the screen.
#include <functional>

#include "PetDesktopTest.h"
#include "Waiting.h"

namespace desktop_testing {
namespace {

using platform::Point;
using platform::Rect;

struct DesktopMove {
  const char* name;
  std::function<void(const ClientFacts&)> move;
  Point expected;
};

class WindowPlaceTest : public PetDesktopTest {
 protected:
  // openbox moves a window dragged with Alt held anywhere on it. It takes
  // each step in its own time: the next one waits until the window follows.
  void AltDrag(const ClientFacts& window, Point from, Point by) {
    const Point start{window.rect.left, window.rect.top};
    Key("Alt_L", true);
    X().MoveTo(from);
    X().PressLeft(true);
    constexpr int kSteps = 10;
    for (int step = 1; step <= kSteps; ++step) {
      const Point offset{by.x * step / kSteps, by.y * step / kSteps};
      X().MoveTo({from.x + offset.x, from.y + offset.y});
      WaitForPlace(window, {start.x + offset.x, start.y + offset.y}, kStepWaitMs);
    }
    X().PressLeft(false);
    Key("Alt_L", false);
  }

  static constexpr int kStepWaitMs = 300;

  bool WaitForPlace(const ClientFacts& window, Point topLeft, int timeoutMs = kTimeoutMs) {
    return WaitFor(
        [&] {
          std::optional<ClientFacts> now = Current(window);
          return now && now->rect.left == topLeft.x && now->rect.top == topLeft.y;
        },
        timeoutMs);
  }
};

TEST_F(WindowPlaceTest, AMoveByTheWindowManagerOrAnotherProgramIsWhatASaveRecords) {
  const DesktopMove moves[] = {
      {"_NET_MOVERESIZE_WINDOW",
       [this](const ClientFacts& main) {
         View().RequestMove(main.window, {300, 210});
       },
       {300, 210}},
      {"Alt+drag",
       [this](const ClientFacts& main) {
         AltDrag(main, {main.rect.left + 70, main.rect.top + 100}, {150, 120});
       },
       {48 + 150, 32 + 120}},
  };
  for (const DesktopMove& move : moves) {
    StartRestoredPet({48, 32});
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main) << move.name;
    ASSERT_TRUE(WaitForPlace(*main, {48, 32})) << move.name;
    move.move(*main);
    ASSERT_TRUE(WaitForPlace(*main, move.expected))
        << move.name << ": at " << Current(*main)->rect.left << "," << Current(*main)->rect.top;
    ASSERT_TRUE(SaveWithTheButton(*Current(*main))) << move.name;
    std::optional<SavedGame> saved = Save();
    ASSERT_TRUE(saved) << move.name;
    EXPECT_EQ(saved->windowX, move.expected.x) << move.name;
    EXPECT_EQ(saved->windowY, move.expected.y) << move.name;
  }
}

// The screen is 1024 by 768; at scale 2 the window covers 400 by 400. A
// place is saved in the screen's pixels, so it stays the user's at any
// zoom, odd pixels included, and a save records it as it opened.
struct SavedPlaceCase {
  Point saved;
  const char* scale;
  Rect expected;
};

TEST_F(WindowPlaceTest, ASavedPlaceOpensWhollyOnTheScreenAtAnyScale) {
  const SavedPlaceCase cases[] = {
      {{900, 500}, "POMURU_SCALE=2", {48, 32, 448, 432}},
      {{601, 367}, "POMURU_SCALE=2", {601, 367, 1001, 767}},
      {{824, 568}, "POMURU_SCALE=1", {824, 568, 1024, 768}},
      {{825, 100}, "POMURU_SCALE=1", {48, 32, 248, 232}},
  };
  for (const SavedPlaceCase& place : cases) {
    StartRestoredPet(place.saved, {place.scale});
    std::optional<ClientFacts> main = WaitForMainWindow();
    ASSERT_TRUE(main) << place.saved.x << " " << place.scale;
    EXPECT_EQ(main->rect, place.expected) << place.saved.x << " " << place.scale;
    ASSERT_TRUE(SaveWithTheButton(*main)) << place.saved.x << " " << place.scale;
    std::optional<SavedGame> saved = Save();
    ASSERT_TRUE(saved);
    EXPECT_EQ((Point{saved->windowX, saved->windowY}),
              (Point{place.expected.left, place.expected.top}))
        << place.saved.x << " " << place.scale;
  }
}

}  // namespace
}  // namespace desktop_testing
