#pragma once
// The system message box on the desktop: a normal framed window of its own
// with the title, the text, a mark for errors and warnings and one OK button.
// It lives outside the core's window tree; the backend hands it the SDL
// events of its window. A click on OK, Return, Space, Escape or the frame's
// close button closes it. It stays above every other window, a pinned pet
// included, so that it is never hidden.
#include <SDL.h>

#include <string_view>

#include "platform/core/Backend.h"
#include "platform/core/Surface.h"
#include "platform/sdl/DisplayScale.h"
#include "platform/sdl/MessageBoxLayout.h"

namespace platform {

class MessageBoxWindow {
 public:
  // Centred on the screen (game pixels), drawn in game pixels and shown at
  // the scale.
  MessageBoxWindow(MessageBoxKind kind, std::string_view titleSjis, std::string_view textSjis,
                   Rect screen, DisplayScale scale);
  ~MessageBoxWindow();
  MessageBoxWindow(const MessageBoxWindow&) = delete;
  MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

  bool IsOpen() const { return window_ != nullptr; }
  bool Owns(Uint32 sdlWindowId) const;
  SDL_Window* Sdl() const { return window_; }

  void Handle(const SDL_Event& event);

 private:
  void Draw(MessageBoxKind kind, FontHandle font);
  void Present();
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void Close();

  DisplayScale scale_;
  MessageBoxLayout layout_;
  Surface picture_;
  SDL_Window* window_ = nullptr;
  bool pressedOnButton_ = false;
};

}  // namespace platform
