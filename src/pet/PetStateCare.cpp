#include "pet/CommandIds.h"
#include "pet/GaugeArithmetic.h"
#include "pet/PetState.h"

namespace {

constexpr int kCareGain = 2;
constexpr int kPraiseGain = 1;
constexpr int kDrinkGain = 30;
constexpr int kDrinkAffectionGain = 2;
constexpr int kStaminaCost = 20;
constexpr int kAddictionMood = 230;
constexpr int kTooDrunkForAffectionMood = 130;

// Grade-up notices carry the command id of the care button concerned.
std::int32_t GradeUpNotice(int gradeBefore, std::uint8_t gauge, std::int32_t notice) {
  return PetState::Grade(gauge) > gradeBefore ? notice : kNoGradeUp;
}

std::int32_t RaiseAndNoteGradeUp(std::uint8_t& gauge, int amount, std::int32_t notice) {
  const int gradeBefore = PetState::Grade(gauge);
  AddCapped(gauge, amount);
  return GradeUpNotice(gradeBefore, gauge, notice);
}

// Training, study and charm: raise the gauge, spend stamina, check the grade.
// Nothing checks stamina first: a worn-out pet still learns.
std::int32_t Exercise(PetState& pet, std::uint8_t& gauge, std::int32_t notice) {
  const int gradeBefore = PetState::Grade(gauge);
  AddCapped(gauge, kCareGain);
  pet.SpendStamina();
  return GradeUpNotice(gradeBefore, gauge, notice);
}

}  // namespace

std::int32_t PetState::CareTrain() { return Exercise(*this, strength, kCommandTrain); }

std::int32_t PetState::CareStudy() { return Exercise(*this, brains, kCommandStudy); }

std::int32_t PetState::CareCharm() { return Exercise(*this, charm, kCommandCharm); }

std::int32_t PetState::CarePraise() {
  return RaiseAndNoteGradeUp(affection, kPraiseGain, kCommandPraise);
}

std::int32_t PetState::CareDrink() {
  AddCapped(fullness, kDrinkGain);
  AddCapped(stamina, kDrinkGain);
  AddCapped(mood, kDrinkGain, kMoodMaximum);
  if (mood >= kAddictionMood) addicted = 1;
  if (mood > kTooDrunkForAffectionMood) return kNoGradeUp;  // a drunk pet gains no affection
  return RaiseAndNoteGradeUp(affection, kDrinkAffectionGain, kCommandPraise);
}

void PetState::SpendStamina() { SubtractFloored(stamina, kStaminaCost); }
