// Which animation the pet plays and what it says, tick by tick.
#include <algorithm>
#include <vector>

#include "app/GameTick.h"
#include "data/CharacterData.h"
#include "director/AnimationDirector.h"
#include "director/CommandHandler.h"
#include "director/DirectorFixture.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "ui/MainControls.h"
#include "ui/Scene.h"
#include "ui/SpeechBalloon.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

namespace director_testing {
namespace {

// The entries follow the order CareButtonsEnabled returns: train, study, charm, praise, drink.
// That is why the single 1 in kDrinkOnly stands last.
const std::vector<int> kAllEnabled = {1, 1, 1, 1, 1};
const std::vector<int> kAllDisabled = {0, 0, 0, 0, 0};
const std::vector<int> kDrinkOnly = {0, 0, 0, 0, 1};

using AnimationDirectorTest = DirectorTest;

// StartAnimation spends one draw on whether to speak. Train, charm and study add the form to their
// first line, so train with form 3 says 60 + 3 = 63 at 74 and nothing at 75. Praise still speaks
// at 70 and is silent at 71; its two spoken rows fit 132 + percent / 2, giving 132 and 167.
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
  game->petState.form = 3;
  for (const auto& c : cases) {
    // Puts up a line that no row expects, so a result of -1 proves that StartAnimation took the
    // old balloon away.
    SayLine(5, 0);
    // Must stay directly before StartAnimation, because any draw in between would use up the
    // chosen percent.
    SeedForPercent(c.percent);
    StartAnimation(c.animation);
    EXPECT_EQ(game->currentAnimation, c.animation);
    EXPECT_EQ(game->animationCountdown, kSequenceLengths[c.animation]);
    EXPECT_EQ(ui->balloonLine, c.line) << c.animation << " r " << c.percent;
    if (c.line >= 0) {
      // The balloon outlasts the row's delay by 16, so a train line starts at 6 + 16 = 22.
      EXPECT_EQ(ui->balloonTimer, c.delay + 16) << c.animation;
    }
  }
}

TEST_F(AnimationDirectorTest, WokenAndDrinkLinesReadTheGauges) {
  game->petState.affection = 45;  // grade 4
  StartAnimation(kAnimationWoken);
  EXPECT_EQ(ui->balloonLine, 3 + PetState::Grade(45));
  EXPECT_EQ(ui->balloonTimer, 5 + 16);

  game->petState.fullness = 100;
  // Rehearses the draws: the first is thrown away and the second, modulo 3, picks one of three
  // variants. Seeding with 9 again lets StartAnimation meet the same sequence, so d predicts its
  // choice.
  game->random.Seed(9);
  game->random.Next();
  const int d = game->random.Next() % 3;
  game->random.Seed(9);
  StartAnimation(kAnimationDrink);
  EXPECT_EQ(ui->balloonLine, 168 + 3 * PetState::Grade(100) + d);
  EXPECT_EQ(ui->balloonTimer, 8 + 16);
}

// The line follows the animation that is still current, not the refused id. Train stays, the draw
// of 10 is under its limit of 75, and form 2 gives 60 + 2 = 62. Countdown and frame are moved off
// their starting values first, so a hidden restart would show.
TEST_F(AnimationDirectorTest, RefusedIdKeepsTheAnimationButSaysItsLine) {
  game->petState.form = 2;
  StartAnimation(kAnimationTrain);
  game->animationCountdown = 5;
  game->frameIndex = 3;
  SayLine(9, 0);
  SeedForPercent(10);
  StartAnimation(12);
  EXPECT_EQ(game->currentAnimation, kAnimationTrain);
  EXPECT_EQ(game->animationCountdown, 5);
  EXPECT_EQ(game->frameIndex, 3);
  EXPECT_EQ(ui->balloonLine, 60 + 2);
}

// The last countdown step must choose the next animation even if no condition has just changed.
// Otherwise the pet would stay in the finished care animation with its buttons disabled. Asleep
// enables all the buttons because pressing one is how the pet is woken.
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
    game->petState.hour = static_cast<std::uint8_t>(c.hour);
    // These flags outlive a row. An exhausted or nightSleep left at 1 would make the next row
    // start from the wrong state.
    game->exhausted = game->nightSleep = game->nightDisturbed = 0;
    StartAnimation(kAnimationCharm);
    SetCareButtons(CareButtons::AllDisabled);
    game->petState.stamina = static_cast<std::uint8_t>(c.stamina);
    // Stops one step short of the end to show that neither animation nor buttons change early.
    for (int i = 0; i < kSequenceLengths[kAnimationCharm] - 1; ++i) CountdownStep();
    EXPECT_EQ(game->currentAnimation, kAnimationCharm);
    EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
    CountdownStep();
    EXPECT_EQ(game->currentAnimation, c.animation) << c.stamina << " " << c.hour;
    EXPECT_EQ(CareButtonsEnabled(), c.buttons) << c.stamina << " " << c.hour;
  }
}

