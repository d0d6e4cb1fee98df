/*
 * Composes a fixed-size dialog of six text rows around one character picture, then runs it and
 * passes back its result. ShowGreeting calls the helpers in turn, and each adds its items to the
 * same dialog. The archives have to be handed over before the dialog runs, because its window
 * loads the pictures from them as it initialises.
 */
#include "dialogs/GreetingScreen.h"

#include "data/CharacterData.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "data/MakerSettings.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "platform/text/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

using platform::FromShiftJis;
using platform::Sjis;

constexpr platform::Rect kGreetingRect{0, 0, 224, 272};
constexpr int kTextX = 16;
constexpr int kPraiseAnimation = 5;

void AddGreetingTexts(DialogWindow& dialog) {
  const char* petName = loaded->characterData.formNames[0].data();
  const std::string lines[] = {
      FormatText("『%s』を", kAppTitleText),
      Sjis("起動していただき、"),
      Sjis("まことにありがとうございます。"),
      FormatText("これからぽむ時間で%d日間、", kLifeDays),
      FormatText("%sを思いっきり", FromShiftJis(petName).c_str()),
      Sjis("かわいがってあげてください。"),
  };
  // Pairs with lines by index, so both arrays and the loop bound of 6 change together. The jump
  // from 64 to 180 leaves the space where the picture goes, at y 80.
  const int ys[] = {32, 48, 64, 180, 196, 212};
  for (int i = 0; i < 6; ++i) {
    // A text past the dialog's slots is left out; the screen still shows.
    static_cast<void>(dialog.AddText(lines[i].c_str(), kTextX, ys[i], loaded->skinColours[4],
                                     loaded->skinColours[5], 12, TextWeight::Bold));
  }
}

// The first picture of form 0's praise animation.
void AddGreetingPicture(DialogWindow& dialog) {
  std::size_t entry = loaded->characterData.FrameEntry(0, kPraiseAnimation, 0);
  if (entry >= loaded->characterData.imageOffsets.size()) return;
  // A picture past the dialog's slots is left out; the screen still shows.
  static_cast<void>(dialog.AddImage(DialogArchive::Character,
                                    static_cast<int>(loaded->characterData.imageOffsets[entry]), 64,
                                    80));
}

}  // namespace

int ShowGreeting() {
  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kGreetingRect, TextWeight::Bold);
  if (!dialog) return kDialogNotShown;
  SetSkinnedCaption(*dialog, Sjis(kGreetingCaption));
  AddGreetingTexts(*dialog);
  // Returning here destroys the half-built dialog through its unique_ptr; on success ownership
  // moves to RunAndDestroy instead.
  if (!GiveFrameAndCharacter(*dialog)) return kDialogNotShown;
  AddGreetingPicture(*dialog);
  AddOkButton(*dialog);
  return RunAndDestroy(std::move(dialog));
}
