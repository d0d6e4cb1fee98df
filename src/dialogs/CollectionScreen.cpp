/*
 * Tests each growth form's collection byte once and builds a modal dialog from the results: their
 * count picks the caption, the flags pick the thumbnails. AddImage only notes an archive and an
 * offset, so the dialog must also be given the character archive before it runs.
 */
#include "dialogs/CollectionScreen.h"

#include <array>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "platform/text/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

constexpr platform::Rect kCollectionRect{0, 0, 304, 256};
constexpr int kColumns = 6;
constexpr int kSlotSize = 48;
constexpr int kGridX = 8;
constexpr int kGridY = 20;

void AddThumbnails(DialogWindow& dialog, const std::array<bool, kGrowthFormCount>& reached) {
  // Slots fill row by row, six to a row: form 8 is column 2 of row 1, at x = 8 + 48 * 2 = 104 and
  // y = 20 + 48 * 1 = 68.
  for (int form = 0; form < kGrowthFormCount; ++form) {
    if (!reached[form]) continue;
    std::size_t entry = loaded->characterData.CollectionEntry(form);
    // An entry past the offset table has no picture to point at, so the form's slot stays empty.
    if (entry >= loaded->characterData.imageOffsets.size()) continue;
    // A picture past the dialog's slots is left out; the screen still shows.
    static_cast<void>(dialog.AddImage(
        DialogArchive::Character, static_cast<int>(loaded->characterData.imageOffsets[entry]),
        kGridX + kSlotSize * (form % kColumns), kGridY + kSlotSize * (form / kColumns)));
  }
}

}  // namespace

// Both arrays are indexed unchecked: form must lie within them.
bool IsFormCollected(int form) { return game->collection[form] == collectionMarks[form]; }

int ShowCollectionScreen() {
  std::array<bool, kGrowthFormCount> reached{};
  int reachedCount = 0;
  for (int form = 0; form < kGrowthFormCount; ++form) {
    reached[form] = IsFormCollected(form);
    reachedCount += reached[form];
  }

  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kCollectionRect, TextWeight::Normal);
  if (!dialog) return kDialogNotShown;
  SetSkinnedCaption(*dialog, reachedCount == kGrowthFormCount
                                 ? platform::Sjis("★　コレクション  パーフェクト！　★")
                                 : platform::Sjis("コレクション"));

  if (!GiveFrameAndCharacter(*dialog)) return kDialogNotShown;
  AddThumbnails(*dialog, reached);
  AddOkButton(*dialog);
  return RunAndDestroy(std::move(dialog));
}
