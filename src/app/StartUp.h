#pragma once
// Start-up and shutdown of the program: the data files, the controls, the
// scene and the game timer; and, at the end, the loaded pictures and tables.
#include <cstdint>
#include <vector>

#include "platform/graphics/Geometry.h"

// Runs the whole start-up with the random generator seeded by randomSeed.
// true, or false after the cause's warning and the error box were shown. Either way
// the saved position is checked against the screen.
[[nodiscard]] bool StartUp(std::uint32_t randomSeed);

// Whether the window's rectangle lies wholly on one of the monitors.
bool WhollyOnAMonitor(const platform::Rect& window, const std::vector<platform::Rect>& monitors);

// Cuts the main window to its rounded 200 x 200 shape. false when it
// could not be (warned).
[[nodiscard]] bool ShapeMainWindow();

// Canvases, background, first scene and the game timer. false when
// they could not be made (warned).
[[nodiscard]] bool InitSceneAndTimer();

// Stops the timer, frees the loaded pictures and tables and posts the quit
// message. On window destruction, and after a failed start-up.
void Shutdown();
