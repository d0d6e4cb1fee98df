#include "ui/CaptionClock.h"

#include <string>

#include "app/GameState.h"
#include "app/LocalClock.h"
#include "pet/CaptionClockLine.h"
#include "pet/PetState.h"
#include "ui/ButtonSkin.h"

void UpdateCaptionClock() {
  const TimeOfDay time = CurrentTimeOfDay();
  const std::string line = BuildCaptionClockLine(petState, appTitle, time.hour, time.minute);
  mainCaptionStrip.SetText(line.c_str());
}
