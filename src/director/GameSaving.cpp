#include "director/GameSaving.h"

#include "data/SaveFile.h"
#include "platform/core/Window.h"
#include "ui/SharedRecords.h"

namespace {

using SaveFunction = int (*)(const DataFolders&, const SaveRecord&);

int SaveWith(SaveFunction save) {
  const platform::Rect window = platform::GetWindowRect(game->mainWindow);
  const SaveRecord record =
      RecordOf(*game, loaded->characterData.characterId, {window.left, window.top});
  if (save(loaded->dataFolders, record) == 0) return 0;
  game->windowX = record.windowX;
  game->windowY = record.windowY;
  return 1;
}

}  // namespace

int SaveRunningGame() { return SaveWith(SaveGame); }

int SaveRunningGameSilently() { return SaveWith(SaveGameSilently); }
