// Care buttons on a restored pet, through the program's own tick: the typical
// train click, grade-ups, exhaustion and night sleep.
#include <gtest/gtest.h>

#include "DumpReading.h"
#include "RestoredPet.h"

namespace {

TEST(Care, TrainClickPlaysItsAnimationSaysItsLineAndEnablesTheButtonsAtTheEnd) {
  // A fixed seed makes the run repeatable.
  RestoredPet run(SavedPet{}, {"--seed", "1"});
  SimSession& sim = *run.sim;
  // Animation 9 is the one the pet returns to when a one-shot animation has ended.
  ASSERT_EQ(sim.Dump()["game"]["currentAnimation"], 9);

  sim.Send("click BtnTrainWnd");
  const nlohmann::json clicked = sim.Dump();
  // The length comes from the character's own data, so the counts below follow the archive instead
  // of a fixed number.
  const int length = SequenceLength(8);
  EXPECT_EQ(clicked["game"]["currentAnimation"], 8);
  EXPECT_EQ(clicked["game"]["animationCountdown"], length);
  EXPECT_EQ(clicked["game"]["frameIndex"], 0);
  // Training adds 2 to the saved strength of 30 and takes 20 from the saved stamina of 100. The
  // effect is there at the click, not at the end of the animation.
  EXPECT_EQ(clicked["pet"]["strength"], 32);
  EXPECT_EQ(clicked["pet"]["stamina"], 80);
  EXPECT_EQ(clicked["game"]["gradeUpPending"], 0);
  EXPECT_EQ(CareButtonsEnabled(clicked), kAllCareDisabled);
  // The line waits 6 repaints, then shows for 16; the command's own repaint
  // was the first.
  EXPECT_EQ(clicked["balloon"]["line"], 60);
  EXPECT_EQ(clicked["balloon"]["timer"], 6 + 16 - 1);
  // From 21, four ticks lead to 17, the last waiting value; the fifth reaches 16, where the text
  // appears.
  sim.Send(Ticks(4));
  EXPECT_EQ(sim.Dump()["balloon"]["timer"], 17);
  sim.Send(Ticks(1));
  const nlohmann::json showing = sim.Dump();
  EXPECT_EQ(showing["balloon"]["timer"], 16);
  EXPECT_NE(showing["balloon"]["row1"], "");
  sim.Send(Ticks(15));
  EXPECT_EQ(sim.Dump()["balloon"]["timer"], 1);
  // The timer goes from 1 straight to -1, its value for no balloon.
  sim.Send(Ticks(1));
  EXPECT_EQ(sim.Dump()["balloon"]["timer"], -1) << "gone after 16 repaints";

  // The balloon checks used up 4 + 1 + 15 + 1 = 21 ticks. Stopping one short of the length leaves
  // the countdown at 1, the last moment at which the buttons are still disabled.
  sim.Send(Ticks(length - 1 - 21));
  const nlohmann::json lastTick = sim.Dump();
  EXPECT_EQ(lastTick["game"]["currentAnimation"], 8);
  EXPECT_EQ(lastTick["game"]["animationCountdown"], 1);
  EXPECT_EQ(CareButtonsEnabled(lastTick), kAllCareDisabled);

  sim.Send(Ticks(1));
  const nlohmann::json ended = sim.Dump();
  EXPECT_EQ(ended["game"]["currentAnimation"], 9);
  EXPECT_EQ(CareButtonsEnabled(ended), kAllCareEnabled);
}

TEST(Care, GradeUpPlaysJoyWithTheTrainIconAfterTheTrainAnimation) {
  SavedPet pet;
  // Two points more make 30, which brings a grade-up; the step from 30 to 32 in the test above
  // brings none.
  pet.strength = 28;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  sim.Send("click BtnTrainWnd");
  const nlohmann::json clicked = sim.Dump();
  EXPECT_EQ(clicked["pet"]["strength"], 30);
  // The grade-up is only noted at the click, because the train animation has to finish before joy
  // can play.
  EXPECT_EQ(clicked["game"]["gradeUpPending"], 1);
  EXPECT_EQ(clicked["game"]["gradeUpCommand"], 208);

  sim.Send(Ticks(SequenceLength(8)));
  const nlohmann::json joy = sim.Dump();
  EXPECT_EQ(joy["game"]["currentAnimation"], 4);
  // The pending mark is cleared when joy starts, while the command stays.
  EXPECT_EQ(joy["game"]["gradeUpPending"], 0);
  EXPECT_EQ(joy["game"]["gradeUpCommand"], 208) << "the icon the joy animation shows";
  EXPECT_EQ(CareButtonsEnabled(joy), kAllCareDisabled);

  sim.Send(Ticks(SequenceLength(4)));
  const nlohmann::json after = sim.Dump();
  EXPECT_EQ(after["game"]["currentAnimation"], 9);
  EXPECT_EQ(CareButtonsEnabled(after), kAllCareEnabled);
}

TEST(Care, ExhaustionLeavesOnlyDrinkAndDrinkingRestoresTheOthers) {
  SavedPet pet;
  // Training costs 20, so 15 is left, which counts as exhausted.
  pet.stamina = 35;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  sim.Send("click BtnTrainWnd");
  sim.Send(Ticks(SequenceLength(8)));
  const nlohmann::json exhausted = sim.Dump();
  EXPECT_EQ(exhausted["pet"]["stamina"], 15);
  EXPECT_EQ(exhausted["game"]["exhausted"], 1);
  EXPECT_EQ(exhausted["game"]["currentAnimation"], 3);
  EXPECT_EQ(CareButtonsEnabled(exhausted), kDrinkOnly);

  // A disabled button lets the click through to the window below: nothing happens.
  sim.Send("click BtnStudyWnd");
  // Brains still has its saved value, so the click did not reach the study command.
  EXPECT_EQ(sim.Dump()["pet"]["brains"], 30);

  sim.Send("click BtnDrinkWnd");
  const nlohmann::json drinking = sim.Dump();
  EXPECT_EQ(drinking["game"]["currentAnimation"], 2);
  // The drink adds 30 to the 15 at once, yet the other buttons come back only when the drinking
  // animation is over.
  EXPECT_EQ(drinking["pet"]["stamina"], 45);
  EXPECT_EQ(CareButtonsEnabled(drinking), kAllCareDisabled);

  sim.Send(Ticks(SequenceLength(2)));
  const nlohmann::json restored = sim.Dump();
  EXPECT_EQ(restored["game"]["exhausted"], 0);
  EXPECT_EQ(restored["game"]["currentAnimation"], 9);
  EXPECT_EQ(CareButtonsEnabled(restored), kAllCareEnabled);
}

TEST(Care, PetFallsAsleepAtHourTwentyFiveAndACareButtonWakesIt) {
  SavedPet pet;
  pet.hour = 24;
  RestoredPet run(pet);
  SimSession& sim = *run.sim;
  // One in-game hour is 225 ticks, so this ends exactly on the turn from 24 to 25.
  sim.Send(Ticks(225));
  const nlohmann::json evening = sim.Dump();
  EXPECT_EQ(evening["pet"]["hour"], 25);
  EXPECT_EQ(evening["game"]["currentAnimation"], 9) << "the hour turned after the director ran";

  sim.Send(Ticks(1));
  const nlohmann::json asleep = sim.Dump();
  EXPECT_EQ(asleep["game"]["currentAnimation"], 6);
  EXPECT_EQ(asleep["game"]["nightSleep"], 1);

  sim.Send("click BtnTrainWnd");
  const nlohmann::json woken = sim.Dump();
  EXPECT_EQ(woken["game"]["currentAnimation"], 0);
  EXPECT_EQ(woken["game"]["nightDisturbed"], 1);
  // Being woken brings the affection down from the saved 30 to 15.
  EXPECT_EQ(woken["pet"]["affection"], 15);
  EXPECT_EQ(woken["pet"]["strength"], 30) << "waking is all the button does";
  EXPECT_EQ(CareButtonsEnabled(woken), kAllCareDisabled);

  // The five ticks past the end of the waking animation give the pet time to fall asleep again,
  // which it must not do.
  sim.Send(Ticks(SequenceLength(0) + 5));
  const nlohmann::json awake = sim.Dump();
  EXPECT_EQ(awake["game"]["currentAnimation"], 9) << "it stays up for the rest of the night";
  EXPECT_EQ(CareButtonsEnabled(awake), kAllCareEnabled);
}

}  // namespace
