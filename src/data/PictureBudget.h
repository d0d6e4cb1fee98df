#pragma once
// What the program decodes from an archive must fit what it can show: a
// picture larger than every window it could appear in shows nothing more, and
// a skin's pictures together are held in memory for the whole run.
#include <cstdint>
#include <span>

#include "data/ButtonSkinArchive.h"
#include "data/ByteSource.h"
#include "data/CharacterArchive.h"
#include "data/DecodeStatus.h"
#include "data/FrameSkinArchive.h"

struct PictureBudget {
  std::int32_t maxWidth;
  std::int32_t maxHeight;
  std::uint64_t maxTotalPixels;  // over every entry checked, each counted as often as it is
};

// The largest window anything is drawn in is the largest message box.
inline constexpr std::int32_t kLargestWindowWidth = 512;
inline constexpr std::int32_t kLargestWindowHeight = 480;
// About 16 MB of colour bitmaps, a few times what a screen of the program shows.
inline constexpr std::uint64_t kSkinPixelBudget = 4ull << 20;

inline constexpr PictureBudget kSkinPictureBudget{kLargestWindowWidth, kLargestWindowHeight,
                                                  kSkinPixelBudget};
// A character's pictures are decoded a few at a time, as they are shown.
inline constexpr PictureBudget kCharacterPictureBudget{kLargestWindowWidth, kLargestWindowHeight,
                                                       UINT64_MAX};

// Checks the images the offsets point at against the budget. An image whose
// header is broken is no cost (it loads as nothing) and no fault here.
DecodeStatus CheckPictureBudget(const ByteSource& file, std::span<const std::uint32_t> offsets,
                                const PictureBudget& budget);

// The program's decoders: the archive's own checks, then the budget over the
// entries the program decodes.
DecodeStatus DecodeShowableFrameSkin(std::span<const std::uint8_t> file, FrameSkinArchive& archive);
DecodeStatus DecodeShowableButtonSkin(std::span<const std::uint8_t> file,
                                      ButtonSkinArchive& archive);
DecodeStatus DecodeShowableCharacter(const ByteSource& file, CharacterArchive& archive);
