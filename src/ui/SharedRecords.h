#pragma once
// The running Game's game state and loaded data, as the screens share them.
// The layers below take what they use as parameters; from here up, screens
// reach the one game they show through these. The Game sets them; null
// between games.
#include "data/LoadedData.h"
#include "game/GameState.h"

extern GameState* game;
extern LoadedData* loaded;
