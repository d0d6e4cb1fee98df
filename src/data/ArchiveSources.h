#pragma once
// Plain descriptions of the archives and pictures that ArchiveWriter and
// BmpWriter build files from. Texts are Shift-JIS bytes.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/CharacterArchive.h"
#include "data/FrameSkinArchive.h"
#include "data/ImageArchive.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/IndexedImage.h"

using platform::IndexedImage;

// A true-colour picture; magenta (255, 0, 255) is transparent.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<platform::Colour> pixels;  // width x height, top row first
};

struct AnimationSource {
  int firstImage = 0;
  int imageCount = 1;                  // 1 to 4
  std::vector<std::uint8_t> sequence;  // at least one frame number below imageCount
};

struct CharacterSource {
  FourBytes characterId{};
  // N >= 48 entries: form f's P images at f x P, then the 24 collection pictures,
  // where P = (N - 24) / 24.
  std::vector<IndexedImage> images;
  std::array<std::string, kFormNameCount> formNames;  // at most 24 bytes each
  std::array<AnimationSource, kAnimationCount> animations;
  std::array<std::string, kSpeechLineCount> speechLines;  // at most 31 bytes each
  std::array<std::string, kLetterLineCount> letterLines;  // at most 31 bytes each
};

struct FrameSkinSource {
  std::vector<IndexedImage> images;  // at least 38, in entry order
  std::array<platform::Colour, kSkinColourCount> colours{};
};

struct ButtonSkinSource {
  std::vector<IndexedImage> images;  // at least 41, in entry order
};
