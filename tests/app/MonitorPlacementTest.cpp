// Where a saved window may open when the desktop has several monitors: on
// any one of them, wholly; never across two or off every one.
#include <gtest/gtest.h>

#include "app/StartUp.h"

namespace {

using platform::Rect;

struct Placement {
  Rect window;
  bool kept;
};

TEST(MonitorPlacement, AWindowIsKeptOnlyWhollyOnOneMonitor) {
  // A primary monitor and one left of it, both 1024 by 768.
  const std::vector<Rect> monitors = {{0, 0, 1024, 768}, {-1024, 0, 0, 768}};
  const Placement placements[] = {
      {{48, 32, 248, 232}, true},       {{824, 568, 1024, 768}, true},
      {{-600, 100, -400, 300}, true},    // on the second monitor
      {{-100, 100, 100, 300}, false},    // across both
      {{900, 100, 1100, 300}, false},    // off the right edge
      {{100, 700, 300, 900}, false},     // below every monitor
      {{-1100, 100, -900, 300}, false},  // left of every monitor
  };
  for (const Placement& placement : placements) {
    EXPECT_EQ(WhollyOnAMonitor(placement.window, monitors), placement.kept)
        << placement.window.left << "," << placement.window.top;
  }
  EXPECT_FALSE(WhollyOnAMonitor({48, 32, 248, 232}, {})) << "no monitor holds anything";
}

}  // namespace