// A pending grade-up takes the place of the forced update when training ends. Joy plays first with
// the buttons still disabled, and only its own end brings back idle and the buttons.
TEST_F(AnimationDirectorTest, GradeUpPlaysJoyBeforeTheUpdate) {
  game->petState.strength = 38;  // one training lifts it into the next grade
  HandleCommand(208, 1);
  ASSERT_EQ(game->gradeUpPending, 1);
  EXPECT_EQ(game->gradeUpCommand, 208);
  Ticks(kSequenceLengths[kAnimationTrain]);
  EXPECT_EQ(game->currentAnimation, kAnimationJoy);
  EXPECT_EQ(game->gradeUpPending, 0);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
  GameTick();  // the repaint that shows the joy animation's first frame
  EXPECT_EQ(MainPixels().PixelAt(kPetAreaX + 2 + kIconSize - 1, kPetAreaY + 5 * (12 - 8)),
            kTrainIconColour);
  // One less than the full length, since the repaint tick above already counted down one step of
  // joy.
  Ticks(kSequenceLengths[kAnimationJoy] - 1);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
}

// Stamina 30 counts as exhausted and 31 does not. While the flag already matches the gauge,
// IfChanged leaves animation and buttons alone; Restart applies the state regardless.
TEST_F(AnimationDirectorTest, ExhaustionOnlyRestartsWhenForced) {
  game->petState.stamina = 30;
  game->exhausted = 1;
  // Set directly rather than through StartAnimation, to pair a raised flag with an idle pet. A
  // wrongful restart would then be visible.
  game->currentAnimation = kAnimationIdle;
  SetCareButtons(CareButtons::AllEnabled);
  UpdateAnimationState(AnimationUpdate::IfChanged);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
  UpdateAnimationState(AnimationUpdate::Restart);
  EXPECT_EQ(game->currentAnimation, kAnimationExhausted);
  EXPECT_EQ(CareButtonsEnabled(), kDrinkOnly);

  game->petState.stamina = 31;
  UpdateAnimationState(AnimationUpdate::IfChanged);
  EXPECT_EQ(game->exhausted, 0);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
}

// The exhausted flag and the animation still change in memory mode, and only the button update is
// held back. Each row crosses the limit in one direction, so the flag flips from 0 to 1, then from
// 1 to 0.
TEST_F(AnimationDirectorTest, MemoryModeKeepsTheCareButtonsDisabled) {
  game->memoryMode = 1;
  game->petState.clockRunning = 0;
  const struct {
    int stamina;
    int exhaustedBefore;
    int animation;
  } cases[] = {
      {20, 0, kAnimationExhausted},  // would be drink-only in a living pet
      {50, 1, kAnimationIdle},       // would be all enabled
  };
  for (const auto& c : cases) {
    SetCareButtons(CareButtons::AllDisabled);
    StartAnimation(kAnimationIdle);
    game->petState.stamina = static_cast<std::uint8_t>(c.stamina);
    game->exhausted = c.exhaustedBefore;
    UpdateAnimationState(AnimationUpdate::IfChanged);
    EXPECT_EQ(game->currentAnimation, c.animation) << c.stamina;
    EXPECT_EQ(game->exhausted, c.exhaustedBefore == 0 ? 1 : 0) << c.stamina;
    EXPECT_EQ(CareButtonsEnabled(), kAllDisabled) << c.stamina;
  }
}

// The line must come from the fullness before the drink. Grade 1 gives 168 + 3 = 171 plus a random
// 0 to 2, so 171 to 173 are accepted; grade 2 would start at 174.
TEST_F(AnimationDirectorTest, DrinkWhileExhaustedChoosesItsLineBeforeDrinking) {
  game->petState.stamina = 20;
  game->petState.fullness = 10;  // grade 1 before drinking
  UpdateAnimationState(AnimationUpdate::Restart);
  ASSERT_EQ(CareButtonsEnabled(), kDrinkOnly);
  HandleCommand(202, 1);
  EXPECT_EQ(game->currentAnimation, kAnimationDrink);
  EXPECT_GE(ui->balloonLine, 168 + 3);
  EXPECT_LE(ui->balloonLine, 168 + 3 + 2);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);
}

// Waking costs 15 affection, 45 to 30, yet the spoken line uses the grade from before the loss: 3
// + 4 = 7. nightDisturbed then prevents a second sleep until the new day clears both night flags.
TEST_F(AnimationDirectorTest, NightSleepAndWakingUp) {
  game->petState.hour = 25;
  game->petState.tickCount = 3;
  game->petState.affection = 45;
  GameTick();
  ASSERT_EQ(game->currentAnimation, kAnimationAsleep);
  EXPECT_EQ(game->nightSleep, 1);

  HandleCommand(207, 1);  // any care button wakes the pet instead of acting
  EXPECT_EQ(game->currentAnimation, kAnimationWoken);
  EXPECT_EQ(ui->balloonLine, 3 + PetState::Grade(45));
  EXPECT_EQ(game->petState.affection, 30);
  EXPECT_EQ(game->petState.brains, 30);
  EXPECT_EQ(game->nightDisturbed, 1);
  EXPECT_EQ(game->nightSleep, 0);
  EXPECT_EQ(CareButtonsEnabled(), kAllDisabled);

  Ticks(kSequenceLengths[kAnimationWoken]);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
  EXPECT_EQ(CareButtonsEnabled(), kAllEnabled);
  Ticks(100);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle) << "no sleep again that night";

  while (game->petState.hour != 0) GameTick();
  // The loop ends as soon as the hour reads 0; one further tick runs before the flags are checked.
  GameTick();
  EXPECT_EQ(game->nightSleep, 0);
  EXPECT_EQ(game->nightDisturbed, 0);
}

