#pragma once
// What the character archive "Rika.pm" gives the program: its tables, read once
// at start-up, and the four frame sprites of the animation being played.
#include <array>
#include <cstdint>
#include <optional>

#include "data/CharacterArchive.h"
#include "data/DataFolders.h"
#include "data/Sprite.h"

struct LoadedData;

inline constexpr const char* kCharacterArchiveName = "Rika.pm";

// The archive's tables (characterId, imagesPerForm, imageOffsets, formNames,
// animations, speechLines, letterLinesOffset) plus the loaded frames.
struct CharacterData : CharacterArchive {
  std::array<Sprite, kMaxAnimationImages> frameSprites{};
  // The archive went missing while the pet ran and that was told: each later
  // animation would tell it again.
  bool missingWarned = false;
};

// Reads the tables of "Rika.pm" from `folders` into `data`. false when it is
// missing or damaged (a warning has been shown).
[[nodiscard]] bool LoadCharacterArchive(const DataFolders& folders, CharacterData& data);

// Loads the frames of `animation` for `form` into data's frameSprites, with
// pictures for `window`. The animation's sequence length, with which the
// caller starts counting frames from 0; none for a form of 24 or more or an
// unknown animation. When "Rika.pm" cannot be opened the earlier frames stay.
std::optional<std::int32_t> LoadAnimationFrames(LoadedData& data, platform::WindowHandle window,
                                                int form, int animation);

// The frame sprite that `animation` shows at `frameIndex`, or null when the
// index, the sequence or the animation id does not fit.
const Sprite* FrameSprite(const CharacterData& data, int animation, int frameIndex);

// The form's name as Shift-JIS text; an empty text for a number past the table.
const char* FormNameText(const CharacterData& data, int form);

// Frees the frame sprites and empties the tables (shutdown).
void ReleaseCharacterData(CharacterData& data);
