// Which animation the pet plays and what it says, tick by tick.
#include <algorithm>
#include <vector>

#include "data/CharacterData.h"
#include "director/AnimationDirector.h"
#include "director/CommandHandler.h"
#include "director/DirectorFixture.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/core/Random.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"

namespace director_testing {
namespace {

// Care button states in the order CareButtonsEnabled returns them: train, study, charm, praise,
// drink. That is why kDrinkOnly has its 1 in the last place.
const std::vector<int> kAllEnabled = {1, 1, 1, 1, 1};
const std::vector<int> kAllDisabled = {0, 0, 0, 0, 0};
const std::vector<int> kDrinkOnly = {0, 0, 0, 0, 1};

using AnimationDirectorTest = DirectorTest;

// For train, charm and study the line is a base plus the form, so form 3 gives 63, 111 and 87. The
// praise rows fit 132 plus half the percent: 70 gives 167 and 1 gives 132. Each pair of rows
// around a limit, such as 74 and 75 for train, pins down the last percent that still speaks.
TEST_F(AnimationDirectorTest, StartLineFollowsTheDrawnPercent) {
  const struct {
    int animation;
    int percent;
    int line;  // -1: nothing said
    int delay;
  } cases[] = {
      {kAnimationTrain, 74, 60 + 3, 6},  {kAnimationTrain, 75, -1, 0},
      {kAnimationCharm, 0, 108 + 3, 6},  {kAnimationCharm, 75, -1, 0},
      {kAnimationStudy, 74, 84 + 3, 12}, {kAnimationStudy, 99, -1, 0},
      {kAnimationPraise, 70, 167, 8},    {kAnimationPraise, 71, -1, 0},
      {kAnimationPraise, 1, 132, 8},     {kAnimationJoy, 0, -1, 0},
      {kAnimationExhausted, 0, -1, 0},   {kAnimationIdle, 0, -1, 0},
  };
  petState.form = 3;
  for (const auto& c : cases) {
    // Puts a known line in the balloon first, so that -1 afterwards proves StartAnimation cleared
    // it instead of leaving it alone.
    SayLine(5, 0);
    // The seeding has to come right before StartAnimation, because any draw in between would use
    // up the prepared percent.
    SeedForPercent(c.percent);
    StartAnimation(c.animation);
    EXPECT_EQ(currentAnimation, c.animation);
    EXPECT_EQ(animationCountdown, kSequenceLengths[c.animation]);
    EXPECT_EQ(balloonLine, c.line) << c.animation << " r " << c.percent;
    if (c.line >= 0) {
      // The balloon's time is the line's own delay plus 16, so a train line lasts 6 + 16 = 22.
      EXPECT_EQ(balloonTimer, c.delay + 16) << c.animation;
    }
  }
}

TEST_F(AnimationDirectorTest, WokenAndDrinkLinesReadTheGauges) {
  petState.affection = 45;  // grade 4
  StartAnimation(kAnimationWoken);
  EXPECT_EQ(balloonLine, 3 + PetState::Grade(45));
  EXPECT_EQ(balloonTimer, 5 + 16);

  petState.fullness = 100;
  // Works out the expected choice ahead of time. The first draw is thrown away because
  // StartAnimation draws once before the value taken modulo 3, and seeding with 9 again makes it
  // see the same sequence.
  platform::SeedRandom(9);
  platform::NextRandom();
  const int d = platform::NextRandom() % 3;
  platform::SeedRandom(9);
  StartAnimation(kAnimationDrink);
  EXPECT_EQ(balloonLine, 168 + 3 * PetState::Grade(100) + d);
  EXPECT_EQ(balloonTimer, 8 + 16);
}

// Id 12 lies beyond the ten animations. The call must leave the animation, countdown and frame
// alone, yet it still picks a line, here 60 plus form 2.
TEST_F(AnimationDirectorTest, RefusedIdKeepsTheAnimationButSaysItsLine) {
  petState.form = 2;
  StartAnimation(kAnimationTrain);
  animationCountdown = 5;
  frameIndex = 3;
  SayLine(9, 0);
  SeedForPercent(10);
  StartAnimation(12);
  EXPECT_EQ(currentAnimation, kAnimationTrain);
  EXPECT_EQ(animationCountdown, 5);
  EXPECT_EQ(frameIndex, 3);
  EXPECT_EQ(balloonLine, 60 + 2);
}

// When a care animation runs out, the update that follows must choose the next animation and set
// the buttons from the gauges and the hour. Hours run past 24, so hour 26 is still the night of
// the same day.
TEST_F(AnimationDirectorTest, CareAnimationEndsInAForcedUpdate) {
  const struct {
    int stamina;
    int hour;
    int animation;
    std::vector<int> buttons;
  } cases[] = {
      {80, 12, kAnimationIdle, kAllEnabled},
      {20, 12, kAnimationExhausted, kDrinkOnly},
      {80, 26, kAnimationAsleep, kAllEnabled},
  };
  for (const auto& c : cases) {
    petState.hour = static_cast<std::uint8_t>(c.hour);
    // The cases share global state, and the exhausted case leaves its flag set, so each round
    // begins with all three flags cleared.
    exhausted = nightSleep = nightDisturbed = 0;
    StartAnimation(kAnimationCharm);
    // Care buttons start disabled, so a button found enabled later was enabled by the update at
    // the end of the animation.
    SetCareButtons(0, 1);
    petState.stamina = static_cast<std::uint8_t>(c.stamina);
    // Charm lasts 10 steps. Nine of them must change nothing, and the tenth ends the animation,
    // which catches a countdown that is off by one.
    for (int i = 0; i < kSequenceLengths[kAnimationCharm] - 1; ++i) CountdownStep();
    EXPECT_EQ(currentAnimation, kAnimationCharm);
    EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
    CountdownStep();
    EXPECT_EQ(currentAnimation, c.animation) << c.stamina << " " << c.hour;
    EXPECT_EQ(CareButtonsEnabled(), c.buttons) << c.stamina << " " << c.hour;
  }
}

// A pending grade-up puts the joy animation between the care animation and the update. The flag is
// cleared when joy starts, so joy plays once and its own end leads to the normal update, which
// enables the buttons.
TEST_F(AnimationDirectorTest, GradeUpPlaysJoyBeforeTheUpdate) {
  petState.strength = 38;  // one training lifts it into the next grade
  HandleCommand(208, 1);
  ASSERT_EQ(gradeUpPending, 1);
  EXPECT_EQ(gradeUpCommand, 208);
  // Each of these 15 ticks takes one step off the train countdown, and the last one starts joy.
  // Nothing of joy is painted yet, because Tick repaints before it steps.
  Ticks(kSequenceLengths[kAnimationTrain]);
  EXPECT_EQ(currentAnimation, kAnimationJoy);
  EXPECT_EQ(gradeUpPending, 0);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
  Tick();  // the repaint that shows the joy animation's first frame
  // Probes the icon's top right pixel, since the top left one is transparent in the fixture's
  // pictures. The height follows from joy's countdown of 12: 5 * (12 - 8) puts the icon 20 pixels
  // below the top of the pet area.
  EXPECT_EQ(MainPixels().PixelAt(kPetAreaX + 2 + kIconSize - 1, kPetAreaY + 5 * (12 - 8)),
            kTrainIconColour);
  // Joy lasts 12 ticks and the repaint above already used one, so 11 remain.
  Ticks(kSequenceLengths[kAnimationJoy] - 1);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
}

// Stamina 30 still counts as exhausted and 31 does not. With the flag already set, an unforced
// update leaves animation and buttons as they are, and a forced one applies both again. Recovery
// needs no force.
TEST_F(AnimationDirectorTest, ExhaustionOnlyRestartsWhenForced) {
  petState.stamina = 30;
  exhausted = 1;
  currentAnimation = kAnimationIdle;
  SetCareButtons(1, 1);
  UpdateAnimationState(0);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
  UpdateAnimationState(1);
  EXPECT_EQ(currentAnimation, kAnimationExhausted);
  EXPECT_EQ(CareButtonsEnabled(), kDrinkOnly);

  petState.stamina = 31;
  UpdateAnimationState(0);
  EXPECT_EQ(exhausted, 0);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
}

// In memory mode the exhausted flag and the animation still follow stamina, but neither entering
// nor leaving exhaustion may enable a care button.
TEST_F(AnimationDirectorTest, MemoryModeKeepsTheCareButtonsDisabled) {
  memoryMode = 1;
  petState.clockRunning = 0;
  const struct {
    int stamina;
    int exhaustedBefore;
    int animation;
  } cases[] = {
      {20, 0, kAnimationExhausted},  // would be drink-only in a living pet
      {50, 1, kAnimationIdle},       // would be all enabled
  };
  for (const auto& c : cases) {
    SetCareButtons(0, 1);
    StartAnimation(kAnimationIdle);
    petState.stamina = static_cast<std::uint8_t>(c.stamina);
    // Set to the opposite of what the stamina calls for, so each case is a change of state and not
    // a repeat. An unforced update acts on such a change.
    exhausted = c.exhaustedBefore;
    UpdateAnimationState(0);
    EXPECT_EQ(currentAnimation, c.animation) << c.stamina;
    EXPECT_EQ(exhausted, c.exhaustedBefore == 0 ? 1 : 0) << c.stamina;
    EXPECT_EQ(CareButtonsEnabled(), kAllDisabled) << c.stamina;
  }
}

TEST_F(AnimationDirectorTest, DrinkWhileExhaustedChoosesItsLineBeforeDrinking) {
  petState.stamina = 20;
  petState.fullness = 10;  // grade 1 before drinking
  UpdateAnimationState(1);
  ASSERT_EQ(CareButtonsEnabled(), kDrinkOnly);
  HandleCommand(202, 1);
  EXPECT_EQ(currentAnimation, kAnimationDrink);
  EXPECT_GE(balloonLine, 168 + 3);
  EXPECT_LE(balloonLine, 168 + 3 + 2);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
}

TEST_F(AnimationDirectorTest, NightSleepAndWakingUp) {
  petState.hour = 25;
  petState.tickCount = 3;
  petState.affection = 45;
  Tick();
  ASSERT_EQ(currentAnimation, kAnimationAsleep);
  EXPECT_EQ(nightSleep, 1);

  HandleCommand(207, 1);  // any care button wakes the pet instead of acting
  EXPECT_EQ(currentAnimation, kAnimationWoken);
  EXPECT_EQ(balloonLine, 3 + PetState::Grade(45));
  // Waking costs 15 affection, 45 to 30.
  EXPECT_EQ(petState.affection, 30);
  EXPECT_EQ(petState.brains, 30);
  EXPECT_EQ(nightDisturbed, 1);
  EXPECT_EQ(nightSleep, 0);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);

