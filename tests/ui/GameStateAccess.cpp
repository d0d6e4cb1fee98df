/*
 * Thin functions that give tests access to game-state globals without including their header.
 */
#include "GameStateAccess.h"

#include "app/GameState.h"

void ResetGameStateForTest() { ResetGameState(); }
void SetMainWindow(platform::WindowHandle window) { mainWindow = window; }
void SetStayOnTop(std::int32_t pinned) { stayOnTop = pinned; }
const char* AppTitle() { return appTitle; }
