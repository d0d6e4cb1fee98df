/*
 * Checks the game state's start values and the constants that go with it: the collection marks,
 * the title and the set of standing animations. The tests are independent of one another and need
 * no window or data files, since they work on a local GameState or on constants.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/GameState.h"
#include "platform/text/ShiftJis.h"

namespace {

TEST(GameState, AFreshOneHoldsTheStartValues) {
  GameState played;
  // Sets fields to values other than their defaults, so the checks after the assignment show a
  // real reset.
  played.currentAnimation = played.animationCountdown = played.frameIndex = 5;
  played.animationLength = played.gradeUpPending = played.gradeUpCommand = 5;
  played.exhausted = played.nightSleep = played.nightDisturbed = played.memoryMode = 5;
  played.stayOnTop = played.windowX = played.windowY = 5;
  played.collection.fill(5);
  played.mainWindow = 5;
  played.petState.day = 5;

  // What a test or a new Game does to start over.
  played = GameState{};
  EXPECT_EQ(played.currentAnimation, kAnimationIdle);
  EXPECT_EQ(played.animationCountdown, -1);
  EXPECT_EQ(played.frameIndex, 0);
  EXPECT_EQ(played.animationLength, 0);
  EXPECT_EQ(played.gradeUpPending, 0);
  EXPECT_EQ(played.gradeUpCommand, 0);
  EXPECT_EQ(played.exhausted, 0);
  EXPECT_EQ(played.nightSleep, 0);
  EXPECT_EQ(played.nightDisturbed, 0);
  EXPECT_EQ(played.memoryMode, 0);
  EXPECT_EQ(played.stayOnTop, 0);
  EXPECT_EQ(played.windowX, 48);
  EXPECT_EQ(played.windowY, 32);
  EXPECT_EQ(played.collection, CollectionBytes{});
  EXPECT_EQ(played.mainWindow, 0u);
  EXPECT_EQ(played.petState.day, 0);
  EXPECT_FALSE(played.virtualStartMinute.has_value());
}

TEST(GameState, CollectionMarksAreDistinctAndOnlyTheStartingFormsIsZero) {
  EXPECT_EQ(collectionMarks[0], 0);
  // A set drops duplicates, so equal sizes mean that all marks after the first differ.
  std::set<int> marks(collectionMarks.begin() + 1, collectionMarks.end());
  EXPECT_EQ(marks.size(), collectionMarks.size() - 1);
  EXPECT_EQ(marks.count(0), 0u);
}

TEST(GameState, TitleIsShiftJis) {
  // Compares the raw bytes first, then their decoded form.
  EXPECT_STREQ(appTitle, "\x83\x8A\x83\x4A\x82\xCC\x82\xDB\x82\xDE\x82\xE9");
  EXPECT_EQ(platform::FromShiftJis(appTitle), "リカのぽむる");
}

TEST(GameState, StandingAnimations) {
  for (int id = 0; id < kAnimationCount; ++id) {
    // By the fixture's order of ids these are exhausted, asleep and idle.
    EXPECT_EQ(IsStandingAnimation(id), id == 3 || id == 6 || id == 9) << id;
  }
}

}  // namespace
