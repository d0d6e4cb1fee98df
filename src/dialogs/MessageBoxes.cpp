#include "dialogs/MessageBoxes.h"

#include <utility>

#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "ui/SharedRecords.h"

namespace {

int ShowBox(const char* text, const char* title, DialogMode mode) {
  std::unique_ptr<DialogWindow> dialog = NewDialogWindow();
  if (!dialog) return kDialogNotShown;
  ArchiveFile frame = OpenDialogArchive(kFrameSkinName);
  if (!frame) return kDialogNotShown;
  // A box takes its size from its text, so it needs no rectangle: cannot fail.
  static_cast<void>(
      dialog->Setup(game->mainWindow, kDialogTemplateId, nullptr, mode, TextWeight::Bold));
  dialog->TakeArchive(DialogArchive::Frame, std::move(frame));
  ApplyFrameSkin(*dialog);
  // Place, height and weight are the box's own: it lays the text out itself.
  // A null text leaves an empty box, which still shows its buttons.
  static_cast<void>(dialog->AddText(text, 16, 16, loaded->skinColours[4], loaded->skinColours[5],
                                    12, TextWeight::Normal));
  SetSkinnedCaption(*dialog, title);
  if (mode == DialogMode::Question) {
    AddYesNoButtons(*dialog);
  } else {
    AddOkButton(*dialog);
  }
  return RunAndDestroy(std::move(dialog));
}

}  // namespace

int ShowMessage(const char* text, const char* title) {
  return ShowBox(text, title, DialogMode::Message);
}

int AskYesNo(const char* text, const char* title) {
  return ShowBox(text, title, DialogMode::Question);
}
