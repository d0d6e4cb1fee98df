/*
 * Gives the main caption strip a new clock line when the pet's clock state, day or period, or the
 * time's hour or minute, has changed since the last call.
 */
#include "ui/CaptionClock.h"

#include <array>
#include <string>

#include "game/GameState.h"
#include "game/LocalClock.h"
#include "pet/CaptionClockLine.h"
#include "pet/PetState.h"
#include "ui/MainControls.h"
#include "ui/UiRecords.h"
#include "ui/SharedRecords.h"

void UpdateCaptionClock() {
  const TimeOfDay time = CurrentTimeOfDay(game->virtualStartMinute);
  const PetState& pet = game->petState;
  const std::array<int, 5> inputs{pet.clockRunning, pet.day, pet.Period(), time.hour, time.minute};
  // Repeated ticks within one minute normally end here, before a string is built.
  if (ui->captionClockInputs == inputs) return;
  ui->captionClockInputs = inputs;
  const std::string line = BuildCaptionClockLine(pet, appTitle, time.hour, time.minute);
  ui->mainCaptionStrip.SetText(line.c_str());
}
