#pragma once
// The pet's whole simulation record: seven gauges, the in-game clock, the growth
// form and four flags. The game's one instance is GameState::petState; every
// subsystem reads its fields directly.
#include <cstddef>
#include <cstdint>
#include <span>

#include "pet/PetForm.h"

// Size of the packed record inside the save file.
inline constexpr std::size_t kPackedPetSize = 11;
// A life lasts this many in-game days; the clock stops at the end of the last.
inline constexpr std::int32_t kLifeDays = 20;
// What a care action returns when no grade rose.
inline constexpr std::int32_t kNoGradeUp = -1;
// The hours of a day run 0 to kHoursPerDay - 1.
inline constexpr std::uint8_t kHoursPerDay = 30;

// The form can change when one of these days ends: every other day from 2 to 18.
bool IsEvolutionDay(int day);

struct PetState {
  // The first ten fields are stored in this order by Pack.
  std::uint8_t brains = 30;
  std::uint8_t strength = 30;
  std::uint8_t charm = 30;
  std::uint8_t fullness = 50;  // 0 = starving
  std::uint8_t stamina = 100;
  std::uint8_t mood = 50;  // the drink gauge, 0..250: high means drunk
  std::uint8_t day = 0;    // 0..20; the life ends when it reaches 20
  std::uint8_t affection = 30;
  std::uint8_t hour = 0;  // 0..29
  PetForm form = kStartingForm;
  PetForm announcedForm = kStartingForm;
  std::uint8_t finished = 0;
  std::int32_t tickCount = 0;     // 0..224, ticks into the current hour
  std::int32_t clockRunning = 1;  // gauges and days only move while 1
  std::int32_t loadedFromSave = 0;
  std::int32_t addicted = 0;

  // Clock and decay.
  void Reset();
  void Init();
  void Pack(std::span<std::uint8_t, kPackedPetSize> out) const;
  // Expects a record fresh from Init: it never clears addicted.
  void Unpack(std::span<const std::uint8_t, kPackedPetSize> in);
  // Returns the day number when a day ended while the clock runs, else 0.
  int Tick();
  void HourlyDecay();
  int NextDay();
  int Period() const;  // 0 morning, 1 daytime, 2 evening, 3 night
  bool IsNight() const;
  static int Grade(std::uint8_t value);  // 0..8 for a 0..100 gauge
  void RunAway();

  // Evolution.
  void Evolve();
  int MeetsFormRule(int target) const;  // 1 if the pet qualifies for the target form
  void StartNewLife();

  // Care. Each returns its grade-up notice, the command id of the care button
  // whose grade rose (drink lifts affection, praise's grade), or kNoGradeUp.
  std::int32_t CareTrain();
  std::int32_t CareStudy();
  std::int32_t CareCharm();
  std::int32_t CarePraise();
  std::int32_t CareDrink();
  void SpendStamina();
};
