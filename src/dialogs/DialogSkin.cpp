#include "dialogs/DialogSkin.h"

#include <array>
#include <cstdarg>
#include <new>

#include "data/CharacterData.h"
#include "data/DataFile.h"
#include "data/FrameSkin.h"
#include "data/LoadedData.h"
#include "game/GameState.h"
#include "platform/core/ShiftJis.h"
#include "ui/SharedRecords.h"

namespace {

void AddSkinButton(DialogWindow& dialog, int commandId, ButtonPlacement placement,
                   const char* className, std::FILE* frameArchive,
                   const std::array<std::uint32_t, 3>& images) {
  dialog.AddButton(commandId, placement,
                   platform::Rect{0, 0, kDialogButtonWidth, kDialogButtonHeight}, className,
                   frameArchive,
                   ButtonLooks{static_cast<std::int32_t>(images[0]),
                               static_cast<std::int32_t>(images[1]),
                               static_cast<std::int32_t>(images[2]), ButtonLooks::kNoImage});
}

}  // namespace

std::unique_ptr<DialogWindow> NewDialogWindow() {
  return std::unique_ptr<DialogWindow>(new (std::nothrow) DialogWindow());
}

std::unique_ptr<DialogWindow> NewLayoutScreen(const platform::Rect& rect, TextWeight weight) {
  std::unique_ptr<DialogWindow> dialog = NewDialogWindow();
  if (!dialog) return nullptr;
  dialog->Setup(game->mainWindow, kDialogTemplateId, &rect, DialogMode::Layout, weight);
  ApplyFrameSkin(*dialog);
  return dialog;
}

void ApplyFrameSkin(DialogWindow& dialog) {
  dialog.SetBackground(loaded->dialogTile, loaded->skinColours[3]);
}

void SetSkinnedCaption(DialogWindow& dialog, const char* text) {
  dialog.SetCaption(text, kDialogHintCommand, TextMotion::Wobbling, kDialogCaptionTimerId,
                    kDialogCaptionPeriodMs);
  dialog.SetCaptionColours(loaded->skinColours[0], loaded->skinColours[1], loaded->skinColours[2]);
}

void AddOkButton(DialogWindow& dialog, std::FILE* frameArchive) {
  AddSkinButton(dialog, kDialogOk, ButtonPlacement::Centre, "BtnOKWnd", frameArchive,
                loaded->okButtonImages);
}

void AddYesNoButtons(DialogWindow& dialog, std::FILE* frameArchive) {
  AddSkinButton(dialog, kDialogYes, ButtonPlacement::LeftOfCentre, "BtnYesWnd", frameArchive,
                loaded->yesButtonImages);
  AddSkinButton(dialog, kDialogNo, ButtonPlacement::RightOfCentre, "BtnNoWnd", frameArchive,
                loaded->noButtonImages);
}

// Read-only: the archives are only read, and an installed program's folder is
// not writable.
std::FILE* OpenDialogArchive(const char* name) {
  return OpenDataFile(loaded->dataFolders, name, "rb", WhenMissing::Warn);
}

int OpenFrameAndCharacter(ScreenArchives& archives) {
  archives.frame = OpenDialogArchive(kFrameSkinName);
  if (archives.frame == nullptr) return 0;
  archives.character = OpenDialogArchive(kCharacterArchiveName);
  if (archives.character != nullptr) return 1;
  std::fclose(archives.frame);
  archives.frame = nullptr;
  return 0;
}

int RunAndDestroy(std::unique_ptr<DialogWindow> dialog) {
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
