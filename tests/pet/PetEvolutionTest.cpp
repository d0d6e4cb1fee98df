/*
 * Checks how a pet changes form and what its last form gives the next life. A transition table
 * drives Evolve and pins the order in which candidates are tried, while a second table, grouped by
 * rules of the same shape, drives MeetsFormRule and pins each threshold. The drunk and neglected
 * forms are tested apart, because they take precedence over the candidates. The cases share one
 * pet per test, so they start from Init to keep gauges or addiction from carrying over.
 */
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "PetFixture.h"

namespace {

// The gauges stand in the order affection, brains, strength, charm, which differs from the order
// of the fields in PetState::Pack. When no candidate qualifies, the expected form is often the
// starting one, but forms 1 and 4 can also fall to others.
struct EvolutionCase {
  int from;
  int affection, brains, strength, charm;
  int to;
};

class PetEvolutionTest : public PetTest {
 protected:
  // Init also clears the addiction, which would otherwise decide the result. The default mood of
  // 50 is low enough to leave the choice to the gauges, even for form 2.
  void Evolve(const EvolutionCase& c, int mood = 50) {
    pet.Init();
    pet.form = static_cast<PetForm>(c.from);
    pet.affection = static_cast<std::uint8_t>(c.affection);
    pet.brains = static_cast<std::uint8_t>(c.brains);
    pet.strength = static_cast<std::uint8_t>(c.strength);
    pet.charm = static_cast<std::uint8_t>(c.charm);
    pet.mood = static_cast<std::uint8_t>(mood);
    pet.Evolve();
  }
};

std::string Describe(const EvolutionCase& c) {
  return "from " + std::to_string(c.from) + " aff " + std::to_string(c.affection) + " B " +
         std::to_string(c.brains) + " S " + std::to_string(c.strength) + " C " +
         std::to_string(c.charm);
}

// Each row of the transition table: every candidate reached in turn (earlier
// candidates failing), the fallback, and cases where several candidates qualify
// at once so that only their order decides.
const EvolutionCase kTransitions[] = {
    // from, aff, B, S, C, to
    {0, 30, 40, 40, 40, 3},       {0, 30, 40, 39, 40, 5},       {0, 30, 39, 39, 40, 4},
    {0, 30, 39, 39, 39, 0},       {1, 30, 30, 50, 30, 7},       {1, 30, 50, 30, 30, 9},
    {1, 30, 30, 45, 30, 3},       {1, 30, 45, 30, 30, 5},       {1, 30, 30, 30, 40, 4},
    {1, 30, 39, 39, 39, 0},       {1, 30, 40, 40, 40, 7},       {1, 30, 40, 30, 40, 9},
    {3, 40, 30, 70, 30, 6},       {3, 39, 30, 70, 30, 7},       {3, 40, 30, 60, 30, 7},
    {3, 40, 30, 45, 30, 3},       {4, 40, 30, 30, 70, 8},       {4, 40, 30, 50, 50, 7},
    {4, 40, 50, 30, 50, 9},       {4, 40, 30, 30, 50, 4},       {4, 40, 40, 40, 60, 8},
    {4, 30, 40, 40, 30, 7},       {5, 40, 70, 30, 30, 10},      {5, 39, 70, 30, 30, 9},
    {5, 40, 45, 30, 30, 5},       {6, 60, 50, 90, 30, 11},      {6, 50, 50, 60, 50, 12},
    {6, 50, 50, 60, 49, 6},       {6, 60, 50, 80, 50, 11},      {7, 50, 50, 60, 50, 12},
    {7, 40, 30, 70, 30, 6},       {7, 40, 30, 30, 70, 8},       {7, 40, 30, 30, 30, 7},
    {7, 40, 30, 60, 60, 6},       {7, 50, 50, 60, 60, 12},      {8, 60, 50, 30, 90, 13},
    {8, 50, 50, 60, 50, 12},      {8, 50, 60, 50, 50, 14},      {8, 50, 50, 50, 50, 8},
    {8, 60, 60, 60, 80, 13},      {8, 50, 60, 60, 50, 12},      {9, 50, 60, 50, 50, 14},
    {9, 40, 70, 30, 30, 10},      {9, 40, 30, 30, 70, 8},       {9, 40, 30, 30, 30, 9},
    {9, 40, 60, 30, 60, 10},      {9, 50, 60, 50, 60, 14},      {10, 60, 90, 50, 30, 15},
    {10, 50, 60, 50, 50, 14},     {10, 50, 60, 50, 49, 10},     {10, 60, 80, 50, 50, 15},
    {11, 80, 70, 90, 60, 17},     {11, 70, 70, 90, 30, 16},     {11, 70, 70, 89, 70, 11},
    {12, 60, 50, 90, 30, 11},     {12, 60, 30, 50, 90, 13},     {12, 60, 60, 60, 60, 12},
    {12, 60, 40, 80, 80, 11},     {13, 80, 60, 70, 90, 18},     {13, 70, 70, 90, 30, 16},
    {13, 70, 90, 70, 30, 20},     {13, 70, 80, 80, 80, 13},     {13, 80, 90, 90, 90, 18},
    {13, 70, 90, 90, 30, 16},     {14, 60, 90, 50, 30, 15},     {14, 60, 50, 30, 90, 13},
    {14, 60, 70, 70, 70, 14},     {14, 60, 80, 40, 80, 15},     {15, 80, 90, 70, 60, 19},
    {15, 70, 90, 70, 30, 20},     {15, 70, 89, 70, 70, 15},     {16, 80, 70, 90, 60, 17},
    {16, 79, 70, 90, 60, 16},     {17, 90, 80, 90, 80, 21},     {17, 90, 80, 90, 79, 17},
    {18, 90, 90, 80, 80, 22},     {18, 89, 90, 80, 80, 18},     {19, 90, 80, 80, 90, 23},
    {19, 90, 80, 80, 89, 19},     {20, 80, 90, 70, 60, 19},     {20, 80, 90, 69, 69, 20},
    {21, 100, 100, 100, 100, 21}, {22, 100, 100, 100, 100, 22}, {23, 100, 100, 100, 100, 23},
    {24, 100, 100, 100, 100, 24},
};

// For example, from form 1 with brains, strength and charm all at 40, the rules of 7, 9, 3, 5 and
// 4 are all met, and 7 wins because it is tried first. With strength lowered to 30, form 7 no
// longer qualifies and 9 is next.
TEST_F(PetEvolutionTest, TransitionTableRowByRow) {
  for (const EvolutionCase& c : kTransitions) {
    Evolve(c);
    EXPECT_EQ(pet.form, c.to) << Describe(c);
  }
}

TEST_F(PetEvolutionTest, DrunkFormFollowsTheNeglectedRowOnlyOnceMoodIsDownTo110) {
  for (const EvolutionCase& row : kTransitions) {
    // Form 2 has no rows in the table. Those of form 1 are reused with the start replaced, so a
    // change to form 1's rows also changes what is expected here.
    if (row.from != 1) continue;
    EvolutionCase c = row;
    c.from = 2;
    Evolve(c, 110);
    EXPECT_EQ(pet.form, c.to) << "mood 110, " << Describe(c);
    // From 111 to 129 the mood is too low to make a pet drunk but too high to let a drunk one go,
    // so form 2 stays whatever the gauges say. At 110 it leaves even when no candidate qualifies,
    // and then falls to form 0.
    Evolve(c, 111);
    EXPECT_EQ(pet.form, 2) << "mood 111, " << Describe(c);
    Evolve(c, 129);
    EXPECT_EQ(pet.form, 2) << "mood 129, " << Describe(c);
  }
}

TEST_F(PetEvolutionTest, FallenStatesComeFirst) {
  // Form 21 with full gauges would stay 21, so a different result can come only from the fallen
  // states.
  const EvolutionCase best = {21, 100, 100, 100, 100, 21};
  // Addiction wins over everything, even neglect.
  EvolutionCase neglected = best;
  neglected.affection = 0;
  for (const EvolutionCase& c : {best, neglected}) {
    // The fixture's Evolve cannot be used here: its Init would clear the addiction before the pet
    // evolves. The mood stays at the initial 50, so the drunk form is due to addicted and not to
    // the mood.
    pet.Init();
    pet.addicted = 1;
    pet.form = static_cast<PetForm>(c.from);
    pet.affection = static_cast<std::uint8_t>(c.affection);
    pet.Evolve();
    EXPECT_EQ(pet.form, kDrunkForm) << Describe(c);
  }
  // Neglect below 30 affection, before the mood check.
  Evolve({21, 29, 100, 100, 100, 0}, 250);
  EXPECT_EQ(pet.form, kNeglectedForm);
  Evolve({0, 30, 100, 100, 100, 0}, 130);
  EXPECT_EQ(pet.form, kDrunkForm);
  // One point of mood separates this from the case above: at 129 the gauges decide again, and form
  // 3 is the first candidate from form 0.
  Evolve({0, 30, 100, 100, 100, 0}, 129);
  EXPECT_EQ(pet.form, 3);
}

// The rules come in families: one leading gauge and two others, the same shape
// for each member. Each family lists its members' gauges as (leading, other,
// other); the rule table's cases are written once per family.
enum Gauge { kBrains, kStrength, kCharm };

struct Member {
  int target;
  Gauge leading, otherA, otherB;
};

// The gauges are given by role, so one row serves each member of a family. The result is the 0 or
// 1 that MeetsFormRule returns.
struct RuleCase {
  int affection, leading, otherA, otherB;
  int qualifies;
};

struct Family {
  const char* name;
  std::vector<Member> members;
  std::vector<RuleCase> cases;
};

// Some rules can be met in two ways. The peaks need affection 60 and either a leading gauge of 90
// with one other at 50, or a leading gauge of 80 with the others at 40 and 50 in either order. So
// 85 with 45 and 50 passes, 85 with 45 and 45 lacks the 50, and 85 with 39 and 50 lacks the 40. An
// affection of 0 in a passing row means that the rule asks for none.
const Family kFamilies[] = {
    {"first steps",
     {{3, kStrength, kBrains, kCharm},
      {4, kCharm, kBrains, kStrength},
      {5, kBrains, kStrength, kCharm}},
     {{0, 40, 0, 0, 1}, {0, 39, 100, 100, 0}}},
    {"second steps",
     {{7, kStrength, kBrains, kCharm}, {9, kBrains, kStrength, kCharm}},
     {{0, 50, 0, 0, 1},
      {0, 49, 0, 0, 0},
      {0, 40, 40, 0, 1},
      {0, 40, 0, 40, 1},
      {0, 40, 39, 39, 0},
      {0, 39, 100, 100, 0}}},
    {"strong steps",
     {{6, kStrength, kBrains, kCharm},
      {8, kCharm, kBrains, kStrength},
      {10, kBrains, kStrength, kCharm}},
     {{40, 70, 0, 0, 1},
      {39, 100, 100, 100, 0},
      {40, 69, 39, 39, 0},
      {40, 60, 40, 0, 1},
      {40, 60, 0, 40, 1},
      {40, 59, 100, 100, 0}}},
    {"peaks",
     {{11, kStrength, kBrains, kCharm},
      {13, kCharm, kStrength, kBrains},
      {15, kBrains, kStrength, kCharm}},
     {{60, 90, 50, 0, 1},
      {59, 100, 100, 100, 0},
      {60, 90, 0, 50, 1},
      {60, 90, 49, 49, 0},
      {60, 80, 40, 50, 1},
      {60, 89, 50, 40, 1},
      {60, 85, 45, 50, 1},
      {60, 85, 45, 45, 0},
      {60, 85, 39, 50, 0},
      {60, 85, 50, 39, 0},
      {60, 79, 100, 100, 0}}},
    {"balanced",
     {{12, kStrength, kBrains, kCharm}, {14, kBrains, kStrength, kCharm}},
     {{50, 60, 50, 50, 1},
      {49, 100, 100, 100, 0},
      {50, 59, 50, 50, 0},
      {50, 60, 49, 50, 0},
      {50, 60, 50, 49, 0}}},
    {"broad masters",
     {{16, kStrength, kBrains, kCharm}, {20, kBrains, kStrength, kCharm}},
     {{70, 90, 70, 0, 1},
      {69, 100, 100, 100, 0},
      {70, 90, 0, 70, 1},
      {70, 90, 50, 50, 1},
      {70, 90, 69, 49, 0},
      {70, 90, 49, 69, 0},
      {70, 89, 100, 100, 0}}},
    {"masters",
     {{17, kStrength, kBrains, kCharm},
      {18, kCharm, kStrength, kBrains},
      {19, kBrains, kStrength, kCharm}},
     {{80, 90, 70, 60, 1},
      {80, 90, 60, 70, 1},
      {79, 100, 100, 100, 0},
      {80, 89, 100, 100, 0},
      {80, 90, 69, 69, 0},
      {80, 90, 70, 59, 0},
      {80, 90, 59, 70, 0}}},
    {"finals",
     {{21, kStrength, kBrains, kCharm},
      {22, kBrains, kStrength, kCharm},
      {23, kCharm, kStrength, kBrains}},
     {{90, 90, 80, 80, 1},
      {89, 100, 100, 100, 0},
      {90, 89, 100, 100, 0},
      {90, 90, 79, 80, 0},
      {90, 90, 80, 79, 0}}},
};

// Returns a reference into the pet, so that the test can assign to a gauge chosen by its role.
std::uint8_t& GaugeOf(PetState& pet, Gauge gauge) {
  switch (gauge) {
    case kBrains:
      return pet.brains;
    case kStrength:
      return pet.strength;
    case kCharm:
      break;
  }
  // Charm leaves the switch and returns here, which gives the function a return on each path.
  return pet.charm;
}

TEST_F(PetTest, EveryTargetRuleAtItsBoundaries) {
  std::set<int> targets;
  for (const Family& family : kFamilies) {
    for (const Member& member : family.members) {
      // The targets are collected so that the comparison after the loops fails if a form with a
      // rule is missing from the families.
      targets.insert(member.target);
      for (const RuleCase& c : family.cases) {
        pet.Init();
        pet.affection = static_cast<std::uint8_t>(c.affection);
        GaugeOf(pet, member.leading) = static_cast<std::uint8_t>(c.leading);
        GaugeOf(pet, member.otherA) = static_cast<std::uint8_t>(c.otherA);
        GaugeOf(pet, member.otherB) = static_cast<std::uint8_t>(c.otherB);
        EXPECT_EQ(pet.MeetsFormRule(member.target), c.qualifies)
            << family.name << ", target " << member.target << ": aff " << c.affection << " leading "
            << c.leading << " others " << c.otherA << ", " << c.otherB;
      }
    }
  }
  std::set<int> everyTarget;
  // Forms 3 to 23 are the ones reached by a rule; the next test shows that the numbers around them
  // never qualify.
  for (int target = 3; target <= 23; ++target) everyTarget.insert(target);
  EXPECT_EQ(targets, everyTarget);
}

TEST_F(PetTest, FormsWithoutARuleNeverQualifyAndOnlyTheLowByteCounts) {
  // With all of these at 100, a result of 0 can come only from the target having no rule, not from
  // a gauge that is too low.
  pet.brains = pet.strength = pet.charm = pet.affection = 100;
  for (int target : {0, 1, 2, 24, 25, 255, -1}) {
    EXPECT_EQ(pet.MeetsFormRule(target), 0) << target;
  }
  pet.brains = pet.charm = 0;
  pet.strength = 40;
  // 259 has the low byte 3, whose rule strength 40 meets. 260 has the low byte 4, which needs
  // charm, and that is 0 here.
  EXPECT_EQ(pet.MeetsFormRule(256 + 3), 1);
  EXPECT_EQ(pet.MeetsFormRule(256 + 4), 0);
}

TEST_F(PetTest, NewLifeHeadStartByFinalForm) {
  // Each gauge starts at 30, with 10 or 20 added according to the final form. Form 17, for
  // example, gives 50, 40 and 50. Forms without a head start, among them 24 and numbers beyond,
  // leave all three at 30.
  const struct {
    int finalForm, brains, strength, charm;
  } cases[] = {
      {0, 30, 30, 30},  {1, 30, 30, 30},   {2, 30, 30, 30},  {3, 30, 30, 30},  {4, 30, 30, 30},
      {5, 30, 30, 30},  {6, 40, 30, 30},   {7, 30, 30, 30},  {8, 30, 40, 30},  {9, 30, 30, 30},
      {10, 30, 30, 40}, {11, 40, 30, 40},  {12, 40, 30, 30}, {13, 40, 40, 30}, {14, 30, 30, 40},
      {15, 30, 40, 40}, {16, 50, 30, 40},  {17, 50, 40, 50}, {18, 50, 50, 40}, {19, 40, 50, 50},
      {20, 30, 50, 40}, {21, 50, 40, 50},  {22, 50, 50, 40}, {23, 40, 50, 50}, {24, 30, 30, 30},
      {25, 30, 30, 30}, {255, 30, 30, 30},
  };
  for (const auto& c : cases) {
    pet.Init();
    // The head start is read from announcedForm, as form holds the same value in each row while
    // the results differ. It must therefore still hold the final form when StartNewLife is called,
    // which then clears it.
    pet.announcedForm = static_cast<PetForm>(c.finalForm);
    pet.form = kWentHomeForm;
    pet.day = 20;
    pet.hour = 29;
    pet.affection = 95;
    pet.fullness = pet.stamina = pet.mood = 3;
    pet.finished = 1;
    pet.addicted = 1;
    pet.loadedFromSave = 1;
    // A tick count one short of the hour and a stopped clock show that a new life restarts the
    // clock as well, which Reset alone does not do.
    pet.tickCount = 224;
    pet.clockRunning = 0;
    pet.StartNewLife();
    EXPECT_EQ(pet.brains, c.brains) << c.finalForm;
    EXPECT_EQ(pet.strength, c.strength) << c.finalForm;
    EXPECT_EQ(pet.charm, c.charm) << c.finalForm;
    // Affection starts at 70 after each final form, neither kept from the old life's 95 nor set to
    // the 30 of a plain Reset.
    EXPECT_EQ(pet.affection, 70);
    EXPECT_EQ(pet.form, 0);
    EXPECT_EQ(pet.announcedForm, 0);
    EXPECT_EQ(pet.day, 0);
    EXPECT_EQ(pet.hour, 0);
    EXPECT_EQ(pet.fullness, 50);
    EXPECT_EQ(pet.stamina, 100);
    EXPECT_EQ(pet.mood, 50);
    EXPECT_EQ(pet.finished, 0);
    EXPECT_EQ(pet.addicted, 0);
    EXPECT_EQ(pet.loadedFromSave, 0);
    EXPECT_EQ(pet.tickCount, 0);
    EXPECT_EQ(pet.clockRunning, 1);
  }
}

}  // namespace
