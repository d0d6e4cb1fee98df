/*
 * Checks how a pet's time advances and what is kept when its state is reset, abandoned or saved.
 * Tick counts 225 ticks to an hour; an hour's end changes the gauges, and the wrap after hour 29
 * raises the day, where an evolution may follow. Tick returns 0 until a day ends and then the day
 * number, which FinishHour passes on to the tests. A stopped clock still turns the hours but
 * leaves days and gauges alone. The last tests fix the packed byte layout and how it is read back.
 */
#include <array>
#include <cstdint>

#include "PetFixture.h"

namespace {

// Grade 0 is the value 0 alone, and grade 1 spans 1 to 29. From 30 to 90 each ten opens the next
// grade, and anything from 90 up, even 255, stays at 8.
TEST(PetGrade, EveryBoundary) {
  const struct {
    int value;
    int grade;
  } cases[] = {{0, 0},  {1, 1},  {29, 1}, {30, 2}, {39, 2}, {40, 3}, {49, 3}, {50, 4},  {59, 4},
               {60, 5}, {69, 5}, {70, 6}, {79, 6}, {80, 7}, {89, 7}, {90, 8}, {100, 8}, {255, 8}};
  for (const auto& c : cases) {
    EXPECT_EQ(PetState::Grade(static_cast<std::uint8_t>(c.value)), c.grade) << c.value;
  }
}

TEST_F(PetTest, PeriodAndNightByHour) {
  // A pet's day has 30 hours, 0 to 29. The pairs stand on both sides of each change of period, and
  // night is period 3, hours 25 to 29.
  const struct {
    int hour;
    int period;
  } cases[] = {{0, 0}, {4, 0}, {5, 1}, {19, 1}, {20, 2}, {24, 2}, {25, 3}, {29, 3}};
  for (const auto& c : cases) {
    pet.hour = static_cast<std::uint8_t>(c.hour);
    EXPECT_EQ(pet.Period(), c.period) << c.hour;
    EXPECT_EQ(pet.IsNight(), c.period == 3) << c.hour;
  }
}

TEST_F(PetTest, ResetKeepsTheClockAndInitRestartsIt) {
  // These values all differ from the ones Reset and Init set, so a field that was skipped would
  // show up below.
  pet.brains = pet.strength = pet.charm = pet.affection = 99;
  pet.fullness = pet.stamina = pet.mood = pet.day = pet.hour = 7;
  pet.form = pet.announcedForm = 12;
  pet.finished = pet.loadedFromSave = pet.addicted = 1;
  pet.tickCount = 123;
  pet.clockRunning = 0;

  pet.Reset();
  EXPECT_EQ(pet.brains, 30);
  EXPECT_EQ(pet.strength, 30);
  EXPECT_EQ(pet.charm, 30);
  EXPECT_EQ(pet.fullness, 50);
  EXPECT_EQ(pet.stamina, 100);
  EXPECT_EQ(pet.mood, 50);
  EXPECT_EQ(pet.day, 0);
  EXPECT_EQ(pet.affection, 30);
  EXPECT_EQ(pet.hour, 0);
  EXPECT_EQ(pet.form, 0);
  EXPECT_EQ(pet.announcedForm, 0);
  EXPECT_EQ(pet.finished, 0);
  EXPECT_EQ(pet.loadedFromSave, 0);
  EXPECT_EQ(pet.addicted, 0);
  // Reset leaves the running tick count and the clock switch as they are; restarting those takes
  // Init.
  EXPECT_EQ(pet.tickCount, 123);
  EXPECT_EQ(pet.clockRunning, 0);

  pet.Init();
  EXPECT_EQ(pet.tickCount, 0);
  EXPECT_EQ(pet.clockRunning, 1);
}

TEST_F(PetTest, HourEndsOnTheTwoHundredAndTwentyFifthTick) {
  for (int i = 1; i < 225; ++i) {
    // ASSERT ends the test at the first wrong tick instead of repeating the failure for the rest
    // of the loop.
    ASSERT_EQ(pet.Tick(), 0);
    ASSERT_EQ(pet.tickCount, i);
  }
  EXPECT_EQ(pet.hour, 0);
  EXPECT_EQ(pet.fullness, 50);

  // The tick that ends an hour still returns 0, because a nonzero result is kept for the end of a
  // day.
  EXPECT_EQ(pet.Tick(), 0);
  EXPECT_EQ(pet.tickCount, 0);
  EXPECT_EQ(pet.hour, 1);
  EXPECT_EQ(pet.fullness, 49);  // the hourly decay ran
  EXPECT_EQ(pet.mood, 49);
}

TEST_F(PetTest, DayEndsWhenTheThirtiethHourWraps) {
  pet.hour = 29;
  EXPECT_EQ(FinishHour(), 1);
  EXPECT_EQ(pet.hour, 0);
  EXPECT_EQ(pet.day, 1);
  EXPECT_EQ(pet.tickCount, 0);
}

TEST_F(PetTest, LastDayRepeatsEveryFurtherWrap) {
  pet.day = 19;
  for (int wrap = 0; wrap < 3; ++wrap) {
    pet.hour = 29;
    // The day stops at 20, yet each further wrap reports 20 again, so a caller must expect the
    // last day's result more than once.
    EXPECT_EQ(FinishHour(), 20) << wrap;
    EXPECT_EQ(pet.day, 20);
  }
}

TEST_F(PetTest, StoppedClockTurnsHoursOnlyAndReportsNoDay) {
  pet.clockRunning = 0;
  pet.hour = 28;
  pet.day = 5;
  // A fresh pet has stamina 100, where the hourly gain would be hidden by the cap. At 50, a decay
  // that ran by mistake would show as 51, and mood as 99.
  pet.mood = 100;
  pet.stamina = 50;
  EXPECT_EQ(FinishHour(), 0);
  EXPECT_EQ(pet.hour, 29);
  EXPECT_EQ(FinishHour(), 0);
  EXPECT_EQ(pet.hour, 0);
  EXPECT_EQ(pet.day, 5);
  EXPECT_EQ(pet.fullness, 50);
  EXPECT_EQ(pet.mood, 100);
  EXPECT_EQ(pet.stamina, 50);
}

struct DecayCase {
  const char* name;
  int form, addicted, stamina, mood, fullness;
  int staminaAfter, moodAfter, fullnessAfter, addictedAfter;
};

TEST_F(PetTest, HourlyDecay) {
  // An hour gives 1 stamina and takes 1 mood and 1 fullness, within 0 and the caps. Addiction
  // takes 2 fullness instead, but it ends first if mood is below 130 at the start of the hour: at
  // 129 the pet recovers and loses just 1. Form 2 loses 2 mood if its stamina was already 100
  // before the gain, so 99 still costs 1.
  const DecayCase cases[] = {
      {"sober", 0, 0, 50, 50, 50, 51, 49, 49, 0},
      {"addicted at mood 130 stays", 0, 1, 50, 130, 50, 51, 129, 48, 1},
      {"addicted at mood 129 recovers", 0, 1, 50, 129, 50, 51, 128, 49, 0},
      {"high mood alone is no addiction", 0, 0, 50, 200, 50, 51, 199, 49, 0},
      {"form 2 at full stamina", 2, 0, 100, 50, 50, 100, 48, 49, 0},
      {"form 2 just below full stamina", 2, 0, 99, 50, 50, 100, 49, 49, 0},
      {"other form at full stamina", 3, 0, 100, 50, 50, 100, 49, 49, 0},
      {"mood 1 with a loss of 2", 2, 0, 100, 1, 50, 100, 0, 49, 0},
      {"empty gauges stay at 0", 0, 0, 0, 0, 0, 1, 0, 0, 0},
      {"addicted fullness 1", 0, 1, 0, 200, 1, 1, 199, 0, 1},
  };
  for (const DecayCase& c : cases) {
    pet.form = static_cast<PetForm>(c.form);
    pet.addicted = c.addicted;
    pet.stamina = static_cast<std::uint8_t>(c.stamina);
    pet.mood = static_cast<std::uint8_t>(c.mood);
    pet.fullness = static_cast<std::uint8_t>(c.fullness);
    // Rows run on the same pet without Init, so each must set all the fields that its checks read.
    pet.HourlyDecay();
    EXPECT_EQ(pet.stamina, c.staminaAfter) << c.name;
    EXPECT_EQ(pet.mood, c.moodAfter) << c.name;
    EXPECT_EQ(pet.fullness, c.fullnessAfter) << c.name;
    EXPECT_EQ(pet.addicted, c.addictedAfter) << c.name;
  }
}

TEST_F(PetTest, NextDayEvolvesOnEvenDaysTwoToEighteenOnly) {
  for (int dayBefore = 0; dayBefore <= 20; ++dayBefore) {
    pet.Init();
    // The initial affection of 30 and mood of 50 keep the pet out of the neglected and drunk
    // forms, so the day alone decides whether it evolves.
    pet.strength = 40;  // enough for form 0 to become 3
    pet.day = static_cast<std::uint8_t>(dayBefore);
    const int day = pet.NextDay();
    const int expectedDay = dayBefore < 20 ? dayBefore + 1 : 20;
    EXPECT_EQ(day, expectedDay);
    EXPECT_EQ(pet.day, expectedDay);
    // Day 20 is even but brings no evolution, whether it is reached from 19 or repeated from 20.
    const bool evolves = expectedDay % 2 == 0 && expectedDay >= 2 && expectedDay <= 18;
    EXPECT_EQ(pet.form, evolves ? 3 : 0) << "day " << expectedDay;
  }
}

TEST_F(PetTest, RunAwayZeroesGaugesAndDayButKeepsTheRest) {
  pet.hour = 17;
  pet.day = 9;
  pet.announcedForm = 7;
  pet.tickCount = 99;
  pet.loadedFromSave = 1;
  pet.addicted = 1;
  pet.RunAway();
  EXPECT_EQ(pet.form, kRanAwayForm);
  EXPECT_EQ(pet.clockRunning, 0);
  EXPECT_EQ(pet.finished, 1);
  // Day is zeroed along with the gauges, while the hour, tick count, announced form and addiction
  // stay.
  for (int gauge : {pet.brains, pet.strength, pet.charm, pet.fullness, pet.stamina, pet.mood,
                    pet.day, pet.affection}) {
    EXPECT_EQ(gauge, 0);
  }
  EXPECT_EQ(pet.hour, 17);
  EXPECT_EQ(pet.announcedForm, 7);
  EXPECT_EQ(pet.tickCount, 99);
  EXPECT_EQ(pet.loadedFromSave, 1);
  EXPECT_EQ(pet.addicted, 1);
}

using Packed = std::array<std::uint8_t, kPackedPetSize>;

TEST_F(PetTest, PackStoresTenFieldsInOrderAndTheAddictionInByteTen) {
  pet.brains = 1;
  pet.strength = 2;
  pet.charm = 3;
  pet.fullness = 4;
  pet.stamina = 5;
  pet.mood = 6;
  pet.day = 7;
  pet.affection = 8;
  pet.hour = 9;
  pet.form = 10;
  pet.announcedForm = 99;  // not stored
  // Byte ten holds finished plus 10 when the pet is addicted, so both set give 11.
  const struct {
    int finished, addicted, byte10;
  } cases[] = {{0, 0, 0}, {1, 0, 1}, {0, 1, 10}, {1, 1, 11}};
  for (const auto& c : cases) {
    pet.finished = static_cast<std::uint8_t>(c.finished);
    pet.addicted = c.addicted;
    Packed out;
    // None of the expected bytes is 0xEE, so a byte that Pack leaves unwritten fails the
    // comparison.
    out.fill(0xEE);
    pet.Pack(out);
    EXPECT_EQ(out, (Packed{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, static_cast<std::uint8_t>(c.byte10)}));
  }
}

TEST_F(PetTest, UnpackSplitsByteTenAndNeverClearsAddiction) {
  // A value of 10 or more means addicted, and 10 is subtracted once to leave finished: 255 gives
  // 245, not a remainder. Below 10 the addiction is left untouched, so a pet that was addicted
  // before the load stays so even when the byte is 0.
  const struct {
    int byte10, addictedBefore, finished, addicted;
  } cases[] = {{0, 0, 0, 0},  {1, 0, 1, 0},     {9, 0, 9, 0}, {10, 0, 0, 1},
               {11, 0, 1, 1}, {255, 0, 245, 1}, {0, 1, 0, 1}, {1, 1, 1, 1}};
  for (const auto& c : cases) {
    pet.Init();
    pet.addicted = c.addictedBefore;
    // The tick count is not among the packed bytes, so a load continues the hour already in
    // progress.
    pet.tickCount = 77;
    pet.Unpack(Packed{11, 12, 13, 14, 15, 16, 17, 18, 19, 20, static_cast<std::uint8_t>(c.byte10)});
    EXPECT_EQ(pet.finished, c.finished) << c.byte10;
    EXPECT_EQ(pet.addicted, c.addicted) << c.byte10;
    EXPECT_EQ(pet.brains, 11);
    EXPECT_EQ(pet.strength, 12);
    EXPECT_EQ(pet.charm, 13);
    EXPECT_EQ(pet.fullness, 14);
    EXPECT_EQ(pet.stamina, 15);
    EXPECT_EQ(pet.mood, 16);
    EXPECT_EQ(pet.day, 17);
    EXPECT_EQ(pet.affection, 18);
    EXPECT_EQ(pet.hour, 19);
    EXPECT_EQ(pet.form, 20);
    EXPECT_EQ(pet.announcedForm, 20);  // a restored form is not announced again
    EXPECT_EQ(pet.loadedFromSave, 1);
    EXPECT_EQ(pet.tickCount, 77);
    EXPECT_EQ(pet.clockRunning, 1);
  }
}

}  // namespace
