#include "dialogs/CreditsScreen.h"

#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "data/MakerSettings.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "platform/text/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

constexpr platform::Rect kCreditsRect{0, 0, 200, 180};

}  // namespace

int ShowCredits() {
  std::unique_ptr<DialogWindow> dialog = NewLayoutScreen(kCreditsRect, TextWeight::Bold);
  if (!dialog) return kDialogNotShown;
  SetSkinnedCaption(*dialog, appTitle);
  // Three texts fit a new dialog's slots whenever memory allows; without one
  // the screen still shows. The big line's shadow in its own colour makes it
  // one pixel heavier.
  static_cast<void>(dialog->AddText(platform::Sjis("おしまい。"), 20, 36, loaded->skinColours[4],
                                    loaded->skinColours[4], 36, TextWeight::Bold));
  static_cast<void>(dialog->AddText("Produced by", 64, 96, loaded->skinColours[4], kNoShadow, 12,
                                    TextWeight::Bold));
  static_cast<void>(dialog->AddText(platform::Sjis(kMakerName), 76, 112, loaded->skinColours[4],
                                    kNoShadow, 12, TextWeight::Bold));
  if (!GiveFrameArchive(*dialog)) return kDialogNotShown;
  AddOkButton(*dialog);
  return RunAndDestroy(std::move(dialog));
}
