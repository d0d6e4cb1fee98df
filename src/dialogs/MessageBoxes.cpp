#include "dialogs/MessageBoxes.h"

#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "dialogs/DialogSkin.h"
#include "game/GameState.h"
#include "ui/SharedRecords.h"

namespace {

int ShowBox(const char* text, const char* title, DialogMode mode) {
  std::unique_ptr<DialogWindow> dialog = NewDialogWindow();
  if (!dialog) return -1;
  std::FILE* frame = OpenDialogArchive(kFrameSkinName);
  if (frame == nullptr) return -1;
  dialog->Setup(game->mainWindow, kDialogTemplateId, nullptr, mode, TextWeight::Bold);
  ApplyFrameSkin(*dialog);
  // Place, height and weight are the box's own: it lays the text out itself.
  dialog->AddText(text, 16, 16, loaded->skinColours[4], loaded->skinColours[5], 12,
                  TextWeight::Normal);
  SetSkinnedCaption(*dialog, title);
  if (mode == DialogMode::Question) {
    AddYesNoButtons(*dialog, frame);
  } else {
    AddOkButton(*dialog, frame);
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
