/*
 * Holds the steps the dialogs share. A screen is created and skinned by NewLayoutScreen,
 * captioned, given buttons along with the archive their images come from, and passed to
 * RunAndDestroy, which ends its life. Colours, background tile and button images come from the
 * loaded skin's shared state, so that must be filled in beforehand.
 */
#include "dialogs/DialogSkin.h"

#include <array>
#include <cstdarg>
#include <new>

#include "data/CharacterData.h"
#include "data/DataFile.h"
#include "data/FrameSkin.h"
#include "game/GameState.h"

namespace {

// The rectangle gives just the size, as the placement decides where the button goes; the final -1
// leaves one image slot without a picture.
void AddSkinButton(DialogWindow& dialog, int commandId, ButtonPlacement placement,
                   const char* className, std::FILE* frameArchive,
                   const std::array<std::uint32_t, 3>& images) {
  dialog.AddButton(commandId, placement,
                   platform::Rect{0, 0, kDialogButtonWidth, kDialogButtonHeight}, className,
                   frameArchive, static_cast<int>(images[0]), static_cast<int>(images[1]),
                   static_cast<int>(images[2]), -1);
}

}  // namespace

std::unique_ptr<DialogWindow> NewDialogWindow() {
  // Lack of memory for the object gives null instead of an exception, which the screens turn into
  // -1.
  return std::unique_ptr<DialogWindow>(new (std::nothrow) DialogWindow());
}

std::unique_ptr<DialogWindow> NewLayoutScreen(const platform::Rect& rect, int bold) {
  std::unique_ptr<DialogWindow> dialog = NewDialogWindow();
  if (!dialog) return nullptr;
  dialog->Setup(mainWindow, appInstance, kDialogTemplateId, &rect, DialogMode::Layout, bold);
  ApplyFrameSkin(*dialog);
  return dialog;
}

void ApplyFrameSkin(DialogWindow& dialog) { dialog.SetBackground(dialogTile, skinColours[3]); }

void SetSkinnedCaption(DialogWindow& dialog, const char* text) {
  dialog.SetCaption(text, kDialogHintCommand, 1, 0, kDialogCaptionTimerId, kDialogCaptionPeriodMs);
  // Colours 0 to 2 belong to the caption and 3 to the background.
  dialog.SetCaptionColours(skinColours[0], skinColours[1], skinColours[2]);
}

void AddOkButton(DialogWindow& dialog, std::FILE* frameArchive) {
  AddSkinButton(dialog, kDialogOk, ButtonPlacement::Centre, "BtnOKWnd", frameArchive,
                okButtonImages);
}

// Both buttons draw from the same archive, which the dialog closes, so the caller must not.
void AddYesNoButtons(DialogWindow& dialog, std::FILE* frameArchive) {
  AddSkinButton(dialog, kDialogYes, ButtonPlacement::LeftOfCentre, "BtnYesWnd", frameArchive,
                yesButtonImages);
  AddSkinButton(dialog, kDialogNo, ButtonPlacement::RightOfCentre, "BtnNoWnd", frameArchive,
                noButtonImages);
}

// Read-only: the archives are only read, and an installed program's folder is
// not writable.
std::FILE* OpenDialogArchive(const char* name) { return OpenDataFile(name, "rb", 1); }

// Gives both archives or neither: on 0 the caller has nothing to close.
int OpenFrameAndCharacter(ScreenArchives& archives) {
  archives.frame = OpenDialogArchive(kFrameSkinName);
  if (archives.frame == nullptr) return 0;
  archives.character = OpenDialogArchive(kCharacterArchiveName);
  if (archives.character != nullptr) return 1;
  // No dialog has taken the frame archive yet, so it is closed here and its pointer cleared.
  std::fclose(archives.frame);
  archives.frame = nullptr;
  return 0;
}

int RunAndDestroy(std::unique_ptr<DialogWindow> dialog) {
  // The result is taken first, because the dialog is gone after the reset.
  int result = dialog->Run();
  dialog.reset();
  return result;
}

// Text beyond 255 bytes is cut off, since the buffer also holds the closing zero.
std::string FormatText(const char* format, ...) {
  std::array<char, 256> buffer{};
  va_list values;
  va_start(values, format);
  std::vsnprintf(buffer.data(), buffer.size(), format, values);
  va_end(values);
  return buffer.data();
}
