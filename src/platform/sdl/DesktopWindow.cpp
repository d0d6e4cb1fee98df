/*
 * Turns each new TopLevelState into SDL calls by comparing it with the last one applied, so only
 * differences reach the window. Apply handles title, pinning, placement and visibility and stores
 * the state last; Present handles the shape and the pixels. The two paths share wholeCopyNeeded_,
 * which a size change sets and a successful copy clears, and shape_, which is kept while the
 * window is hidden and put on the X window when it is shown.
 */
#include "platform/sdl/DesktopWindow.h"

#include <algorithm>
#include <cstdint>

#include "platform/core/ShiftJis.h"
#include "platform/sdl/WindowSurfaceCopy.h"
#include "platform/sdl/X11Window.h"

namespace platform {
namespace {

Uint32 CreationFlags(const TopLevelState& state) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
  if (state.topMost) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
  // Owned windows (dialogs, popups) belong to their owner's task bar entry.
  if (state.owner != 0) flags |= SDL_WINDOW_SKIP_TASKBAR;
  return flags;
}

// A null wanted region means an unshaped window and matches only an unset current one; a region
// without rectangles is still a shape.
bool SameShape(const std::optional<Region>& current, const Region* wanted) {
  if (wanted == nullptr) return !current.has_value();
  return current.has_value() && *current == *wanted;
}

}  // namespace

// SDL wants at least one pixel.
int DesktopWindow::ScreenSize(int gameLength) const {
  return scale_.ToScreen(std::max(1, gameLength));
}

DesktopWindow::DesktopWindow(WindowHandle handle, const TopLevelState& state, DisplayScale scale)
    : handle_(handle), scale_(scale), state_(state) {
  std::string title = FromShiftJis(state.title);
  window_ = SDL_CreateWindow(title.c_str(), scale_.ToScreen(state.rect.left),
                             scale_.ToScreen(state.rect.top), ScreenSize(state.rect.Width()),
                             ScreenSize(state.rect.Height()), CreationFlags(state));
  // The SDL window starts hidden, so the stored state says so whatever was asked for. The first
  // Apply then sees a difference and shows or minimises the window.
  state_.visible = false;
  state_.minimised = false;
}

DesktopWindow::~DesktopWindow() {
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

void DesktopWindow::Apply(const TopLevelState& state, SDL_Window* owner) {
  if (window_ == nullptr) return;
  if (state.title != state_.title) {
    SDL_SetWindowTitle(window_, FromShiftJis(state.title).c_str());
  }
  if (state.topMost != state_.topMost) {
    SDL_SetWindowAlwaysOnTop(window_, state.topMost ? SDL_TRUE : SDL_FALSE);
  }
  // Placement goes first so that a window appears at its new place and size. state_ is replaced
  // only after both steps, because they compare against the old values.
  ApplyPlacement(state);
  ApplyVisibility(state, owner);
  state_ = state;
}

void DesktopWindow::ApplyPlacement(const TopLevelState& state) {
  // Only the size counts here: a move from 0..100 to 10..110 keeps the width at 100 and needs no
  // new copy.
  if (state.rect.Width() != state_.rect.Width() || state.rect.Height() != state_.rect.Height()) {
    SDL_SetWindowSize(window_, ScreenSize(state.rect.Width()), ScreenSize(state.rect.Height()));
    wholeCopyNeeded_ = true;
  }
  if (state.rect.left != state_.rect.left || state.rect.top != state_.rect.top) {
    SDL_SetWindowPosition(window_, scale_.ToScreen(state.rect.left),
                          scale_.ToScreen(state.rect.top));
  }
}

void DesktopWindow::ApplyVisibility(const TopLevelState& state, SDL_Window* owner) {
  if (!state.visible) {
    if (state_.visible) SDL_HideWindow(window_);
    return;
  }
  if (!state_.visible) Show(owner);
  if (state.minimised && !state_.minimised) SDL_MinimizeWindow(window_);
  if (!state.minimised && state_.minimised) SDL_RestoreWindow(window_);
}

void DesktopWindow::Show(SDL_Window* owner) {
  SDL_ShowWindow(window_);
  // The X window is only settled once the first events of the show are in.
  SDL_PumpEvents();
  if (owner != nullptr) SDL_SetWindowModalFor(window_, owner);
  // UpdateShape only remembers a shape while the window is hidden, so it is put on the X window
  // here.
  SetX11WindowShape(window_, shape_ ? &*shape_ : nullptr, scale_);
}

void DesktopWindow::SetIcon(const Surface& icon) {
  if (window_ == nullptr) return;
  // SDL copies the pixels, so the surface over ours can go at once.
  SDL_Surface* sdlIcon = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint32_t*>(icon.Data()), icon.Width(), icon.Height(), 32,
      icon.Stride() * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_ARGB8888);
  if (sdlIcon == nullptr) return;
  SDL_SetWindowIcon(window_, sdlIcon);
  SDL_FreeSurface(sdlIcon);
}

void DesktopWindow::UpdateShape(const Region* shape) {
  if (SameShape(shape_, shape)) return;
  if (shape == nullptr) {
    shape_.reset();
  } else {
    shape_ = *shape;
  }
  if (state_.visible) SetX11WindowShape(window_, shape, scale_);
}

void DesktopWindow::Present(const Surface& picture, Rect changed, const Region* shape) {
  if (window_ == nullptr) return;
  UpdateShape(shape);
  // A copy that fails or has nothing to do leaves the flag set, and the next Present tries the
  // whole picture again.
  if (CopyToWindowSurface(window_, picture, wholeCopyNeeded_ ? picture.Bounds() : changed,
                          scale_)) {
    wholeCopyNeeded_ = false;
  }
}

void DesktopWindow::Refresh() {
  // While a whole copy is due the surface does not hold the full picture, so the screen waits for
  // the next Present.
  if (window_ != nullptr && !wholeCopyNeeded_) SDL_UpdateWindowSurface(window_);
}

}  // namespace platform
