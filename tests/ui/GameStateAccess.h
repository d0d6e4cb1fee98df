#pragma once
// The game-state globals the control tests set. Kept in a file of their own:
// the game-state header and the archive-writer headers both name an
// animation count, so no test file can include both.
#include <cstdint>

#include "platform/core/Geometry.h"

void ResetGameStateForTest();
void SetMainWindow(platform::WindowHandle window);
void SetStayOnTop(std::int32_t pinned);
const char* AppTitle();
