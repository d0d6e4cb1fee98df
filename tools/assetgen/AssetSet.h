#pragma once
// Everything the generator makes, as file contents, so that tests can check the
// bytes without touching the disk.
#include <cstdint>
#include <string>
#include <vector>

#include "CharacterTexts.h"

namespace assetgen {

using Bytes = std::vector<std::uint8_t>;

inline constexpr char kCharacterId[5] = "RIKA";

struct AssetSet {
  Bytes character;   // "Rika.pm"
  Bytes frameSkin;   // "Frame.pm"
  Bytes buttonSkin;  // "Button.pm"
  Bytes background;  // "Back.bmp"
};

// Draws everything and builds the files with the archive writer. Returns 1, or
// 0 with error set when the writer refuses a piece.
int BuildAssets(const CharacterTexts& texts, AssetSet& assets, std::string& error);

// Writes the four data files and the icons into folder. Returns 1, or 0 with error set.
int WriteAssets(const AssetSet& assets, const std::string& folder, std::string& error);

}  // namespace assetgen
