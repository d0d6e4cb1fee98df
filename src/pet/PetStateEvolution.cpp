/*
 * Decides which form the pet takes next and what a new life starts with. Evolve first checks
 * addiction, neglect and drunkenness, then walks the current form's candidate list and takes the
 * first one whose rule MeetsFormRule accepts. StartNewLife resets the record and picks starting
 * gauges by the last announced form. The three tables are indexed by form number, so their rows
 * must stay in that order.
 */
#include <array>
#include <cstddef>

#include "pet/PetState.h"

namespace {

constexpr int kMinimumAffection = 30;
constexpr int kDrunkMood = 130;
// Lower than kDrunkMood on purpose of the check in Evolve: at mood 111 to 129 a pet keeps the
// drunk form if it has it, but does not newly get it.
constexpr int kDrunkFormSoberMood = 110;
constexpr int kNewLifeAffection = 70;

// Each form's candidates, tried in order; forms 1 and 2 fall back to the
// starting form, the others stay as they are.
struct Transition {
  std::array<PetForm, 5> candidates;
  // Slots from count on are zero-filled and must not be read, since 0 is itself a form number.
  std::size_t count;
  bool fallsBackToStart;
};

// Candidate order settles ties. From form 0 with brains 45, strength 30 and charm 45, form 3 fails
// on strength, form 5 passes on brains, and form 4 is not tried although it would pass too.
constexpr Transition kTransitions[kGrowthFormCount] = {
    /* 0 */ {{3, 5, 4}, 3, false},
    /* 1 */ {{7, 9, 3, 5, 4}, 5, true},
    /* 2 */ {{7, 9, 3, 5, 4}, 5, true},
    /* 3 */ {{6, 7}, 2, false},
    /* 4 */ {{8, 7, 9}, 3, false},
    /* 5 */ {{10, 9}, 2, false},
    /* 6 */ {{11, 12}, 2, false},
    /* 7 */ {{12, 6, 8}, 3, false},
    /* 8 */ {{13, 12, 14}, 3, false},
    /* 9 */ {{14, 10, 8}, 3, false},
    /* 10 */ {{15, 14}, 2, false},
    /* 11 */ {{17, 16}, 2, false},
    /* 12 */ {{11, 13}, 2, false},
    /* 13 */ {{18, 16, 20}, 3, false},
    /* 14 */ {{15, 13}, 2, false},
    /* 15 */ {{19, 20}, 2, false},
    /* 16 */ {{17}, 1, false},
    /* 17 */ {{21}, 1, false},
    /* 18 */ {{22}, 1, false},
    /* 19 */ {{23}, 1, false},
    /* 20 */ {{19}, 1, false},
    /* 21 */ {{}, 0, false},
    /* 22 */ {{}, 0, false},
    /* 23 */ {{}, 0, false},
};

struct Gauges {
  int b;  // brains
  int s;  // strength
  int c;  // charm
};

struct FormRule {
  int minimumAffection;
  // Forms 0, 1 and 2 have no rule because Evolve assigns them directly.
  bool (*holds)(const Gauges&);  // null: the form is never a target
};

constexpr bool InBand(int value) { return value >= 80 && value <= 89; }

// In the rules for 6 to 10 a higher main gauge replaces the need for a second one: form 6 takes
// strength 60 with brains or charm at 40, or strength 70 alone.
constexpr FormRule kFormRules[kGrowthFormCount] = {
    /* 0 */ {0, nullptr},
    /* 1 */ {0, nullptr},
    /* 2 */ {0, nullptr},
    /* 3 */ {0, [](const Gauges& g) { return g.s >= 40; }},
    /* 4 */ {0, [](const Gauges& g) { return g.c >= 40; }},
    /* 5 */ {0, [](const Gauges& g) { return g.b >= 40; }},
    /* 6 */
    {40, [](const Gauges& g) { return g.s >= 60 && (g.s >= 70 || g.b >= 40 || g.c >= 40); }},
    /* 7 */ {0, [](const Gauges& g) { return g.s >= 40 && (g.s >= 50 || g.b >= 40 || g.c >= 40); }},
    /* 8 */
    {40, [](const Gauges& g) { return g.c >= 60 && (g.c >= 70 || g.b >= 40 || g.s >= 40); }},
    /* 9 */ {0, [](const Gauges& g) { return g.b >= 40 && (g.b >= 50 || g.s >= 40 || g.c >= 40); }},
    /* 10 */
    {40, [](const Gauges& g) { return g.b >= 60 && (g.b >= 70 || g.s >= 40 || g.c >= 40); }},
    /* 11 */
    {60,
     [](const Gauges& g) {
       // At strength 90 one other gauge at 50 is enough. From 80 to 89 both others count, one at
       // 40 and the other at 50: strength 85, brains 40, charm 50 passes, while 85, 50, 30 fails.
       return (g.s >= 90 && (g.b >= 50 || g.c >= 50)) ||
              (InBand(g.s) && ((g.b >= 40 && g.c >= 50) || (g.b >= 50 && g.c >= 40)));
     }},
    /* 12 */ {50, [](const Gauges& g) { return g.s >= 60 && g.b >= 50 && g.c >= 50; }},
    /* 13 */
    {60,
     [](const Gauges& g) {
       // The same shape as form 11's rule, with charm as the main gauge.
       return (g.c >= 90 && (g.b >= 50 || g.s >= 50)) ||
              (InBand(g.c) && ((g.s >= 40 && g.b >= 50) || (g.s >= 50 && g.b >= 40)));
     }},
    /* 14 */ {50, [](const Gauges& g) { return g.b >= 60 && g.s >= 50 && g.c >= 50; }},
    /* 15 */
    {60,
     [](const Gauges& g) {
       // Again form 11's shape, with brains as the main gauge.
       return (g.b >= 90 && (g.s >= 50 || g.c >= 50)) ||
              (InBand(g.b) && ((g.s >= 40 && g.c >= 50) || (g.s >= 50 && g.c >= 40)));
     }},
    /* 16 */
    {70,
     [](const Gauges& g) {
       // Beside strength 90, either one gauge at 70 or both at 50 will do.
       return g.s >= 90 && (g.b >= 70 || g.c >= 70 || (g.b >= 50 && g.c >= 50));
     }},
    /* 17 */
    {80,
     [](const Gauges& g) {
       // Both other gauges are needed here, one at 70 and the other at 60, in either order.
       return g.s >= 90 && ((g.b >= 70 && g.c >= 60) || (g.b >= 60 && g.c >= 70));
     }},
    /* 18 */
    {80,
     [](const Gauges& g) {
       return g.c >= 90 && ((g.s >= 70 && g.b >= 60) || (g.s >= 60 && g.b >= 70));
     }},
    /* 19 */
    {80,
     [](const Gauges& g) {
       return g.b >= 90 && ((g.s >= 70 && g.c >= 60) || (g.s >= 60 && g.c >= 70));
     }},
    /* 20 */
    {70,
     [](const Gauges& g) {
       return g.b >= 90 && (g.s >= 70 || g.c >= 70 || (g.s >= 50 && g.c >= 50));
     }},
    /* 21 */ {90, [](const Gauges& g) { return g.s >= 90 && g.b >= 80 && g.c >= 80; }},
    /* 22 */ {90, [](const Gauges& g) { return g.b >= 90 && g.s >= 80 && g.c >= 80; }},
    /* 23 */ {90, [](const Gauges& g) { return g.c >= 90 && g.s >= 80 && g.b >= 80; }},
};

// The gauges a new life starts with, by the final form of the life before.
struct HeadStart {
  std::uint8_t brains;
  std::uint8_t strength;
  std::uint8_t charm;
};

constexpr HeadStart kNoHeadStart = {30, 30, 30};

constexpr HeadStart kHeadStarts[kGrowthFormCount] = {
    /* 0..5 */ kNoHeadStart,
    kNoHeadStart,
    kNoHeadStart,
    kNoHeadStart,
    kNoHeadStart,
    kNoHeadStart,
    /* 6 */ {40, 30, 30},
    /* 7 */ kNoHeadStart,
    /* 8 */ {30, 40, 30},
    /* 9 */ kNoHeadStart,
    /* 10 */ {30, 30, 40},
    /* 11 */ {40, 30, 40},
    /* 12 */ {40, 30, 30},
    /* 13 */ {40, 40, 30},
    /* 14 */ {30, 30, 40},
    /* 15 */ {30, 40, 40},
    /* 16 */ {50, 30, 40},
    /* 17 */ {50, 40, 50},
    /* 18 */ {50, 50, 40},
    /* 19 */ {40, 50, 50},
    /* 20 */ {30, 50, 40},
    /* 21 */ {50, 40, 50},
    /* 22 */ {50, 50, 40},
    /* 23 */ {40, 50, 50},
};

}  // namespace

