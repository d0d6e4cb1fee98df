#pragma once
// The main window's controls (UiRecords' caption strip and twelve skin
// buttons): made with the pictures from the button skin "Button.pm".
#include <array>

#include "ui/UiRecords.h"

inline constexpr int kMainButtonCount = 12;

// The twelve in creation order.
std::array<SkinButton*, kMainButtonCount> MainButtons();

// Sets up and creates the main caption strip, then reads "Button.pm" and
// creates the twelve buttons. false when the file is missing or damaged (a
// warning has been shown); the strip exists even then.
[[nodiscard]] bool LoadButtonSkin();

// Frees what the strip and the buttons hold (their windows go with the main
// window). For the end of the process and for tests.
void ReleaseButtonSkin();

// ResetHover on each of the twelve buttons.
void ResetAllButtons();
// Which of the five care buttons (train, study, charm, praise; drink) are on.
enum class CareButtons { AllEnabled, AllDisabled, DrinkOnly, AllButDrink };
void SetCareButtons(CareButtons state);
