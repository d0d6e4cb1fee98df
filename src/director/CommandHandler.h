#pragma once
// What the main window's buttons do. The main window procedure hands every
// command message to HandleCommand with both of its parameters.
#include <cstdint>

// The command id is the low 16 bits of wParam; lParam is read only by the
// stay-on-top toggle (non-zero = pressed).
void HandleCommand(std::uintptr_t wParam, std::intptr_t lParam);
// A care button: its animation and action, or waking the pet at night.
void HandleCareCommand(int id);
