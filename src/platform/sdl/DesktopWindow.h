#pragma once
// The desktop side of one top-level window: a borderless SDL2 window that
// follows the core's TopLevelState, shows the composed picture and carries
// the window region as its X11 shape, all enlarged by the display scale.
// State() stays in game pixels.
#include <SDL.h>

#include <optional>

#include "platform/core/Backend.h"
#include "platform/core/Region.h"
#include "platform/core/Surface.h"
#include "platform/sdl/DisplayScale.h"

namespace platform {

class DesktopWindow {
 public:
  DesktopWindow(WindowHandle handle, const TopLevelState& state, DisplayScale scale);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  bool IsValid() const { return window_ != nullptr; }
  WindowHandle Handle() const { return handle_; }
  SDL_Window* Sdl() const { return window_; }
  Uint32 SdlId() const { return window_ != nullptr ? SDL_GetWindowID(window_) : 0; }
  const TopLevelState& State() const { return state_; }
  bool IsShowing() const { return state_.visible && !state_.minimised; }

  // Brings the SDL window in line with the core's state. The owner's SDL
  // window (or null) keeps an owned window above it on the desktop.
  void Apply(const TopLevelState& state, SDL_Window* owner);
  void Present(const Surface& picture, Rect changed, const Region* shape);
  // ARGB pixels, as SetWindowIcon takes them. The X window keeps the icon
  // through hiding and showing.
  void SetIcon(const Surface& icon);
  // The desktop lost the pixels (expose): copy the window surface again.
  void Refresh();
  // The desktop resized the window surface: the next present copies it all.
  void SurfaceLost() { wholeCopyNeeded_ = true; }

 private:
  int ScreenSize(int gameLength) const;
  void ApplyPlacement(const TopLevelState& state);
  void ApplyVisibility(const TopLevelState& state, SDL_Window* owner);
  void Show(SDL_Window* owner);
  void UpdateShape(const Region* shape);

  WindowHandle handle_;
  DisplayScale scale_;
  TopLevelState state_;
  SDL_Window* window_ = nullptr;
  std::optional<Region> shape_;
  bool wholeCopyNeeded_ = true;
};

}  // namespace platform
