#include "director/GameSaving.h"

#include "data/SaveFile.h"
#include "platform/core/Window.h"
#include "ui/SharedRecords.h"

namespace {

using SaveFunction = int (*)(const DataFolders&, const SaveRecord&);

int SaveWith(SaveFunction save) {
  // In the desktop's pixels: the place stays the user's at any zoom.
  const SaveRecord record = RecordOf(*game, loaded->characterData.characterId,
                                     platform::GetWindowDesktopOrigin(game->mainWindow));
  if (save(loaded->dataFolders, record) == 0) return 0;
  game->windowX = record.windowX;
  game->windowY = record.windowY;
  return 1;
}

}  // namespace

int SaveRunningGame() { return SaveWith(SaveGame); }

int SaveRunningGameSilently() { return SaveWith(SaveGameSilently); }
