#pragma once
// The main window's procedure: scene repaints, the game tick, button commands,
// dragging the frameless window by its caption strip, hover hints in the
// caption strip, the space key, and shutdown when the window goes.
#include <cstdint>

#include "platform/core/Message.h"

inline constexpr const char* kMainWindowClass = "PomuruRikaWin";

// Hover-hint and drag state, all 0 at process start.
extern std::int32_t hintVisible;    // a hover notice put a hint into the caption strip
extern std::int32_t hintCountdown;  // ticks until the hint is removed
extern std::int32_t cursorOutside;  // the buttons' hover looks were reset for a cursor outside
extern std::int32_t dragOffsetX;    // the client point where the caption drag began
extern std::int32_t dragOffsetY;

// Puts the state above back to its process-start values.
void ResetMainWindowState();

// The Shift-JIS hint a hover notice's wParam names, or null for none.
const char* HintText(std::uintptr_t wParam);

// A second start asks for the pet: restored if minimised, raised, active.
void BringMainWindowForward();

std::intptr_t MainWindowProc(platform::WindowHandle window, platform::MessageKind kind,
                             std::uintptr_t wParam, std::intptr_t lParam);
