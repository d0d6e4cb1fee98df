#pragma once
// The system message box on the desktop: a normal framed window of its own
// with the title, the text, a mark for errors and warnings and one OK button.
// It lives outside the core's window tree; the backend hands it the events
// of its X window. A click on OK, Return, Space, Escape or the frame's close
// button closes it. It stays above every other window, a pinned pet
// included, so that it is never hidden.
#include <xcb/xcb.h>

#include <memory>
#include <string_view>

#include "platform/window/Backend.h"
#include "platform/graphics/Surface.h"
#include "platform/x11/DisplayScale.h"
#include "platform/x11/ImagePresenter.h"
#include "platform/x11/MessageBoxLayout.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class MessageBoxWindow {
 public:
  // Centred on the screen (game pixels), drawn in game pixels and shown at
  // the scale.
  MessageBoxWindow(X11Connection& x, MessageBoxKind kind, std::string_view titleSjis,
                   std::string_view textSjis, Rect screen, DisplayScale scale);
  ~MessageBoxWindow();
  MessageBoxWindow(const MessageBoxWindow&) = delete;
  MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

  // Maps it, once the backend has given it what it carries from the start.
  void Show();
  bool IsOpen() const { return window_ != XCB_NONE; }
  bool Owns(xcb_window_t window) const { return IsOpen() && window == window_; }
  xcb_window_t XWindow() const { return window_; }
  ImagePresenter* Presenter() { return presenter_.get(); }

  // Its events: exposed screen pixels, a key, a left button at a point of
  // the window (screen pixels), the frame's close button.
  void Exposed(Rect screen);
  void KeyPressed(xcb_keysym_t key);
  void LeftButton(bool down, Point inWindow);
  void Close();
  void Raise();

 private:
  void Draw(MessageBoxKind kind, FontHandle font);

  X11Connection& x_;
  DisplayScale scale_;
  MessageBoxLayout layout_;
  Surface picture_;
  xcb_window_t window_ = XCB_NONE;
  std::unique_ptr<ImagePresenter> presenter_;
  bool pressedOnButton_ = false;
};

}  // namespace platform
