#pragma once
// The frame skin "Frame.pm": the twelve pictures loaded at start-up, the offsets
// of the pictures that dialogs read when they are built, and the eight colours.
// Also the pet-area background "Back.bmp".
#include <array>
#include <cstdint>

#include "data/FrameSkinArchive.h"
#include "data/Sprite.h"

inline constexpr const char* kFrameSkinName = "Frame.pm";
inline constexpr const char* kPetAreaBackgroundName = "Back.bmp";
inline constexpr std::int32_t kPetAreaSide = 112;

// Entries 0 to 11, loaded by LoadFrameSkin.
extern Sprite windowBackground;
extern Sprite dialogTile;
extern Sprite staminaGaugeBackground;
extern Sprite fullnessGaugeBackground;
extern Sprite staminaPip;
extern Sprite fullnessPip;
extern Sprite balloonPicture;  // placed at (2, 2)
extern Sprite trainIcon;
extern Sprite studyIcon;
extern Sprite charmIcon;
extern Sprite praiseIcon;
extern Sprite wakeUpMark;

// Entries 12 to 37: offsets into "Frame.pm". Buttons: normal, pressed, hover.
extern std::array<std::uint32_t, 3> okButtonImages;
extern std::array<std::uint32_t, 3> yesButtonImages;
extern std::array<std::uint32_t, 3> noButtonImages;
extern std::array<std::uint32_t, 16> statusPanelImages;
extern std::uint32_t letterImage;

// 0 caption gradient, 1 caption text, 2 its shadow, 3 dialog background,
// 4 box text, 5 its shadow, 6 status and letter text, 7 status text shadow.
extern std::array<platform::Colour, kSkinColourCount> skinColours;

extern Sprite petAreaBackground;

// 1, or 0 when "Frame.pm" is missing or damaged (a warning has been shown).
int LoadFrameSkin();

// Loads "Back.bmp" without mask into petAreaBackground and keeps at most its
// top-left 112 x 112 pixels. 0, silently, when there is none.
int LoadPetAreaBackground();

// Frees the twelve frame-skin sprites and the background (shutdown).
void ReleaseFrameSkin();
