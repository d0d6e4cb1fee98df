// The tick driver in-process, on a headless desktop without data files: the
// frame counter and the stand-still of a pet that is gone.
#include <gtest/gtest.h>

#include "app/GameTick.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/headless/HeadlessBackend.h"

namespace {

// The tick works on global state, so it is reset before and after each test and no test sees
// another's values. The headless desktop is a member and therefore exists before the constructor's
// body runs.
class GameTickTest : public ::testing::Test {
 protected:
  GameTickTest() {
    ResetGameState();
    petState = PetState{};
    petState.Init();
  }
  ~GameTickTest() override {
    ResetGameState();
    petState = PetState{};
  }
  platform::HeadlessBackend desktop;
};

struct FrameStep {
  std::int32_t length;
  std::int32_t index;
  std::int32_t expected;
};

TEST_F(GameTickTest, FrameIndexAdvancesAndWrapsAndSurvivesAnEmptySequence) {
  // The steps are a plain advance, a wrap from the last frame of three to 0, a single frame that
  // stays at 0, and a length of zero, where the index must become 0 without a division by zero.
  const FrameStep steps[] = {{3, 0, 1}, {3, 2, 0}, {1, 0, 0}, {0, 7, 0}};
  for (const FrameStep& step : steps) {
    animationLength = step.length;
    frameIndex = step.index;
    GameTick();
    EXPECT_EQ(frameIndex, step.expected) << step.length << "/" << step.index;
  }
  // The clock is not reset between steps, so four calls add up to 4.
  EXPECT_EQ(petState.tickCount, 4) << "the pet's clock ticked once per call";
}

TEST_F(GameTickTest, PetThatIsGoneStopsClockDirectorAndFrames) {
  for (PetForm form : {kRanAwayForm, kWentHomeForm}) {
    petState.form = form;
    // Each value would move in a living pet: frame 1 of 4 would go on to 2, for instance.
    petState.tickCount = 10;
    animationLength = 4;
    frameIndex = 1;
    animationCountdown = 5;
    currentAnimation = kAnimationTrain;
    GameTick();
    EXPECT_EQ(petState.tickCount, 10) << int{form};
    EXPECT_EQ(frameIndex, 1) << int{form};
    EXPECT_EQ(animationCountdown, 5) << int{form};
  }
}

TEST_F(GameTickTest, OneShotAnimationCountsDownInsteadOfChatter) {
  // The countdown stays above zero after this tick, so the train animation must be kept.
  currentAnimation = kAnimationTrain;
  animationCountdown = 3;
  animationLength = 4;
  GameTick();
  EXPECT_EQ(animationCountdown, 2);
  EXPECT_EQ(currentAnimation, kAnimationTrain);
}

}  // namespace
