#include "ui/CaptionClock.h"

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
  const std::string line = BuildCaptionClockLine(game->petState, appTitle, time.hour, time.minute);
  ui->mainCaptionStrip.SetText(line.c_str());
}
