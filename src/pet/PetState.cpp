/*
 * Moves the pet through time and converts it to and from its packed record. Tick gathers ticks
 * into hours and hours into days; while the clock runs, each full hour applies the decay and each
 * full day goes through NextDay, which may call Evolve. Pack and Unpack must agree on field order
 * and on how the last byte combines two flags.
 */
#include "pet/PetState.h"

#include <algorithm>
#include <iterator>

#include "pet/GaugeArithmetic.h"

namespace {

// At the 200 ms game tick an hour lasts 45 seconds, and a 30-hour day 22.5 minutes.
constexpr std::int32_t kTicksPerHour = 225;
constexpr std::uint8_t kAddictedFlagInPack = 10;
constexpr int kSoberMood = 130;

}  // namespace

bool IsEvolutionDay(int day) { return day >= 2 && day <= 18 && day % 2 == 0; }

void PetState::Reset() {
  const std::int32_t keptTickCount = tickCount;
  const std::int32_t keptClockRunning = clockRunning;
  *this = PetState{};
  tickCount = keptTickCount;
  clockRunning = keptClockRunning;
}

void PetState::Init() {
  Reset();
  tickCount = 0;
  clockRunning = 1;
}

void PetState::Pack(std::span<std::uint8_t, kPackedPetSize> out) const {
  // During the farewell the final form waits in announcedForm: a save then
  // keeps it, and the restored game says its farewell again.
  const PetForm storedForm = form == kWentHomeForm ? announcedForm : form;
  const std::uint8_t fields[] = {brains, strength, charm,     fullness, stamina,
                                 mood,   day,      affection, hour,     storedForm};
  std::copy(std::begin(fields), std::end(fields), out.begin());
  // One byte holds both flags: finished 1 is stored as 1, or as 11 when addicted.
  out[10] = static_cast<std::uint8_t>(addicted ? finished + kAddictedFlagInPack : finished);
}

void PetState::Unpack(std::span<const std::uint8_t, kPackedPetSize> in) {
  // Same order as the list in Pack; changing only one of them would load values into the wrong
  // fields.
  std::uint8_t* fields[] = {&brains, &strength, &charm,     &fullness, &stamina,
                            &mood,   &day,      &affection, &hour,     &form};
  for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = in[i];
  const std::uint8_t last = in[10];
  finished = last;
  if (last >= kAddictedFlagInPack) {
    addicted = 1;
    finished = static_cast<std::uint8_t>(last - kAddictedFlagInPack);
  }
  loadedFromSave = 1;
  announcedForm = form;  // a restored form is never announced again
}

int PetState::Tick() {
  if (++tickCount != kTicksPerHour) return 0;
  ++hour;
  // With the clock stopped the hour still advances and wraps, but gauges and day stay put.
  if (clockRunning == 1) HourlyDecay();
  int endedDay = 0;
  if (hour == kHoursPerDay) {
    hour = 0;
    endedDay = clockRunning == 1 ? NextDay() : 0;
  }
  tickCount = 0;
  return endedDay;
}

void PetState::HourlyDecay() {
  int fullnessLoss = 1;
  if (addicted) {
    // Tested before this hour's mood loss: at mood 130 the pet still loses 2 fullness and drops to
    // 129, and the next hour ends the addiction.
    if (mood < kSoberMood) {
      addicted = 0;
    } else {
      fullnessLoss = 2;
    }
  }
  // Reads stamina before the gain below, so a drunk form at 99 loses 1 mood this hour and 2 the
  // next.
  const int moodLoss = (form == kDrunkForm && stamina == kGaugeMaximum) ? 2 : 1;
  AddCapped(stamina, 1);
  SubtractFloored(mood, moodLoss);
  SubtractFloored(fullness, fullnessLoss);
}

int PetState::NextDay() {
  if (day < kLifeDays) ++day;
  if (IsEvolutionDay(day)) Evolve();
  return day;
}

int PetState::Period() const {
  // Hours 0 to 4 are morning, 5 to 19 daytime, 20 to 24 evening and 25 to 29 night.
  const int fifth = hour / 5;
  if (fifth == 0) return 0;
  if (fifth <= 3) return 1;
  if (fifth == 4) return 2;
  return 3;
}

bool PetState::IsNight() const { return Period() == 3; }

int PetState::Grade(std::uint8_t value) {
  if (value == 0) return 0;
  if (value < 30) return 1;
  // Without this case a full gauge of 100 would come out as grade 9.
  if (value >= 90) return 8;
  return value / 10 - 1;  // 30..39 is grade 2, ..., 80..89 grade 7
}

void PetState::RunAway() {
  form = kRanAwayForm;
  clockRunning = 0;
  brains = strength = charm = fullness = stamina = mood = day = affection = 0;
  finished = 1;
}
