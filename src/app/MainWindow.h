#pragma once
// The main window's procedure: scene repaints, the game tick, button commands,
// dragging the frameless window by its caption strip, hover hints in the
// caption strip, the space key, and shutdown when the window goes.
#include <cstdint>

#include "platform/window/ActivationRequest.h"
#include "platform/window/Message.h"

inline constexpr const char* kMainWindowClass = "PomuruRikaWin";

// Hover-hint and drag state; the Game holds one.
struct MainWindowState {
  std::int32_t hintVisible = 0;    // a hover notice put a hint into the caption strip
  std::int32_t hintCountdown = 0;  // ticks until the hint is removed
  std::int32_t cursorOutside = 0;  // the buttons' hover looks were reset for a cursor outside
  std::int32_t dragOffsetX = 0;    // the client point where the caption drag began
  std::int32_t dragOffsetY = 0;
  std::int32_t gameBegun = 0;          // start-up is over: a session end has a game to keep
  std::int32_t sessionSaveFailed = 0;  // the save at the session's end could not be written
};

// The program's exit status when the save at the session's end failed.
inline constexpr int kSessionSaveFailedExitCode = 1;

// The Shift-JIS hint a hover notice's wParam names, or null for none.
const char* HintText(std::uintptr_t wParam);

// A second start asks for the pet: restored if minimised, raised, active.
void BringMainWindowForward(const platform::ActivationRequest& request);

std::intptr_t MainWindowProc(platform::WindowHandle window, platform::MessageKind kind,
                             std::uintptr_t wParam, std::intptr_t lParam);
