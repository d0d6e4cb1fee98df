// The main window's own behaviour: hover hints with their countdown, dragging
// by the caption strip, the space key. The window opens at (48, 32).
#include <gtest/gtest.h>

#include "DumpReading.h"
#include "RestoredPet.h"

namespace {

// Screen points over the window at (48, 32).
constexpr const char* kOverTrain = "move 210 87";         // client (162, 55)
constexpr const char* kOverStayOnTop = "move 216 58";     // client (168, 26), on the strip
constexpr const char* kOverCaptionStrip = "move 108 58";  // client (60, 26)
constexpr const char* kOverPetArea = "move 113 124";      // client (65, 92)

// Each call asks the simulator for a new dump, so it gives the hint as of now; the value is JSON
// null when no hint is set.
nlohmann::json Hint(SimSession& sim) { return sim.Dump()["caption"]["hint"]; }

TEST(MainWindow, HoverHintStaysTenTicksAndGoesOnTheEleventh) {
  RestoredPet run(SavedPet{});
  SimSession& sim = *run.sim;
  sim.Send(kOverTrain);
  // One dump serves both checks, so the hint and the button's look come from the same moment.
  const nlohmann::json over = sim.Dump();
  EXPECT_EQ(over["caption"]["hint"], "トレーニング");
  EXPECT_TRUE(over["buttons"]["BtnTrainWnd"]["hover"]);
  sim.Send(Ticks(10));
  EXPECT_EQ(Hint(sim), "トレーニング");
  sim.Send(Ticks(1));
  EXPECT_TRUE(Hint(sim).is_null());
}

TEST(MainWindow, MoveOffTheButtonsClearsTheHintAtOnce) {
  RestoredPet run(SavedPet{});
  SimSession& sim = *run.sim;
  sim.Send(kOverCaptionStrip);
  EXPECT_EQ(Hint(sim), "移動する");
  // No tick is sent between the two moves, so the countdown cannot be what clears the hint.
  sim.Send(kOverPetArea);
  const nlohmann::json off = sim.Dump();
  EXPECT_TRUE(off["caption"]["hint"].is_null());
}

TEST(MainWindow, StayOnTopHintFollowsThePin) {
  RestoredPet run(SavedPet{});
  SimSession& sim = *run.sim;
  sim.Send(kOverStayOnTop);
  EXPECT_EQ(Hint(sim), "画面に常駐する");
  sim.Send("click BtnTopMostWnd");
  const nlohmann::json pinned = sim.Dump();
  EXPECT_TRUE(pinned["window"]["topMost"]);
  EXPECT_EQ(pinned["game"]["stayOnTop"], 1);
  // Leaving for the pet area drops the old hint, so the text read after the next hover must have
  // been chosen with the pin already set.
  sim.Send(kOverPetArea);
  sim.Send(kOverStayOnTop);
  EXPECT_EQ(Hint(sim), "常駐を解除する");
}

TEST(MainWindow, CursorLeavingTheWindowDropsHoverLooksOnTheNextTick) {
  RestoredPet run(SavedPet{});
  SimSession& sim = *run.sim;
  sim.Send(kOverTrain);
  // The window covers x 48 to 248 and y 32 to 232, so this point is well outside. The button keeps
  // its hover look until a tick comes, which is why the next check still expects true.
  sim.Send("move 600 500");
  EXPECT_TRUE(sim.Dump()["buttons"]["BtnTrainWnd"]["hover"]);
  sim.Send(Ticks(1));
  const nlohmann::json outside = sim.Dump();
  EXPECT_FALSE(outside["buttons"]["BtnTrainWnd"]["hover"]);
  EXPECT_EQ(outside["caption"]["hint"], "トレーニング") << "the hint counts down on its own";
}

// A press given as a script command, and the place where the window must end up. A press that
// starts no drag leaves it at (48, 32).
struct Drag {
  const char* name;
  const char* down;
  int expectedX;
  int expectedY;
};

TEST(MainWindow, OnlyTheCaptionStripDragsTheWindow) {
  const Drag drags[] = {
      {"caption strip", "down 108 58", 48 + 100, 32 + 50},
      {"pet area", "down 113 124", 48, 32},
      {"train button", "down 210 87", 48, 32},
  };
  for (const Drag& drag : drags) {
    // A new run for each case, so every one starts with the window at its opening place.
    RestoredPet run(SavedPet{});
    SimSession& sim = *run.sim;
    const std::string down = drag.down;
    // Skips the five characters of "down "; stoi then stops at the next space. From "down 108 58"
    // this gives x = 108, and the text after the last space gives y = 58.
    const int x = std::stoi(down.substr(5));
    const int y = std::stoi(down.substr(down.rfind(' ') + 1));
    sim.Send(down);
    // Far outside the window on the way: the capture keeps the drag going.
    sim.Send("move 900 700");
    // Only the final offset from the press counts: (100, 50) takes the window from (48, 32) to
    // (148, 82), whatever detour the cursor made.
    sim.Send("move " + std::to_string(x + 100) + " " + std::to_string(y + 50));
    sim.Send("up " + std::to_string(x + 100) + " " + std::to_string(y + 50));
    // The button is up by now, so this move must not carry the window along.
    sim.Send("move 700 700");
    const nlohmann::json after = sim.Dump();
    EXPECT_EQ(after["window"]["x"], drag.expectedX) << drag.name;
    EXPECT_EQ(after["window"]["y"], drag.expectedY) << drag.name;
  }
}

TEST(MainWindow, SpaceKeyMinimises) {
  RestoredPet run(SavedPet{});
  SimSession& sim = *run.sim;
  sim.Send("key space");
  const nlohmann::json dump = sim.Dump();
  EXPECT_TRUE(dump["window"]["minimised"]);
}

}  // namespace
