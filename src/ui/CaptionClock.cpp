/*
 * Rebuilds the caption line from the pet's state, the title and the current time; the strip's
 * scroll position is kept.
 */
#include "ui/CaptionClock.h"

#include <string>

#include "game/GameState.h"
#include "game/LocalClock.h"
#include "pet/CaptionClockLine.h"
#include "pet/PetState.h"
#include "ui/MainControls.h"

void UpdateCaptionClock() {
  const TimeOfDay time = CurrentTimeOfDay();
  const std::string line = BuildCaptionClockLine(petState, appTitle, time.hour, time.minute);
  mainCaptionStrip.SetText(line.c_str());
}
