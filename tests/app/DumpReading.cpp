/*
 * Extracts plain values from the simulator's JSON dumps, so that tests can compare them directly.
 */
#include "DumpReading.h"

#include "DataFolder.h"

std::vector<bool> CareButtonsEnabled(const nlohmann::json& dump) {
  std::vector<bool> enabled;
  // The order must match the positions in kDrinkOnly, whose last element is the drink button.
  for (const char* name :
       {"BtnTrainWnd", "BtnStudyWnd", "BtnCharmWnd", "BtnPraiseWnd", "BtnDrinkWnd"}) {
    enabled.push_back(dump["buttons"][name]["enabled"].get<bool>());
  }
  return enabled;
}

std::string TopDialogText(const nlohmann::json& dump) {
  // Leaves early because back() needs at least one dialog; the topmost is the last in the list.
  if (dump["dialogs"].empty()) return {};
  std::string joined;
  for (const auto& text : dump["dialogs"].back()["texts"]) {
    if (!joined.empty()) joined += '\n';
    joined += text.get<std::string>();
  }
  return joined;
}

int DialogCount(const nlohmann::json& dump) { return static_cast<int>(dump["dialogs"].size()); }

int SequenceLength(int animation) {
  return DefaultCharacter().animations[animation].sequenceLength;
}
