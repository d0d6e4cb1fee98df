#include "data/FrameSkin.h"

#include <algorithm>
#include <vector>

#include "data/BitmapLoader.h"
#include "data/DataFile.h"
#include "data/LoadedData.h"
#include "data/PictureBudget.h"
#include "data/RegularFile.h"
#include "game/GameState.h"
#include "platform/core/SessionEnd.h"

namespace {

struct StartUpPicture {
  Sprite LoadedData::*sprite;
  ImageParts parts;
};

// In entry order, 0 to 11.
const std::array<StartUpPicture, 12> kStartUpPictures = {{
    {&LoadedData::windowBackground, ImageParts::ColourOnly},
    {&LoadedData::dialogTile, ImageParts::ColourOnly},
    {&LoadedData::staminaGaugeBackground, ImageParts::ColourOnly},
    {&LoadedData::fullnessGaugeBackground, ImageParts::ColourOnly},
    {&LoadedData::staminaPip, ImageParts::ColourOnly},
    {&LoadedData::fullnessPip, ImageParts::ColourOnly},
    {&LoadedData::balloonPicture, ImageParts::WithMask},
    {&LoadedData::trainIcon, ImageParts::WithMask},
    {&LoadedData::studyIcon, ImageParts::WithMask},
    {&LoadedData::charmIcon, ImageParts::WithMask},
    {&LoadedData::praiseIcon, ImageParts::WithMask},
    {&LoadedData::wakeUpMark, ImageParts::WithMask},
}};

constexpr std::size_t kFirstKeptEntry = kStartUpPictures.size();

template <std::size_t N>
std::size_t KeepOffsets(const std::vector<std::uint32_t>& table, std::size_t from,
                        std::array<std::uint32_t, N>& into) {
  std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(from), N, into.begin());
  return from + N;
}

void KeepDialogOffsets(const std::vector<std::uint32_t>& table) {
  std::size_t next = KeepOffsets(table, kFirstKeptEntry, loaded->okButtonImages);
  next = KeepOffsets(table, next, loaded->yesButtonImages);
  next = KeepOffsets(table, next, loaded->noButtonImages);
  next = KeepOffsets(table, next, loaded->statusPanelImages);
  loaded->letterImage = table[next];
}

}  // namespace

int LoadFrameSkin() {
  std::vector<std::uint8_t> bytes;
  FrameSkinArchive archive;
  if (!ReadArchive(kFrameSkinName, kSkinArchiveMaxBytes, bytes, archive, DecodeShowableFrameSkin))
    return 0;
  loaded->skinColours = archive.skinColours;
  for (std::size_t entry = 0; entry < kStartUpPictures.size(); ++entry) {
    if (platform::SessionEndPending()) return 0;  // the start-up stops without a word
    const StartUpPicture& picture = kStartUpPictures[entry];
    loaded->bitmapLoader.LoadArchiveImage(game->mainWindow, loaded->*picture.sprite, bytes,
                                          archive.imageOffsets[entry], picture.parts);
  }
  loaded->balloonPicture.x = 2;
  loaded->balloonPicture.y = 2;
  KeepDialogOffsets(archive.imageOffsets);
  return 1;
}

int LoadPetAreaBackground() {
  if (!loaded->bitmapLoader.LoadBmpFile(game->mainWindow, loaded->petAreaBackground,
                                        kPetAreaBackgroundName, ImageParts::ColourOnly)) {
    return 0;
  }
  loaded->petAreaBackground.width = std::min(loaded->petAreaBackground.width, kPetAreaSide);
  loaded->petAreaBackground.height = std::min(loaded->petAreaBackground.height, kPetAreaSide);
  return 1;
}

void ReleaseFrameSkin() {
  for (const StartUpPicture& picture : kStartUpPictures)
    BitmapLoader::FreeSprite(&(loaded->*picture.sprite));
  BitmapLoader::FreeSprite(&loaded->petAreaBackground);
}
