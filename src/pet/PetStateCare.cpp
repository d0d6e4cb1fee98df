#include "app/GameState.h"
#include "pet/GaugeArithmetic.h"
#include "pet/PetState.h"

namespace {

// Grade-up notices carry the command id of the care button concerned.
constexpr std::int32_t kCharmNotice = 201;
constexpr std::int32_t kPraiseNotice = 205;
constexpr std::int32_t kStudyNotice = 207;
constexpr std::int32_t kTrainNotice = 208;

constexpr int kCareGain = 2;
constexpr int kPraiseGain = 1;
constexpr int kDrinkGain = 30;
constexpr int kDrinkAffectionGain = 2;
constexpr int kStaminaCost = 20;
constexpr int kAddictionMood = 230;
constexpr int kTooDrunkForAffectionMood = 130;

// An older notice not consumed yet is overwritten only by a new grade-up.
void NoteGradeUp(int gradeBefore, std::uint8_t gauge, std::int32_t notice) {
  if (PetState::Grade(gauge) > gradeBefore) {
    gradeUpCommand = notice;
    gradeUpPending = 1;
  }
}

void RaiseAndNoteGradeUp(std::uint8_t& gauge, int amount, std::int32_t notice) {
  const int gradeBefore = PetState::Grade(gauge);
  AddCapped(gauge, amount);
  NoteGradeUp(gradeBefore, gauge, notice);
}

// Training, study and charm: raise the gauge, spend stamina, check the grade.
// Nothing checks stamina first: a worn-out pet still learns.
void Exercise(PetState& pet, std::uint8_t& gauge, std::int32_t notice) {
  const int gradeBefore = PetState::Grade(gauge);
  AddCapped(gauge, kCareGain);
  pet.SpendStamina();
  NoteGradeUp(gradeBefore, gauge, notice);
}

}  // namespace

void PetState::CareTrain() { Exercise(*this, strength, kTrainNotice); }

void PetState::CareStudy() { Exercise(*this, brains, kStudyNotice); }

void PetState::CareCharm() { Exercise(*this, charm, kCharmNotice); }

void PetState::CarePraise() { RaiseAndNoteGradeUp(affection, kPraiseGain, kPraiseNotice); }

void PetState::CareDrink() {
  AddCapped(fullness, kDrinkGain);
  AddCapped(stamina, kDrinkGain);
  AddCapped(mood, kDrinkGain, kMoodMaximum);
  if (mood >= kAddictionMood) addicted = 1;
  if (mood > kTooDrunkForAffectionMood) return;  // a drunk pet gains no affection
  RaiseAndNoteGradeUp(affection, kDrinkAffectionGain, kPraiseNotice);
}

void PetState::SpendStamina() { SubtractFloored(stamina, kStaminaCost); }
