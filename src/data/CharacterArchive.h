#pragma once
// The tables of the character archive: id, form names, animations, speech lines
// and where the letter lines start. Pictures stay in the file, reached by offset.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "data/ByteSource.h"
#include "data/DecodeStatus.h"
#include "data/ImageArchive.h"
#include "game/GameState.h"  // kAnimationCount: the game's ten animation ids

constexpr int kFormCount = 24;
constexpr int kFormNameCount = 25;  // the 24 forms, then the ran-away name
constexpr std::size_t kFormNameSize = 25;
constexpr int kMaxAnimationImages = 4;
constexpr int kSpeechLineCount = 315;
constexpr int kLetterLineCount = 192;
constexpr std::size_t kLineSize = 32;
constexpr int kMinCharacterCount = 48;

// Shift-JIS text in a fixed field; the decoder makes sure it ends with a zero byte.
using FormName = std::array<char, kFormNameSize>;
using TextLine = std::array<char, kLineSize>;

struct AnimationEntry {
  std::int32_t firstImage = 0;
  std::int32_t imageCount = 0;
  std::int32_t sequenceLength = 0;
  std::vector<std::uint8_t> sequence;  // sequenceLength frame numbers
};

struct CharacterArchive {
  FourBytes characterId{};
  std::uint32_t imagesPerForm = 0;  // P = (N - 24) / 24
  std::vector<std::uint32_t> imageOffsets;
  std::array<FormName, kFormNameCount> formNames{};
  std::array<AnimationEntry, kAnimationCount> animations{};
  std::array<TextLine, kSpeechLineCount> speechLines{};
  std::uint32_t letterLinesOffset = 0;  // file offset of letter line 0

  // Table entry of frame `frame` of `animation` for `form`.
  std::size_t FrameEntry(int form, int animation, int frame) const;
  // Table entry of the collection picture of `form`.
  std::size_t CollectionEntry(int form) const;
};

// Decodes and validates the whole layout, including the header of every image the
// table uses; pictures are not read. On a fault `archive` is left empty.
DecodeStatus DecodeCharacterArchive(const ByteSource& file, CharacterArchive& archive);
DecodeStatus DecodeCharacterArchive(std::span<const std::uint8_t> file, CharacterArchive& archive);
