#pragma once
// One game: every record the program keeps, one of each. Each layer's records
// are constructed in start-up order, lower layers first, and destroyed in
// reverse. While a Game lives, the screens reach its records through the
// shared pointers (game and loaded in ui/SharedRecords.h, ui, dialogRecords),
// which the Game sets and gives back to the Game current before it; the main
// window procedure reaches the Game through currentGame. The layers below
// the screens are handed what they use.
// The program entry owns one and ends it before the window system; each test
// and each simulated life makes its own.
#include "app/MainWindow.h"
#include "data/DataFolders.h"
#include "data/LoadedData.h"
#include "dialogs/OpenDialogs.h"
#include "game/GameState.h"
#include "ui/UiRecords.h"

struct Game {
  explicit Game(DataFolders folders = {});
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  GameState gameState;
  LoadedData loadedData;
  UiRecords uiRecords;
  DialogRecords dialogs;
  MainWindowState mainWindowState;

 private:
  // Current again when this one ends (a second copy started inside a driver).
  Game* previous_;
};

// The running Game; null between games.
extern Game* currentGame;
