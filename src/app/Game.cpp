#include "app/Game.h"
#include "ui/SharedRecords.h"

#include <utility>

Game* currentGame = nullptr;

namespace {

// Points every layer at `running`'s records, or at none.
void MakeCurrent(Game* running) {
  currentGame = running;
  dialogRecords = running != nullptr ? &running->dialogs : nullptr;
  ui = running != nullptr ? &running->uiRecords : nullptr;
  loaded = running != nullptr ? &running->loadedData : nullptr;
  game = running != nullptr ? &running->gameState : nullptr;
}

}  // namespace

Game::Game(DataFolders folders) : previous_(currentGame) {
  loadedData.dataFolders = std::move(folders);
  MakeCurrent(this);
}

Game::~Game() {
  // The records go after this body: windows that outlive them, and the
  // controls' own destructors, find the Game that was current before.
  MakeCurrent(previous_);
}
