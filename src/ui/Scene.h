#pragma once
// The main window's picture. RepaintScene composes the whole client area;
// RepaintPetAndGauges redraws only what changes during play (the pet area and
// the two gauges), each on a small canvas of its own.
#include <cstdint>

#include "ui/Canvas.h"

// The pet area's top-left corner in the client area, and its size.
inline constexpr std::int32_t kPetAreaX = 15;
inline constexpr std::int32_t kPetAreaY = 42;
inline constexpr std::int32_t kPetAreaSize = 112;

// Creates UiRecords' four canvases on mainWindow in the order above. 1, or 0 when one
// cannot be created (no message: the caller warns).
int CreateSceneCanvases();

// The result of the scene canvas's present.
int RepaintScene();
// The result of the last present, the fullness gauge's.
int RepaintPetAndGauges();
