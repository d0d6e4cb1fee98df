/*
 * Checks the global game state: the values a reset leaves, the distinct collection marks, the
 * title's Shift-JIS bytes and the animation ids that count as standing.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/GameState.h"
#include "platform/core/ShiftJis.h"

namespace {

TEST(GameState, ResetGivesTheStartValues) {
  // A field that ResetGameState left alone would keep this 5 and fail its check below, as windowX
  // would, which must be 48.
  currentAnimation = animationCountdown = frameIndex = animationLength = 5;
  gradeUpPending = gradeUpCommand = exhausted = nightSleep = nightDisturbed = memoryMode = 5;
  stayOnTop = windowX = windowY = 5;
  collection.fill(5);
  mainWindow = appInstance = windowRegion = 5;

  ResetGameState();
  EXPECT_EQ(currentAnimation, kAnimationIdle);
  EXPECT_EQ(animationCountdown, -1);
  EXPECT_EQ(frameIndex, 0);
  EXPECT_EQ(animationLength, 0);
  EXPECT_EQ(gradeUpPending, 0);
  EXPECT_EQ(gradeUpCommand, 0);
  EXPECT_EQ(exhausted, 0);
  EXPECT_EQ(nightSleep, 0);
  EXPECT_EQ(nightDisturbed, 0);
  EXPECT_EQ(memoryMode, 0);
  EXPECT_EQ(stayOnTop, 0);
  EXPECT_EQ(windowX, 48);
  EXPECT_EQ(windowY, 32);
  EXPECT_EQ(collection, CollectionBytes{});
  EXPECT_EQ(mainWindow, 0u);
  EXPECT_EQ(appInstance, 0u);
  EXPECT_EQ(windowRegion, 0u);
}

TEST(GameState, CollectionMarksAreDistinctAndOnlyTheStartingFormsIsZero) {
  EXPECT_EQ(collectionMarks[0], 0);
  // A set drops duplicates, so its size matches the number of entries after the first only when
  // those entries all differ.
  std::set<int> marks(collectionMarks.begin() + 1, collectionMarks.end());
  EXPECT_EQ(marks.size(), collectionMarks.size() - 1);
  EXPECT_EQ(marks.count(0), 0u);
}

TEST(GameState, TitleIsShiftJis) {
  // Six characters at two bytes each make twelve bytes.
  EXPECT_STREQ(appTitle, "\x83\x8A\x83\x4A\x82\xCC\x82\xDB\x82\xDE\x82\xE9");
  EXPECT_EQ(platform::FromShiftJis(appTitle), "リカのぽむる");
}

TEST(GameState, StandingAnimations) {
  for (int id = 0; id < kAnimationCount; ++id) {
    EXPECT_EQ(IsStandingAnimation(id), id == 3 || id == 6 || id == 9) << id;
  }
}

}  // namespace
