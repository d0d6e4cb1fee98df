#pragma once
// Reading the simulator's dumps in the terms the cases speak.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// Enabled flags of train, study, charm, praise and drink.
std::vector<bool> CareButtonsEnabled(const nlohmann::json& dump);
// The texts of the topmost open dialog, joined by line feeds; empty without one.
std::string TopDialogText(const nlohmann::json& dump);
int DialogCount(const nlohmann::json& dump);
// Ticks a one-shot animation of the default character lasts.
int SequenceLength(int animation);

inline const std::vector<bool> kAllCareEnabled{true, true, true, true, true};
inline const std::vector<bool> kAllCareDisabled{false, false, false, false, false};
inline const std::vector<bool> kDrinkOnly{false, false, false, false, true};
