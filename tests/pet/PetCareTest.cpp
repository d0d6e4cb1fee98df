/*
 * Checks what the care actions do to a pet's gauges and which notice number they return. The three
 * exercises follow one rule, so their tests loop over a table that reaches each method and its
 * gauge through member pointers; praise and drink have tests of their own. An action returns its
 * notice when the gauge it raises enters a higher grade, and otherwise kNoGradeUp. The pet
 * outlives a single case, so each case calls Init before setting the values it needs.
 */
#include <cstdint>

#include "PetFixture.h"

namespace {

struct Exercise {
  const char* name;
  std::int32_t (PetState::*care)();
  std::uint8_t PetState::*gauge;
  int notice;
};

const Exercise kExercises[] = {
    {"train", &PetState::CareTrain, &PetState::strength, 208},
    {"study", &PetState::CareStudy, &PetState::brains, 207},
    {"charm", &PetState::CareCharm, &PetState::charm, 201},
};

TEST_F(PetTest, ExerciseRaisesItsGaugeByTwoAndNotesGradeUps) {
  // The notice depends on the grades before and after, not on hitting a boundary exactly: 39 to 41
  // skips 40 but still moves from grade 2 to 3, while 30 to 32 stays in grade 2. At 99 the gain is
  // cut to 1 by the cap of 100.
  const struct {
    int before, after;
    bool gradeUp;
  } cases[] = {
      {0, 2, true},    {28, 30, true}, {30, 32, false},  {38, 40, true},    {39, 41, true},
      {87, 89, false}, {88, 90, true}, {99, 100, false}, {100, 100, false},
  };
  for (const Exercise& e : kExercises) {
    for (const auto& c : cases) {
      pet.Init();
      pet.*e.gauge = static_cast<std::uint8_t>(c.before);
      // The parentheses around pet.*e.care are required, because a call binds tighter than the .*
      // operator.
      EXPECT_EQ((pet.*e.care)(), c.gradeUp ? e.notice : kNoGradeUp)
          << e.name << " from " << c.before;
      EXPECT_EQ(pet.*e.gauge, c.after) << e.name << " from " << c.before;
    }
  }
}

TEST_F(PetTest, ExerciseSpendsTwentyStaminaDownToZeroAndStillTrains) {
  // A cost of 20 taken from 15 has to stop at 0; in an 8-bit field a plain subtraction would wrap
  // to 251.
  const struct { int before, after; } cases[] = {{100, 80}, {21, 1}, {20, 0}, {15, 0}, {0, 0}};
  for (const Exercise& e : kExercises) {
    for (const auto& c : cases) {
      pet.Init();
      pet.stamina = static_cast<std::uint8_t>(c.before);
      (pet.*e.care)();
      EXPECT_EQ(pet.stamina, c.after) << e.name << " from " << c.before;
      // The gauge goes from its initial 30 to 32 even with no stamina left, so stamina is a cost
      // and not a condition.
      EXPECT_EQ(pet.*e.gauge, 32) << e.name << " from " << c.before;
    }
  }
}

TEST_F(PetTest, PraiseRaisesAffectionByOneWithoutStamina) {
  const struct {
    int before, after;
    bool gradeUp;
  } cases[] = {{0, 1, true}, {29, 30, true}, {30, 31, false}, {89, 90, true}, {100, 100, false}};
  for (const auto& c : cases) {
    pet.Init();
    pet.affection = static_cast<std::uint8_t>(c.before);
    // Ten is less than an exercise costs, so a charge made here by mistake would show as a change.
    pet.stamina = 10;
    EXPECT_EQ(pet.CarePraise(), c.gradeUp ? 205 : kNoGradeUp) << c.before;
    EXPECT_EQ(pet.affection, c.after) << c.before;
    EXPECT_EQ(pet.stamina, 10);
  }
}

// The first group of numbers is the state before the drink, the second the state after it,
// followed by the returned notice.
struct DrinkCase {
  const char* name;
  int fullness, stamina, mood, affection, addicted;
  int fullnessAfter, staminaAfter, moodAfter, affectionAfter, addictedAfter, notice;
};

TEST_F(PetTest, DrinkRefillsIntoxicatesAndPleasesWhileSober) {
  // A drink adds 30 to fullness and stamina, capped at 100, and 30 to mood, capped at 250. The
  // mood before the drink decides the rest: up to 100 it also brings 2 affection, and from 200 it
  // makes the pet addicted. So mood 199 ends at 229 without addiction, and mood 100 ends at 130
  // and still gains affection.
  const DrinkCase cases[] = {
      {"refills to the cap", 80, 75, 50, 50, 0, 100, 100, 80, 52, 0, kNoGradeUp},
      {"mood 100 still gains affection", 50, 50, 100, 50, 0, 80, 80, 130, 52, 0, kNoGradeUp},
      {"mood 101 gains none", 50, 50, 101, 50, 0, 80, 80, 131, 50, 0, kNoGradeUp},
      {"mood 199 is not yet addicted", 50, 50, 199, 50, 0, 80, 80, 229, 50, 0, kNoGradeUp},
      {"mood 200 becomes addicted", 50, 50, 200, 50, 0, 80, 80, 230, 50, 1, kNoGradeUp},
      {"mood caps at 250", 50, 50, 240, 50, 0, 80, 80, 250, 50, 1, kNoGradeUp},
      {"drinking never cures", 50, 50, 20, 50, 1, 80, 80, 50, 52, 1, kNoGradeUp},
      {"affection grade-up leaves the praise notice", 50, 50, 50, 28, 0, 80, 80, 80, 30, 0, 205},
      {"affection caps at 100", 50, 50, 50, 99, 0, 80, 80, 80, 100, 0, kNoGradeUp},
  };
  for (const DrinkCase& c : cases) {
    pet.Init();
    pet.fullness = static_cast<std::uint8_t>(c.fullness);
    pet.stamina = static_cast<std::uint8_t>(c.stamina);
    pet.mood = static_cast<std::uint8_t>(c.mood);
    pet.affection = static_cast<std::uint8_t>(c.affection);
    pet.addicted = c.addicted;
    EXPECT_EQ(pet.CareDrink(), c.notice) << c.name;
    EXPECT_EQ(pet.fullness, c.fullnessAfter) << c.name;
    EXPECT_EQ(pet.stamina, c.staminaAfter) << c.name;
    EXPECT_EQ(pet.mood, c.moodAfter) << c.name;
    EXPECT_EQ(pet.affection, c.affectionAfter) << c.name;
    EXPECT_EQ(pet.addicted, c.addictedAfter) << c.name;
  }
}

}  // namespace
