#include "app/Game.h"

#include <utility>

Game* currentGame = nullptr;

Game::Game(DataFolders folders) {
  loadedData.dataFolders = std::move(folders);
  game = &gameState;
  loaded = &loadedData;
  ui = &uiRecords;
  dialogRecords = &dialogs;
  currentGame = this;
}

Game::~Game() {
  // The records go after this body: windows that outlive them, and the
  // controls' own destructors, find no Game.
  currentGame = nullptr;
  dialogRecords = nullptr;
  ui = nullptr;
  loaded = nullptr;
  game = nullptr;
}
