/*
 * Brings a pet record into range, gauges and clock first and the form last, and tells whether a
 * farewell is still owed.
 */
#include "pet/PetRanges.h"

#include <algorithm>

#include "pet/GaugeArithmetic.h"

namespace {

void CapGauges(PetState& pet) {
  for (std::uint8_t* gauge :
       {&pet.brains, &pet.strength, &pet.charm, &pet.fullness, &pet.stamina, &pet.affection}) {
    *gauge = std::min<std::uint8_t>(*gauge, kGaugeMaximum);
  }
  // Mood has its own, higher ceiling, so it stays out of the loop above.
  pet.mood = std::min<std::uint8_t>(pet.mood, kMoodMaximum);
}

void CapClock(PetState& pet) {
  pet.day = std::min<std::uint8_t>(pet.day, kLifeDays);
  pet.hour = std::min<std::uint8_t>(pet.hour, kHoursPerDay - 1);
}

void KeepFormPossible(PetState& pet) {
  if (pet.form == kRanAwayForm) {
    pet.RunAway();  // the only way a pet ever has that form
  } else if (pet.form > kRanAwayForm) {
    pet.form = kStartingForm;
    if (pet.finished == 0) pet.day = kLifeDays;
  }
  pet.announcedForm = pet.form;
}

}  // namespace

PetState WithinGameRanges(PetState pet) {
  CapGauges(pet);
  CapClock(pet);
  pet.finished = pet.finished != 0 ? 1 : 0;
  // Runs last because it tests the finished flag and may overwrite the capped day and gauges.
  KeepFormPossible(pet);
  return pet;
}

bool FarewellIsDue(const PetState& pet) {
  // An unfinished form 25 comes out of the repair as form 0 on day 20, so it passes here.
  return pet.day == kLifeDays && pet.finished == 0 && pet.form < kRanAwayForm;
}
