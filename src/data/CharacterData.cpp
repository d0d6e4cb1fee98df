/*
 * Holds the character tables for the whole run but reads pictures only when an animation starts.
 * LoadAnimationFrames fills the shared frame slots from the archive, and FrameSprite then maps a
 * position in the animation's sequence to one of those slots. The slots do not record which
 * animation filled them, so the caller must ask for the one loaded last.
 */
#include "data/CharacterData.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "data/ArchiveFile.h"
#include "data/BitmapLoader.h"
#include "data/DataFile.h"
#include "data/LoadedData.h"
#include "data/PictureBudget.h"
#include "data/RegularFile.h"
#include "pet/PetState.h"

namespace {

constexpr std::int32_t kFramePlaceX = 8;  // the frame's place in the pet area
constexpr std::int32_t kFramePlaceY = 16;

bool IsAnimationId(const CharacterData& data, std::int32_t id) {
  return id >= 0 && id < static_cast<std::int32_t>(data.animations.size());
}

void LoadFrame(LoadedData& data, platform::WindowHandle window, std::FILE* archive,
               std::size_t entry, int frame) {
  CharacterData& character = data.characterData;
  // An entry past the table leaves the slot's earlier picture in place.
  if (entry >= character.imageOffsets.size()) return;
  Sprite& sprite = character.frameSprites[frame];
  data.bitmapLoader.LoadArchiveImage(window, sprite, archive, character.imageOffsets[entry],
                                     ImageParts::WithMask);
  // Set after the load, which clears the whole sprite record, position included.
  sprite.x = kFramePlaceX;
  sprite.y = kFramePlaceY;
}

}  // namespace

bool LoadCharacterArchive(const DataFolders& folders, CharacterData& data) {
  // Checked through the open file: the pictures are read only when shown.
  CharacterArchive archive;
  if (!DecodeDataFile(folders, kCharacterArchiveName, kCharacterArchiveMaxBytes, archive,
                      DecodeShowableCharacter))
    return false;
  // Decoding went into a local, so a failure leaves `data` as it was. Only the table part is
  // assigned; the frame sprites and missingWarned are kept.
  static_cast<CharacterArchive&>(data) = std::move(archive);
  return true;
}

std::optional<std::int32_t> LoadAnimationFrames(LoadedData& data, platform::WindowHandle window,
                                                int form, int animation) {
  CharacterData& character = data.characterData;
  if (form >= kRanAwayForm || !IsAnimationId(character, animation)) return std::nullopt;
  const AnimationEntry& entry = character.animations[animation];
  const ArchiveFile archive(
      OpenDataFile(data.dataFolders, kCharacterArchiveName, "rb",
                   character.missingWarned ? WhenMissing::Silent : WhenMissing::Warn));
  // A successful open clears the flag, so a later loss is told again.
  character.missingWarned = !archive;
  if (!archive) return entry.sequenceLength;
  // Capped at the number of slots. An animation with 2 images replaces slots 0 and 1, while 2 and
  // 3 keep their earlier pictures.
  int frames = std::min<int>(entry.imageCount, kMaxAnimationImages);
  for (int i = 0; i < frames; ++i)
    LoadFrame(data, window, archive.Stream(), character.FrameEntry(form, animation, i), i);
  return entry.sequenceLength;
}

// With the sequence 0, 1, 0, 2, index 3 gives slot 2. The pointer leads into `data`, so the next
// load changes what it shows.
const Sprite* FrameSprite(const CharacterData& data, int animation, int frameIndex) {
  if (!IsAnimationId(data, animation)) return nullptr;
  const std::vector<std::uint8_t>& sequence = data.animations[animation].sequence;
  if (frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= sequence.size()) return nullptr;
  std::uint8_t frame = sequence[frameIndex];
  if (frame >= data.frameSprites.size()) return nullptr;
  return &data.frameSprites[frame];
}

void ReleaseCharacterData(CharacterData& data) {
  for (Sprite& sprite : data.frameSprites) BitmapLoader::FreeSprite(&sprite);
  static_cast<CharacterArchive&>(data) = CharacterArchive{};
}

// The form number 24 gives the ran-away name and 25 gives the empty text. The pointer leads into
// `data`.
const char* FormNameText(const CharacterData& data, int form) {
  if (form < 0 || form >= static_cast<int>(data.formNames.size())) return "";
  return data.formNames[form].data();
}
