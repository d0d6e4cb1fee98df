#include "dialogs/DialogSkin.h"

#include <array>
#include <cstdarg>
#include <new>
#include <utility>

#include "data/CharacterData.h"
#include "data/DataFile.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "platform/text/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

void AddSkinButton(DialogWindow& dialog, int commandId, ButtonPlacement placement,
                   const char* className, const std::array<std::uint32_t, 3>& images) {
  const platform::Rect rect{0, 0, kDialogButtonWidth, kDialogButtonHeight};
  const ButtonLooks looks{static_cast<std::int32_t>(images[0]),
                          static_cast<std::int32_t>(images[1]),
                          static_cast<std::int32_t>(images[2]), ButtonLooks::kNoImage};
  // A dialog with every button slot taken shows without this one; its text still reads.
  static_cast<void>(
      dialog.AddButton(commandId, placement, rect, className, DialogArchive::Frame, looks));
}

}  // namespace

std::unique_ptr<DialogWindow> NewDialogWindow() {
  // Lack of memory for the object gives null instead of an exception, which the screens turn into
  // -1.
  return std::unique_ptr<DialogWindow>(new (std::nothrow) DialogWindow());
}

std::unique_ptr<DialogWindow> NewLayoutScreen(const platform::Rect& rect, TextWeight weight) {
  std::unique_ptr<DialogWindow> dialog = NewDialogWindow();
  if (!dialog) return nullptr;
  // Given a rectangle, setting up cannot fail.
  static_cast<void>(
      dialog->Setup(game->mainWindow, kDialogTemplateId, &rect, DialogMode::Layout, weight));
  ApplyFrameSkin(*dialog);
  return dialog;
}

void ApplyFrameSkin(DialogWindow& dialog) {
  // Without the skin's tile the dialog keeps its plain background.
  static_cast<void>(dialog.SetBackground(loaded->dialogTile, loaded->skinColours[3]));
}

void SetSkinnedCaption(DialogWindow& dialog, const char* text) {
  // Without a caption (no text, no memory) the dialog shows untitled, and
  // there is nothing to colour.
  static_cast<void>(dialog.SetCaption(text, kDialogHintCommand, TextMotion::Wobbling,
                                      kDialogCaptionTimerId, kDialogCaptionPeriodMs));
  static_cast<void>(dialog.SetCaptionColours(loaded->skinColours[0], loaded->skinColours[1],
                                             loaded->skinColours[2]));
}

void AddOkButton(DialogWindow& dialog) {
  AddSkinButton(dialog, kDialogOk, ButtonPlacement::Centre, "BtnOKWnd", loaded->okButtonImages);
}

void AddYesNoButtons(DialogWindow& dialog) {
  AddSkinButton(dialog, kDialogYes, ButtonPlacement::LeftOfCentre, "BtnYesWnd",
                loaded->yesButtonImages);
  AddSkinButton(dialog, kDialogNo, ButtonPlacement::RightOfCentre, "BtnNoWnd",
                loaded->noButtonImages);
}

// Read-only: the archives are only read, and an installed program's folder is
// not writable.
ArchiveFile OpenDialogArchive(const char* name) {
  return ArchiveFile(OpenDataFile(loaded->dataFolders, name, "rb", WhenMissing::Warn));
}

bool GiveFrameArchive(DialogWindow& dialog) {
  ArchiveFile frame = OpenDialogArchive(kFrameSkinName);
  if (!frame) return false;
  dialog.TakeArchive(DialogArchive::Frame, std::move(frame));
  return true;
}

bool GiveFrameAndCharacter(DialogWindow& dialog) {
  ArchiveFile frame = OpenDialogArchive(kFrameSkinName);
  if (!frame) return false;
  ArchiveFile character = OpenDialogArchive(kCharacterArchiveName);
  if (!character) return false;
  dialog.TakeArchive(DialogArchive::Frame, std::move(frame));
  dialog.TakeArchive(DialogArchive::Character, std::move(character));
  return true;
}

int RunAndDestroy(std::unique_ptr<DialogWindow> dialog) {
  // The result is taken first, because the dialog is gone after the reset.
  int result = dialog->Run();
  dialog.reset();
  return result;
}

std::string FormatText(const char* utf8Format, ...) {
  // Room for the UTF-8 form of 255 Shift-JIS bytes: a two-byte character
  // takes three here.
  std::array<char, 384> buffer{};
  va_list values;
  va_start(values, utf8Format);
  std::vsnprintf(buffer.data(), buffer.size(), utf8Format, values);
  va_end(values);
  std::string text = platform::ToShiftJis(buffer.data());
  if (text.size() > 255) text.resize(255);
  return text;
}
