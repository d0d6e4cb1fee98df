#include "ui/CaptionClock.h"

#include <ctime>
#include <string>

#include "app/GameState.h"
#include "pet/CaptionClockLine.h"
#include "pet/PetState.h"
#include "ui/ButtonSkin.h"

void UpdateCaptionClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string line = BuildCaptionClockLine(petState, appTitle, local.tm_hour, local.tm_min);
  mainCaptionStrip.SetText(line.c_str());
}