// The order of the checks is the priority: addiction beats neglect, and neglect beats plain
// drunkenness. With affection 20 and mood 200, an addicted pet takes the drunk form and any other
// the neglected one.
void PetState::Evolve() {
  if (addicted) {
    form = kDrunkForm;
    return;
  }
  if (affection < kMinimumAffection) {
    form = kNeglectedForm;
    return;
  }
  if (mood >= kDrunkMood) {
    form = kDrunkForm;
    return;
  }
  // The run-away and went-home forms, 24 and 25, lie past the end of kTransitions.
  if (form >= kGrowthFormCount) return;
  // Still too tipsy to sober up into another form.
  if (form == kDrunkForm && mood > kDrunkFormSoberMood) return;
  const Transition& transition = kTransitions[form];
  // At most one step is taken per call. Forms 21 to 23 have no candidates and stay as they are.
  for (std::size_t i = 0; i < transition.count; ++i) {
    if (MeetsFormRule(transition.candidates[i])) {
      form = transition.candidates[i];
      return;
    }
  }
  if (transition.fallsBackToStart) form = kStartingForm;
}

int PetState::MeetsFormRule(int target) const {
  // A target of 259 is therefore judged as form 3.
  const std::uint8_t targetForm = static_cast<std::uint8_t>(target);  // only the low byte counts
  if (targetForm >= kGrowthFormCount) return 0;
  const FormRule& rule = kFormRules[targetForm];
  if (rule.holds == nullptr) return 0;
  if (affection < rule.minimumAffection) return 0;
  return rule.holds(Gauges{brains, strength, charm}) ? 1 : 0;
}

void PetState::StartNewLife() {
  // Must be read before Init, which sets announcedForm back to the starting form.
  const PetForm finalForm = announcedForm;
  Init();
  affection = kNewLifeAffection;
  // Forms 24 and 25 have no row in the table and give the plain 30, 30, 30.
  const HeadStart start = finalForm < kGrowthFormCount ? kHeadStarts[finalForm] : kNoHeadStart;
  brains = start.brains;
  strength = start.strength;
  charm = start.charm;
}