// Waking takes 15, so an affection of 10 has to stop at 0 instead of passing below it.
TEST_F(AnimationDirectorTest, WakingTakesAffectionDownToZeroAtMost) {
  game->petState.affection = 10;
  game->currentAnimation = kAnimationAsleep;
  HandleCareCommand(201);
  EXPECT_EQ(game->petState.affection, 0);
  EXPECT_EQ(game->currentAnimation, kAnimationWoken);
}

// An empty fullness makes the pet exhausted whatever its stamina. The loss is one point when
// tickCount is 0 and nothing at tickCount 1, so the calls here go 5, 4, 4, 3, 2.
TEST_F(AnimationDirectorTest, StarvationCostsAffectionHourlyAndAtEveryAnimationEnd) {
  game->petState.fullness = 0;
  game->petState.affection = 5;
  game->petState.tickCount = 0;
  UpdateAnimationState(AnimationUpdate::IfChanged);
  EXPECT_EQ(game->petState.affection, 4);
  EXPECT_EQ(game->currentAnimation, kAnimationExhausted);
  game->petState.tickCount = 1;
  UpdateAnimationState(AnimationUpdate::IfChanged);
  EXPECT_EQ(game->petState.affection, 4);
  game->petState.tickCount = 0;
  UpdateAnimationState(AnimationUpdate::IfChanged);
  EXPECT_EQ(game->petState.affection, 3);
  EXPECT_EQ(game->currentAnimation, kAnimationExhausted) << "not restarted";
  UpdateAnimationState(AnimationUpdate::Restart);
  EXPECT_EQ(game->petState.affection, 2);
}

// Outside memory mode the pet chats only when tickCount is 0. With form 4 the idle lines start at
// 195 + 12 = 207 and the sleeping ones at 267 + 8 = 275, and a higher percent selects a later
// variant: 89 gives 209 and 99 gives 276. Idle falls silent from 90.
TEST_F(AnimationDirectorTest, HourlyChatterByAnimation) {
  game->petState.form = 4;
  game->petState.tickCount = 0;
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
    // Resets the line to -1, so a silent row cannot pass or fail on what the previous row said.
    ClearBalloon();
    game->currentAnimation = c.animation;
    SeedForPercent(c.percent);
    RandomChatter();
    EXPECT_EQ(ui->balloonLine, c.line) << c.animation << " r " << c.percent;
  }
  game->currentAnimation = kAnimationIdle;
  game->petState.tickCount = 1;
  SeedForPercent(0);
  RandomChatter();
  EXPECT_EQ(ui->balloonLine, -1);
}

// Memory mode has its own ticks for each animation: idle speaks at 5 and 117 but not at 0, and a
// sleeping pet is silent at 5. The limits differ too, with idle speaking at 59 and silent at 60,
// and sleep speaking at 89 and silent at 90.
TEST_F(AnimationDirectorTest, MemoryModeChatterByTick) {
  game->memoryMode = 1;
  game->petState.form = 4;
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
    game->currentAnimation = c.animation;
    game->petState.tickCount = c.tick;
    SeedForPercent(c.percent);
    RandomChatter();
    EXPECT_EQ(ui->balloonLine, c.line) << c.tick << " " << c.animation << " r " << c.percent;
  }
}

TEST_F(AnimationDirectorTest, MemoryModeReplaysOnItsSchedule) {
  game->memoryMode = 1;
  // The generator is not seeded for a particular pick, so any id in this list is accepted.
  const std::vector<int> replayed = {1, 2, 3, 5, 6, 7, 8};
  for (int t : {70, 72, 74, 180, 184}) {
    StartAnimation(kAnimationIdle);
    game->petState.tickCount = t;
    MemoryModeSchedule();
    EXPECT_NE(std::find(replayed.begin(), replayed.end(), game->currentAnimation), replayed.end())
        << t;
  }
  // A replay needs both a scheduled tick and a suitable animation: 72 leaves a sleeping pet alone,
  // and 75 does nothing to an idle one. Ticks 0 and 110 return sleep and charm to idle, while 190
  // leaves exhaustion in place.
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
    game->petState.tickCount = c.tick;
    MemoryModeSchedule();
    EXPECT_EQ(game->currentAnimation, c.after) << c.tick;
  }
  // The last row left the pet exhausted although its stamina is not low, so a forced update has to
  // bring it back to idle.
  UpdateAnimationState(AnimationUpdate::Restart);
  EXPECT_EQ(game->currentAnimation, kAnimationIdle);
}

}  // namespace
}  // namespace director_testing
