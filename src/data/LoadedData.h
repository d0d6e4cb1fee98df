#pragma once
// What the program reads from its data files, and where it reads them from:
// the character archive's tables and frames, the frame skin's pictures,
// offsets and colours, and the pet-area background. One lives in the Game.
#include <array>
#include <cstdint>

#include "data/BitmapLoader.h"
#include "data/CharacterData.h"
#include "data/DataFolders.h"
#include "data/FrameSkinArchive.h"
#include "data/Sprite.h"

struct LoadedData {
  // Empty folders: everything in the working folder.
  DataFolders dataFolders;
  // The loader shared by the whole program (each skin button has its own).
  BitmapLoader bitmapLoader;
  CharacterData characterData;

  // Frame-skin entries 0 to 11, loaded by LoadFrameSkin.
  Sprite windowBackground{};
  Sprite dialogTile{};
  Sprite staminaGaugeBackground{};
  Sprite fullnessGaugeBackground{};
  Sprite staminaPip{};
  Sprite fullnessPip{};
  Sprite balloonPicture{};  // placed at (2, 2)
  Sprite trainIcon{};
  Sprite studyIcon{};
  Sprite charmIcon{};
  Sprite praiseIcon{};
  Sprite wakeUpMark{};

  // Entries 12 to 37: offsets into "Frame.pm". Buttons: normal, pressed, hover.
  std::array<std::uint32_t, 3> okButtonImages{};
  std::array<std::uint32_t, 3> yesButtonImages{};
  std::array<std::uint32_t, 3> noButtonImages{};
  std::array<std::uint32_t, 16> statusPanelImages{};
  std::uint32_t letterImage = 0;

  // 0 caption gradient, 1 caption text, 2 its shadow, 3 dialog background,
  // 4 box text, 5 its shadow, 6 status and letter text, 7 status text shadow.
  std::array<platform::Colour, kSkinColourCount> skinColours{};

  Sprite petAreaBackground{};
};
