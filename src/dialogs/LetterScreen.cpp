/*
 * Turns the pet's affection and announced form into one letter record, and shows its text beside a
 * matching portrait with the pet's name as signature. The affection class picks both the record
 * and the pose, so the two agree. The record is read through the stream the dialog holds, so this
 * must come after GiveFrameAndCharacter and before the dialog runs, as the window closes its
 * archives while initialising.
 */
#include "dialogs/LetterScreen.h"

#include <cstring>

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "pet/PetState.h"
#include "platform/text/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

constexpr platform::Rect kLetterRect{0, 0, 256, 168};
constexpr int kLetterFontHeight = 16;
constexpr int kRowX = 120;
constexpr int kFirstRowY = 40;
constexpr int kSecondRowY = 60;
constexpr int kSignatureRight = 236;
constexpr int kSignatureY = 88;
constexpr int kSignatureCell = 8;  // half-width cell of the 16-pixel font

// Searches from up to but not including limit, so no terminating zero is needed; from equal to
// limit gives an empty row without reading a byte.
std::string RowUpTo(const LetterRecord& record, std::size_t from, std::size_t limit) {
  std::size_t end = from;
  while (end < limit && record[end] != '\0') ++end;
  return std::string(record.data() + from, end - from);
}

// Fills the record from the archive; what cannot be read stays zero.
LetterRecord ReadLetterRecord(std::FILE* character, int index) {
  // Zeroed first because a short read leaves the tail untouched: the row then ends where the data
  // did, and a failed seek gives an empty letter.
  LetterRecord record{};
  long offset =
      static_cast<long>(loaded->characterData.letterLinesOffset) + kLetterRecordSize * index;
  if (std::fseek(character, offset, SEEK_SET) == 0) {
    std::size_t got = std::fread(record.data(), 1, record.size(), character);
    (void)got;
  }
  return record;
}

void AddPortrait(DialogWindow& dialog, int affectionClass, int form) {
  // The index is not checked here, so affectionClass must lie between 0 and 7.
  const LetterPortrait& pose = LetterPortraits[affectionClass];
  std::size_t entry = loaded->characterData.FrameEntry(form, pose.animation, pose.image);
  // A form without pictures of its own (ran away, went home) gets no portrait.
  if (form >= kGrowthFormCount || entry >= loaded->characterData.imageOffsets.size()) return;
  // A picture past the dialog's slots is left out; the screen still shows.
  static_cast<void>(dialog.AddImage(DialogArchive::Character,
                                    static_cast<int>(loaded->characterData.imageOffsets[entry]), 8,
                                    28));
}

void AddLetterText(DialogWindow& dialog, const std::string& text, int x, int y) {
  // A text past the dialog's slots is left out; the screen still shows.
  static_cast<void>(dialog.AddText(text.c_str(), x, y, loaded->skinColours[6], kNoShadow,
                                   kLetterFontHeight, TextWeight::Bold));
}

}  // namespace

// Indexed by affection class, so the order of the rows is the mapping: moving one changes the pose
// shown with a letter but not its text.
const std::array<LetterPortrait, kLettersPerForm> LetterPortraits = {{
    {kAnimationWoken, 2},
    {kAnimationExhausted, 0},
    {kAnimationIdle, 0},
    {kAnimationAsleep, 0},
    {kAnimationStudy, 0},
    {kAnimationJoy, 0},
    {kAnimationPraise, 0},
    {kAnimationCharm, 1},
}};

int LetterAffectionClass(std::uint8_t affection) {
  int grade = PetState::Grade(affection);
  return grade == 0 ? 0 : grade - 1;
}

// Class 3 of form 2 gives 3 + 8 * 2 = 19. The remainder keeps larger forms inside the table: class
// 0 of form 24 gives 192, which wraps to record 0.
int LetterRecordIndex(int affectionClass, int form) {
  return (affectionClass + kLettersPerForm * form) % kLetterRecordCount;
}

LetterRows SplitLetterRecord(const LetterRecord& record) {
  LetterRows rows;
  for (std::size_t i = 0; i < record.size(); ++i) {
    // A zero byte ends the search, so a marker behind it is ignored and the text stays a single
    // row.
    if (record[i] == '\0') break;
    // For AB\nCD the backslash is at i = 2: the first row is AB and the second starts at byte 4,
    // past both marker bytes. A later marker stays in the second row as text.
    if (record[i] == '\\' && i + 1 < record.size() && record[i + 1] == 'n') {
      rows.first.assign(record.data(), i);
      rows.second = RowUpTo(record, i + 2, record.size());
      rows.split = true;
      return rows;
    }
  }
  rows.first = RowUpTo(record, 0, record.size());
  return rows;
}

int ShowLetter() {
  int affectionClass = LetterAffectionClass(game->petState.affection);
  int form = game->petState.announcedForm;
  int recordIndex = LetterRecordIndex(affectionClass, form);

  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kLetterRect, TextWeight::Bold);
  if (!dialog) return kDialogNotShown;
  if (!GiveFrameAndCharacter(*dialog)) return kDialogNotShown;
  const char* petName = loaded->characterData.formNames[0].data();
  SetSkinnedCaption(*dialog, FormatText("%sからのお手紙", platform::FromShiftJis(petName).c_str()).c_str());
  AddOkButton(*dialog);
  LetterRecord record =
      ReadLetterRecord(dialog->ArchiveStream(DialogArchive::Character), recordIndex);
  AddPortrait(*dialog, affectionClass, form);
  static_cast<void>(
      dialog->AddImage(DialogArchive::Frame, static_cast<int>(loaded->letterImage), 104, 24));

  LetterRows rows = SplitLetterRecord(record);
  AddLetterText(*dialog, rows.first, kRowX, kFirstRowY);
  if (rows.split) AddLetterText(*dialog, rows.second, kRowX, kSecondRowY);
  int nameLength = static_cast<int>(std::strlen(petName));
  // Right-aligns the name by its byte count: 6 bytes start at 236 - 8 * 6 = 188. A two-byte
  // Shift-JIS character counts as two half-width cells.
  AddLetterText(*dialog, petName, kSignatureRight - kSignatureCell * nameLength, kSignatureY);
  return RunAndDestroy(std::move(dialog));
}
