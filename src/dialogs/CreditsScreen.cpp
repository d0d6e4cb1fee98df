#include "dialogs/CreditsScreen.h"

#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "data/MakerSettings.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "platform/core/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

constexpr platform::Rect kCreditsRect{0, 0, 200, 180};

}  // namespace

int ShowCredits() {
  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kCreditsRect, TextWeight::Bold);
  if (!dialog) return -1;
  SetSkinnedCaption(*dialog, appTitle);
  // The big line's shadow in its own colour makes it one pixel heavier.
  dialog->AddText(platform::Sjis("おしまい。"), 20, 36, loaded->skinColours[4],
                  loaded->skinColours[4], 36, TextWeight::Bold);
  dialog->AddText("Produced by", 64, 96, loaded->skinColours[4], kNoShadow, 12, TextWeight::Bold);
  dialog->AddText(platform::Sjis(kMakerName), 76, 112, loaded->skinColours[4], kNoShadow, 12,
                  TextWeight::Bold);
  std::FILE* frame = OpenDialogArchive(kFrameSkinName);
  if (frame == nullptr) return -1;
  AddOkButton(*dialog, frame);
  return RunAndDestroy(std::move(dialog));
}
