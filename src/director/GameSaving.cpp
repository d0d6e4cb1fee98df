/*
 * Builds one record of the running game, hands it to the save code and takes over the window's
 * place only after a successful write.
 */
#include "director/GameSaving.h"

#include "platform/window/Window.h"
#include "ui/SharedRecords.h"

namespace {

SaveRecord RunningRecord() {
  // In the desktop's pixels: the place stays the user's at any zoom.
  return RecordOf(*game, loaded->characterData.characterId,
                  platform::GetWindowDesktopOrigin(game->mainWindow));
}

void RememberPlace(const SaveRecord& record) {
  // Copied from the record instead of asking the window again, so the remembered place equals the
  // saved one.
  game->windowX = record.windowX;
  game->windowY = record.windowY;
}

}  // namespace

bool SaveRunningGame() {
  const SaveRecord record = RunningRecord();
  if (!SaveGame(loaded->dataFolders, record)) return false;
  RememberPlace(record);
  return true;
}

std::optional<SaveFailure> SaveRunningGameSilently() {
  const SaveRecord record = RunningRecord();
  std::optional<SaveFailure> failure = SaveGameSilently(loaded->dataFolders, record);
  // An empty optional means the record was written.
  if (!failure) RememberPlace(record);
  return failure;
}
