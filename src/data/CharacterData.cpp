#include "data/CharacterData.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "data/BitmapLoader.h"
#include "data/DataFile.h"
#include "data/LoadedData.h"
#include "data/PictureBudget.h"
#include "data/RegularFile.h"
#include "game/GameState.h"
#include "pet/PetState.h"

namespace {

constexpr std::int32_t kFramePlaceX = 8;  // the frame's place in the pet area
constexpr std::int32_t kFramePlaceY = 16;

bool IsAnimationId(std::int32_t id) {
  return id >= 0 && id < static_cast<std::int32_t>(loaded->characterData.animations.size());
}

void LoadFrame(std::FILE* archive, int frame) {
  std::size_t entry =
      loaded->characterData.FrameEntry(game->petState.form, game->currentAnimation, frame);
  if (entry >= loaded->characterData.imageOffsets.size()) return;
  Sprite& sprite = loaded->characterData.frameSprites[frame];
  loaded->bitmapLoader.LoadArchiveImage(game->mainWindow, sprite, archive,
                                        loaded->characterData.imageOffsets[entry],
                                        ImageParts::WithMask);
  sprite.x = kFramePlaceX;
  sprite.y = kFramePlaceY;
}

}  // namespace

int LoadCharacterArchive() {
  // Checked through the open file: the pictures are read only when shown.
  CharacterArchive archive;
  if (!DecodeDataFile(kCharacterArchiveName, kCharacterArchiveMaxBytes, archive,
                      DecodeShowableCharacter))
    return 0;
  static_cast<CharacterArchive&>(loaded->characterData) = std::move(archive);
  return 1;
}

void LoadAnimationFrames() {
  if (game->petState.form >= kRanAwayForm) return;
  if (!IsAnimationId(game->currentAnimation)) return;
  const AnimationEntry& animation = loaded->characterData.animations[game->currentAnimation];
  CharacterData& character = loaded->characterData;
  std::FILE* archive = OpenDataFile(kCharacterArchiveName, "rb",
                                    character.missingWarned ? WhenMissing::Silent : WhenMissing::Warn);
  character.missingWarned = archive == nullptr;
  if (archive == nullptr) {
    // The earlier frames stay; count the new sequence from its start so that
    // frameIndex keeps inside it.
    game->animationLength = animation.sequenceLength;
    game->frameIndex = 0;
    return;
  }
  game->animationLength = animation.sequenceLength;
  int frames = std::min<int>(animation.imageCount, kMaxAnimationImages);
  for (int i = 0; i < frames; ++i) LoadFrame(archive, i);
  std::fclose(archive);
  game->frameIndex = 0;
}

const Sprite* CurrentFrameSprite() {
  if (!IsAnimationId(game->currentAnimation)) return nullptr;
  const std::vector<std::uint8_t>& sequence =
      loaded->characterData.animations[game->currentAnimation].sequence;
  if (game->frameIndex < 0 || static_cast<std::size_t>(game->frameIndex) >= sequence.size())
    return nullptr;
  std::uint8_t frame = sequence[game->frameIndex];
  if (frame >= loaded->characterData.frameSprites.size()) return nullptr;
  return &loaded->characterData.frameSprites[frame];
}

void ReleaseCharacterData() {
  for (Sprite& sprite : loaded->characterData.frameSprites) BitmapLoader::FreeSprite(&sprite);
  static_cast<CharacterArchive&>(loaded->characterData) = CharacterArchive{};
}

const char* FormNameText(int form) {
  if (form < 0 || form >= static_cast<int>(loaded->characterData.formNames.size())) return "";
  return loaded->characterData.formNames[form].data();
}
