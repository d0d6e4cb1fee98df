#pragma once
// What the character archive "Rika.pm" gives the program: its tables, read once
// at start-up, and the four frame sprites of the animation being played.
#include <array>

#include "data/CharacterArchive.h"
#include "data/Sprite.h"

inline constexpr const char* kCharacterArchiveName = "Rika.pm";

// The archive's tables (characterId, imagesPerForm, imageOffsets, formNames,
// animations, speechLines, letterLinesOffset) plus the loaded frames.
struct CharacterData : CharacterArchive {
  std::array<Sprite, kMaxAnimationImages> frameSprites{};
  // The archive went missing while the pet ran and that was told: each later
  // animation would tell it again.
  bool missingWarned = false;
};

// Reads the tables of "Rika.pm". 0 when it is missing or damaged (a warning has
// been shown).
int LoadCharacterArchive();

// Loads the frames of currentAnimation for the current form into frameSprites,
// sets animationLength and resets frameIndex. Nothing for a form of 24 or more.
void LoadAnimationFrames();

// The frame sprite that the current animation shows at frameIndex, or null when
// the index, the sequence or the animation id does not fit.
const Sprite* CurrentFrameSprite();

// The form's name as Shift-JIS text; an empty text for a number past the table.
const char* FormNameText(int form);

// Frees the frame sprites and empties the tables (shutdown).
void ReleaseCharacterData();
