#include "dialogs/CollectionScreen.h"

#include <array>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "platform/core/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

constexpr platform::Rect kCollectionRect{0, 0, 304, 256};
constexpr int kColumns = 6;
constexpr int kSlotSize = 48;
constexpr int kGridX = 8;
constexpr int kGridY = 20;

int AddThumbnails(DialogWindow& dialog, std::FILE* character,
                  const std::array<bool, kGrowthFormCount>& reached) {
  int added = 0;
  for (int form = 0; form < kGrowthFormCount; ++form) {
    if (!reached[form]) continue;
    std::size_t entry = loaded->characterData.CollectionEntry(form);
    if (entry >= loaded->characterData.imageOffsets.size()) continue;
    added += dialog.AddImage(character, static_cast<int>(loaded->characterData.imageOffsets[entry]),
                             kGridX + kSlotSize * (form % kColumns),
                             kGridY + kSlotSize * (form / kColumns));
  }
  return added;
}

}  // namespace

int IsFormCollected(int form) { return game->collection[form] == collectionMarks[form] ? 1 : 0; }

int ShowCollectionScreen() {
  std::array<bool, kGrowthFormCount> reached{};
  int reachedCount = 0;
  for (int form = 0; form < kGrowthFormCount; ++form) {
    reached[form] = IsFormCollected(form) == 1;
    reachedCount += reached[form];
  }

  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kCollectionRect, TextWeight::Normal);
  if (!dialog) return -1;
  SetSkinnedCaption(*dialog, reachedCount == kGrowthFormCount
                                 ? platform::Sjis("★　コレクション  パーフェクト！　★")
                                 : platform::Sjis("コレクション"));

  ScreenArchives archives;
  if (!OpenFrameAndCharacter(archives)) return -1;
  std::FILE* frame = archives.frame;
  std::FILE* character = archives.character;
  // The dialog closes what its pictures use; an unused archive is closed here.
  if (AddThumbnails(*dialog, character, reached) == 0) std::fclose(character);
  AddOkButton(*dialog, frame);
  return RunAndDestroy(std::move(dialog));
}
