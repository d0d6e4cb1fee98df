/*
 * Fills LoadedData from the frame skin and the background picture, and frees those sprites again.
 * LoadFrameSkin has the archive read and decoded, then walks kStartUpPictures, where the position
 * is the table entry and the member pointer is the destination. Entries behind those are kept as
 * offsets, not loaded here. ReleaseFrameSkin walks the same table, so a picture added to it is
 * both loaded and freed.
 */
#include "data/FrameSkin.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/BitmapLoader.h"
#include "data/DataFile.h"
#include "data/LoadedData.h"
#include "data/PictureBudget.h"
#include "data/RegularFile.h"
#include "platform/system/SessionEnd.h"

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

// Adding or removing a start-up picture moves this, and with it the entries that KeepDialogOffsets
// reads.
constexpr std::size_t kFirstKeptEntry = kStartUpPictures.size();

// Copies as many offsets as the destination array holds and returns the entry after them, so calls
// can be chained. The table's length is not checked here: it must reach from + N.
template <std::size_t N>
std::size_t KeepOffsets(const std::vector<std::uint32_t>& table, std::size_t from,
                        std::array<std::uint32_t, N>& into) {
  std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(from), N, into.begin());
  return from + N;
}

// The order of the calls is the archive's order: OK 12 to 14, Yes 15 to 17, No 18 to 20, status
// panel 21 to 36, letter 37. The table therefore needs at least 38 entries.
void KeepDialogOffsets(const std::vector<std::uint32_t>& table, LoadedData& data) {
  std::size_t next = KeepOffsets(table, kFirstKeptEntry, data.okButtonImages);
  next = KeepOffsets(table, next, data.yesButtonImages);
  next = KeepOffsets(table, next, data.noButtonImages);
  next = KeepOffsets(table, next, data.statusPanelImages);
  data.letterImage = table[next];
}

}  // namespace

bool LoadFrameSkin(LoadedData& data, platform::WindowHandle window) {
  std::vector<std::uint8_t> bytes;
  FrameSkinArchive archive;
  if (!ReadArchive(data.dataFolders, kFrameSkinName, kSkinArchiveMaxBytes, bytes, archive,
                   DecodeShowableFrameSkin))
    return false;
  data.skinColours = archive.skinColours;
  for (std::size_t entry = 0; entry < kStartUpPictures.size(); ++entry) {
    // Asked before each picture, so a session end is noticed between loads; pictures loaded by
    // then stay in data.
    if (platform::SessionEndPending()) return false;  // the start-up stops without a word
    const StartUpPicture& picture = kStartUpPictures[entry];
    data.bitmapLoader.LoadArchiveImage(window, data.*picture.sprite, bytes,
                                       archive.imageOffsets[entry], picture.parts);
  }
  data.balloonPicture.x = 2;
  data.balloonPicture.y = 2;
  KeepDialogOffsets(archive.imageOffsets, data);
  return true;
}

bool LoadPetAreaBackground(LoadedData& data, platform::WindowHandle window) {
  const std::string path = data.dataFolders.DataPath(kPetAreaBackgroundName);
  if (!data.bitmapLoader.LoadBmpFile(window, data.petAreaBackground, path.c_str(),
                                     ImageParts::ColourOnly)) {
    return false;
  }
  // Each side is limited by itself, so a 200 x 100 picture becomes 112 x 100. Only the sprite's
  // recorded size changes here.
  data.petAreaBackground.width = std::min(data.petAreaBackground.width, kPetAreaSide);
  data.petAreaBackground.height = std::min(data.petAreaBackground.height, kPetAreaSide);
  return true;
}

void ReleaseFrameSkin(LoadedData& data) {
  for (const StartUpPicture& picture : kStartUpPictures)
    BitmapLoader::FreeSprite(&(data.*picture.sprite));
  BitmapLoader::FreeSprite(&data.petAreaBackground);
}
