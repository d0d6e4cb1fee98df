#pragma once
// Everything the generator makes, as file contents, so that tests can check the
// bytes without touching the disk.
#include <string>
#include <vector>

#include "ArchiveWriter.h"
#include "CharacterTexts.h"

namespace assetgen {

inline constexpr char kCharacterId[5] = "RIKA";

struct AssetSet {
  Bytes character;   // "Rika.pm"
  Bytes frameSkin;   // "Frame.pm"
  Bytes buttonSkin;  // "Button.pm"
  Bytes background;  // "Back.bmp"
};

AssetSet BuildAssets(const CharacterTexts& texts);

// Writes the four data files and the icons into folder. Returns 1, or 0 with error set.
int WriteAssets(const AssetSet& assets, const std::string& folder, std::string& error);

}  // namespace assetgen
