/*
 * Fills the shared sprites, offsets and colours of the frame skin from its archive, and the
 * pet-area background from a BMP file. LoadFrameSkin decodes the archive, loads the first twelve
 * pictures at once and keeps only the offsets of the later ones. ReleaseFrameSkin walks the same
 * picture table that loading uses, so a picture added there is freed as well.
 */
#include "data/FrameSkin.h"

#include <algorithm>
#include <vector>

#include "data/BitmapLoader.h"
#include "data/DataFile.h"
#include "data/RegularFile.h"
#include "game/GameState.h"

Sprite windowBackground;
Sprite dialogTile;
Sprite staminaGaugeBackground;
Sprite fullnessGaugeBackground;
Sprite staminaPip;
Sprite fullnessPip;
Sprite balloonPicture;
Sprite trainIcon;
Sprite studyIcon;
Sprite charmIcon;
Sprite praiseIcon;
Sprite wakeUpMark;

std::array<std::uint32_t, 3> okButtonImages{};
std::array<std::uint32_t, 3> yesButtonImages{};
std::array<std::uint32_t, 3> noButtonImages{};
std::array<std::uint32_t, 16> statusPanelImages{};
std::uint32_t letterImage = 0;

std::array<platform::Colour, kSkinColourCount> skinColours{};

Sprite petAreaBackground;

namespace {

// Ties an archive entry to the sprite it fills and to the mask choice handed to the loader. The
// position in the table is the entry number, so reordering the rows would swap pictures.
struct StartUpPicture {
  Sprite* sprite;
  int makeMask;
};

// In entry order, 0 to 11.
const std::array<StartUpPicture, 12> kStartUpPictures = {{
    {&windowBackground, 0},
    {&dialogTile, 0},
    {&staminaGaugeBackground, 0},
    {&fullnessGaugeBackground, 0},
    {&staminaPip, 0},
    {&fullnessPip, 0},
    {&balloonPicture, 1},
    {&trainIcon, 1},
    {&studyIcon, 1},
    {&charmIcon, 1},
    {&praiseIcon, 1},
    {&wakeUpMark, 1},
}};

constexpr std::size_t kFirstKeptEntry = kStartUpPictures.size();

// Copies N offsets from index `from` and returns the index behind them, so calls can be chained. N
// comes from the target array, and the table must hold at least from + N entries.
template <std::size_t N>
std::size_t KeepOffsets(const std::vector<std::uint32_t>& table, std::size_t from,
                        std::array<std::uint32_t, N>& into) {
  std::copy_n(table.begin() + static_cast<std::ptrdiff_t>(from), N, into.begin());
  return from + N;
}

// The order of the calls is the order in the archive: 12 to 14 OK, 15 to 17 yes, 18 to 20 no, 21
// to 36 the status panel and 37 the letter. The decoder rejects tables with fewer than 38 entries,
// which keeps the last read in range.
void KeepDialogOffsets(const std::vector<std::uint32_t>& table) {
  std::size_t next = KeepOffsets(table, kFirstKeptEntry, okButtonImages);
  next = KeepOffsets(table, next, yesButtonImages);
  next = KeepOffsets(table, next, noButtonImages);
  next = KeepOffsets(table, next, statusPanelImages);
  letterImage = table[next];
}

}  // namespace

int LoadFrameSkin() {
  std::vector<std::uint8_t> bytes;
  FrameSkinArchive archive;
  if (!ReadArchive(kFrameSkinName, kSkinArchiveMaxBytes, bytes, archive, DecodeFrameSkinArchive))
    return 0;
  // Reached only after a successful decode, so a failed load leaves the earlier colours, sprites
  // and offsets as they were.
  skinColours = archive.skinColours;
  for (std::size_t entry = 0; entry < kStartUpPictures.size(); ++entry) {
    const StartUpPicture& picture = kStartUpPictures[entry];
    // The outcome is not checked, so one unreadable picture does not stop the others from loading.
    bitmapLoader.LoadArchiveImage(mainWindow, *picture.sprite, bytes, archive.imageOffsets[entry],
                                  picture.makeMask, 0);
  }
  balloonPicture.x = 2;
  balloonPicture.y = 2;
  KeepDialogOffsets(archive.imageOffsets);
  return 1;
}

int LoadPetAreaBackground() {
  if (!bitmapLoader.LoadBmpFile(mainWindow, petAreaBackground, kPetAreaBackgroundName, 0, 0)) {
    return 0;
  }
  // Only the recorded size shrinks: a 200 x 100 picture becomes 112 x 100, and a smaller one keeps
  // its size.
  petAreaBackground.width = std::min(petAreaBackground.width, kPetAreaSide);
  petAreaBackground.height = std::min(petAreaBackground.height, kPetAreaSide);
  return 1;
}

void ReleaseFrameSkin() {
  for (const StartUpPicture& picture : kStartUpPictures) BitmapLoader::FreeSprite(picture.sprite);
  BitmapLoader::FreeSprite(&petAreaBackground);
}
