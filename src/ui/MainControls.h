#pragma once
// The main window's controls: its caption strip and its twelve skin buttons,
// with the pictures from the button skin "Button.pm".
#include <array>

#include "ui/CaptionStrip.h"
#include "ui/SkinButton.h"

inline constexpr int kMainButtonCount = 12;

extern CaptionStrip mainCaptionStrip;
// On the caption strip.
extern SkinButton minimiseButton;
extern SkinButton stayOnTopButton;
extern SkinButton exitButton;
// The care buttons.
extern SkinButton trainButton;
extern SkinButton studyButton;
extern SkinButton charmButton;
extern SkinButton praiseButton;
extern SkinButton drinkButton;
// The bottom row.
extern SkinButton saveButton;
extern SkinButton startOverButton;
extern SkinButton collectionButton;
extern SkinButton statusButton;

// The twelve in creation order.
const std::array<SkinButton*, kMainButtonCount>& MainButtons();

// Sets up and creates the main caption strip, then reads "Button.pm" and
// creates the twelve buttons. 0 when the file is missing or damaged (a
// warning has been shown); the strip exists even then.
int LoadButtonSkin();

// Frees what the strip and the buttons hold (their windows go with the main
// window). For the end of the process and for tests.
void ReleaseButtonSkin();

// ResetHover on each of the twelve buttons.
void ResetAllButtons();
// Enables (enable 1) or disables the train, study, charm and praise buttons;
// drink gets the same state when drinkFollows is 1, the opposite when 0.
void SetCareButtons(int enable, int drinkFollows);