  Ticks(kSequenceLengths[kAnimationWoken]);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
  // nightDisturbed is what holds sleep off here: the hour is still a night hour, and without the
  // flag an update would put the pet back to sleep.
  Ticks(100);
  EXPECT_EQ(currentAnimation, kAnimationIdle) << "no sleep again that night";

  while (petState.hour != 0) Tick();
  // Tick updates the animation before it advances the clock, so the update that sees hour 0 and
  // clears the night flags comes one tick after the hour changes.
  Tick();
  EXPECT_EQ(nightSleep, 0);
  EXPECT_EQ(nightDisturbed, 0);
}

// Affection is kept in an unsigned byte, so taking 15 from 10 without a limit would wrap round to
// 251 instead of stopping at 0.
TEST_F(AnimationDirectorTest, WakingTakesAffectionDownToZeroAtMost) {
  petState.affection = 10;
  currentAnimation = kAnimationAsleep;
  HandleCareCommand(201);
  EXPECT_EQ(petState.affection, 0);
  EXPECT_EQ(currentAnimation, kAnimationWoken);
}

// An empty pet loses one affection per unforced update at tick 0 of the hour and none at tick 1. A
// forced update, as at an animation's end, also costs one point.
TEST_F(AnimationDirectorTest, StarvationCostsAffectionHourlyAndAtEveryAnimationEnd) {
  petState.fullness = 0;
  petState.affection = 5;
  petState.tickCount = 0;
  UpdateAnimationState(0);
  EXPECT_EQ(petState.affection, 4);
  EXPECT_EQ(currentAnimation, kAnimationExhausted);
  petState.tickCount = 1;
  UpdateAnimationState(0);
  EXPECT_EQ(petState.affection, 4);
  petState.tickCount = 0;
  UpdateAnimationState(0);
  EXPECT_EQ(petState.affection, 3);
  EXPECT_EQ(currentAnimation, kAnimationExhausted) << "not restarted";
  // The tick count is still 0, so the hourly and the forced reason apply together and still cost a
  // single point, 3 to 2.
  UpdateAnimationState(1);
  EXPECT_EQ(petState.affection, 2);
}

// Idle has three lines per form, so form 4 starts at 195 + 12 = 207. Exhausted has one per form,
// 36 + 4 = 40, and asleep has two, starting at 267 + 8 = 275. Idle stays silent from 90 percent
// on, and a care animation has no chatter.
TEST_F(AnimationDirectorTest, HourlyChatterByAnimation) {
  petState.form = 4;
  petState.tickCount = 0;
  const struct {
    int animation;
    int percent;
    int line;
  } cases[] = {
      {kAnimationIdle, 89, 195 + 12 + 2},
      {kAnimationIdle, 90, -1},
      {kAnimationIdle, 0, 195 + 12},
      {kAnimationExhausted, 99, 36 + 4},
      {kAnimationAsleep, 99, 267 + 8 + 1},
      {kAnimationAsleep, 49, 267 + 8},
      {kAnimationCharm, 0, -1},
  };
  for (const auto& c : cases) {
    ClearBalloon();
    currentAnimation = c.animation;
    SeedForPercent(c.percent);
    RandomChatter();
    EXPECT_EQ(balloonLine, c.line) << c.animation << " r " << c.percent;
  }
  // Percent 0 would speak at tick 0, so the silence here is due to the tick count alone.
  currentAnimation = kAnimationIdle;
  petState.tickCount = 1;
  SeedForPercent(0);
  RandomChatter();
  EXPECT_EQ(balloonLine, -1);
}

// Memory mode uses the same lines at other moments. Idle speaks at ticks such as 5 and 117 when
// the percent is below 60; exhausted and asleep speak at 40 and 115 when it is below 90. Tick 0,
// the living pet's moment, is silent.
TEST_F(AnimationDirectorTest, MemoryModeChatterByTick) {
  memoryMode = 1;
  petState.form = 4;
  const struct {
    int tick;
    int animation;
    int percent;
    int line;
  } cases[] = {
      {5, kAnimationIdle, 59, 195 + 12 + 2},
      {117, kAnimationIdle, 0, 195 + 12},
      {5, kAnimationIdle, 60, -1},
      {40, kAnimationExhausted, 89, 36 + 4},
      {115, kAnimationAsleep, 89, 267 + 8 + 1},
      {40, kAnimationAsleep, 90, -1},
      {0, kAnimationIdle, 0, -1},
      {5, kAnimationAsleep, 0, -1},
  };
  for (const auto& c : cases) {
    ClearBalloon();
    currentAnimation = c.animation;
    petState.tickCount = c.tick;
    SeedForPercent(c.percent);
    RandomChatter();
    EXPECT_EQ(balloonLine, c.line) << c.tick << " " << c.animation << " r " << c.percent;
  }
}

TEST_F(AnimationDirectorTest, MemoryModeReplaysOnItsSchedule) {
  memoryMode = 1;
  // The replay is drawn at random, so the test accepts any id from this list. It leaves out 0, 4
  // and 9, which are woken, joy and idle; as idle is missing, a match also proves that a replay
  // began.
  const std::vector<int> replayed = {1, 2, 3, 5, 6, 7, 8};
  for (int t : {70, 72, 74, 180, 184}) {
    StartAnimation(kAnimationIdle);
    petState.tickCount = t;
    MemoryModeSchedule();
    EXPECT_NE(std::find(replayed.begin(), replayed.end(), currentAnimation), replayed.end()) << t;
  }
  // A replay replaces the idle animation but not one already playing, as tick 72 shows with the
  // sleeping pet. Ticks 0 and 110 bring the pet back to idle, and ticks such as 75 and 190 change
  // nothing.
  const struct {
    int tick;
    int before;
    int after;
  } cases[] = {{72, kAnimationAsleep, kAnimationAsleep},
               {75, kAnimationIdle, kAnimationIdle},
               {0, kAnimationAsleep, kAnimationIdle},
               {110, kAnimationCharm, kAnimationIdle},
               {190, kAnimationExhausted, kAnimationExhausted}};
  for (const auto& c : cases) {
    StartAnimation(c.before);
    petState.tickCount = c.tick;
    MemoryModeSchedule();
    EXPECT_EQ(currentAnimation, c.after) << c.tick;
  }
  // The last case left the exhausted animation in place at tick 190. A forced update still returns
  // it to idle in memory mode.
  UpdateAnimationState(1);
  EXPECT_EQ(currentAnimation, kAnimationIdle);
}

}  // namespace
}  // namespace director_testing
