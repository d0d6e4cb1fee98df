/*
 * Keeps the loaded character archive and the sprites of the animation on show.
 * LoadCharacterArchive has to fill the tables before LoadAnimationFrames can find a picture. That
 * one reopens the file, loads the frames picked by petState.form and currentAnimation, and
 * restarts frameIndex. CurrentFrameSprite then maps frameIndex through the sequence to a sprite,
 * and its caller must be ready for null.
 */
#include "data/CharacterData.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "data/BitmapLoader.h"
#include "data/DataFile.h"
#include "data/RegularFile.h"
#include "game/GameState.h"
#include "pet/PetState.h"

CharacterData characterData;

namespace {

constexpr std::int32_t kFramePlaceX = 8;  // the frame's place in the pet area
constexpr std::int32_t kFramePlaceY = 16;

bool IsAnimationId(std::int32_t id) {
  return id >= 0 && id < static_cast<std::int32_t>(characterData.animations.size());
}

void LoadFrame(std::FILE* archive, int frame) {
  std::size_t entry = characterData.FrameEntry(petState.form, currentAnimation, frame);
  // An entry past the table leaves the slot's earlier sprite as it was; with empty tables that is
  // the case for every frame.
  if (entry >= characterData.imageOffsets.size()) return;
  Sprite& sprite = characterData.frameSprites[frame];
  bitmapLoader.LoadArchiveImage(mainWindow, sprite, archive, characterData.imageOffsets[entry], 1,
                                0);
  // Placed after the load, which first releases what the sprite held.
  sprite.x = kFramePlaceX;
  sprite.y = kFramePlaceY;
}

}  // namespace

int LoadCharacterArchive() {
  // Checked through the open file: the pictures are read only when shown.
  CharacterArchive archive;
  if (!DecodeDataFile(kCharacterArchiveName, kCharacterArchiveMaxBytes, archive,
                      DecodeCharacterArchive))
    return 0;
  // Assigning through the base replaces the tables and leaves frameSprites alone.
  static_cast<CharacterArchive&>(characterData) = std::move(archive);
  return 1;
}

void LoadAnimationFrames() {
  if (petState.form >= kRanAwayForm) return;
  if (!IsAnimationId(currentAnimation)) return;
  const AnimationEntry& animation = characterData.animations[currentAnimation];
  std::FILE* archive = OpenDataFile(kCharacterArchiveName, "rb", 1);
  if (archive == nullptr) {
    // The earlier frames stay; count the new sequence from its start so that
    // frameIndex keeps inside it.
    animationLength = animation.sequenceLength;
    frameIndex = 0;
    return;
  }
  animationLength = animation.sequenceLength;
  // Slots from `frames` upwards keep older pictures. They are not shown, because the decoder has
  // checked that the sequence names no frame at or above imageCount.
  int frames = std::min<int>(animation.imageCount, kMaxAnimationImages);
  for (int i = 0; i < frames; ++i) LoadFrame(archive, i);
  std::fclose(archive);
  frameIndex = 0;
}

const Sprite* CurrentFrameSprite() {
  if (!IsAnimationId(currentAnimation)) return nullptr;
  const std::vector<std::uint8_t>& sequence = characterData.animations[currentAnimation].sequence;
  if (frameIndex < 0 || static_cast<std::size_t>(frameIndex) >= sequence.size()) return nullptr;
  // frameIndex counts steps, not pictures: in the sequence 0, 1, 0, 2 step 2 shows sprite 0 again.
  std::uint8_t frame = sequence[frameIndex];
  if (frame >= characterData.frameSprites.size()) return nullptr;
  return &characterData.frameSprites[frame];
}

void ReleaseCharacterData() {
  // The sprites are outside the base part reset below, so their bitmaps are freed one by one.
  for (Sprite& sprite : characterData.frameSprites) BitmapLoader::FreeSprite(&sprite);
  static_cast<CharacterArchive&>(characterData) = CharacterArchive{};
}

const char* FormNameText(int form) {
  if (form < 0 || form >= static_cast<int>(characterData.formNames.size())) return "";
  // Points into characterData, so the text changes when the tables are reloaded or released.
  return characterData.formNames[form].data();
}
