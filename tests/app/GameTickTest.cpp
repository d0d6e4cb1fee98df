// The tick driver in-process, on a headless desktop without data files: the
// frame counter and the stand-still of a pet that is gone.
#include <gtest/gtest.h>

#include "app/Game.h"
#include "app/GameTick.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/headless/HeadlessBackend.h"
#include "ui/SharedRecords.h"

namespace {

// Each test gets its own desktop and game, built in that order, and the constructor's body then
// initialises the pet through the shared game pointer.
class GameTickTest : public ::testing::Test {
 protected:
  GameTickTest() { game->petState.Init(); }
  platform::HeadlessBackend desktop;
  Game game_;
};

struct FrameStep {
  std::int32_t length;
  std::int32_t index;
  std::int32_t expected;
};

TEST_F(GameTickTest, FrameIndexAdvancesAndWrapsAndSurvivesAnEmptySequence) {
  // A row holds the length, the index before the tick and the index after it. With length 3, index
  // 2 steps to 3 and wraps to 0; with length 0, even index 7 has to come back as 0.
  const FrameStep steps[] = {{3, 0, 1}, {3, 2, 0}, {1, 0, 0}, {0, 7, 0}};
  for (const FrameStep& step : steps) {
    game->animationLength = step.length;
    game->frameIndex = step.index;
    GameTick();
    EXPECT_EQ(game->frameIndex, step.expected) << step.length << "/" << step.index;
  }
  EXPECT_EQ(game->petState.tickCount, 4) << "the pet's clock ticked once per call";
}

TEST_F(GameTickTest, PetThatIsGoneStopsClockDirectorAndFrames) {
  for (PetForm form : {kRanAwayForm, kWentHomeForm}) {
    game->petState.form = form;
    game->petState.tickCount = 10;
    // Length 4 with index 1 and a countdown of 5 leave each value room to move, so unchanged
    // numbers prove a standstill rather than a limit already reached.
    game->animationLength = 4;
    game->frameIndex = 1;
    game->animationCountdown = 5;
    game->currentAnimation = kAnimationTrain;
    GameTick();
    EXPECT_EQ(game->petState.tickCount, 10) << int{form};
    EXPECT_EQ(game->frameIndex, 1) << int{form};
    EXPECT_EQ(game->animationCountdown, 5) << int{form};
  }
}

TEST_F(GameTickTest, OneShotAnimationCountsDownInsteadOfChatter) {
  game->currentAnimation = kAnimationTrain;
  game->animationCountdown = 3;
  game->animationLength = 4;
  GameTick();
  EXPECT_EQ(game->animationCountdown, 2);
  EXPECT_EQ(game->currentAnimation, kAnimationTrain);
}

}  // namespace
