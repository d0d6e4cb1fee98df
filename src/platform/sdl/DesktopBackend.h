#pragma once
// The real desktop: SDL2 on X11. One borderless SDL window per top-level
// window, shaped with XShape; input and window events go up to the core
// through Input.h; the loop sleeps in SDL until the next event or deadline.
// Everything is shown enlarged by one display scale (ScaleChoice.h), chosen
// at creation; the core sees a screen of game pixels, the screen's size
// divided by the scale.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/core/Backend.h"
#include "platform/sdl/CreateDesktopBackend.h"
#include "platform/sdl/DesktopWindow.h"
#include "platform/sdl/DisplayScale.h"
#include "platform/sdl/MessageBoxWindow.h"
#include "platform/sdl/PresentCounter.h"

namespace platform {

class DesktopBackend final : public Backend {
 public:
  // Starts SDL's video; null (and the reason in error) when there is no
  // display. Reset the window system before the backend goes.
  static std::unique_ptr<DesktopBackend> Create(std::string* error);
  ~DesktopBackend() override;

  DisplayScale Scale() const { return scale_; }

  std::int64_t NowMs() override;
  void WaitForEvents(std::int64_t deadlineMs) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void TopLevelCreated(WindowHandle window, const TopLevelState& state) override;
  void TopLevelChanged(WindowHandle window, const TopLevelState& state) override;
  void TopLevelRaised(WindowHandle window) override;
  void TopLevelDestroyed(WindowHandle window) override;
  void Present(WindowHandle window, const Surface& picture, const Region& changed,
               const Region* shape) override;
  void SetTopLevelIcon(WindowHandle window, const Surface& icon) override;
  Point CursorPosition() override;
  void SetMouseCapture(bool on) override;
  int OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                     std::string_view textSjis) override;
  bool MessageBoxOpen(int id) override;

 private:
  explicit DesktopBackend(DisplayScale scale) : scale_(scale) {}

  DesktopWindow* Find(WindowHandle window);
  DesktopWindow* FindBySdlId(Uint32 sdlId);
  MessageBoxWindow* BoxBySdlId(Uint32 sdlId);
  SDL_Window* OwnerSdl(const TopLevelState& state);
  Rect ScreenBounds();
  Point OnScreen(const DesktopWindow& window, int x, int y) const;
  Point GlobalMouse() const;
  void Restack();
  void ForgetClosedBoxes();

  bool WaitForFirstEvent(SDL_Event& event, std::int64_t deadlineMs);
  void HandleEvent(const SDL_Event& event);
  void HandleWindowEvent(const SDL_WindowEvent& event);
  void HandleMotion(const SDL_MouseMotionEvent& event);
  void HandleButton(const SDL_MouseButtonEvent& event);
  void HandleKey(const SDL_KeyboardEvent& event);
  void DeliverPendingMotion();

  DisplayScale scale_;
  PresentCounter presents_ = PresentCounter::FromEnvironment(stderr);
  std::map<WindowHandle, std::unique_ptr<DesktopWindow>> windows_;
  std::map<int, std::unique_ptr<MessageBoxWindow>> boxes_;
  int nextBoxId_ = 1;
  bool captureOn_ = false;
  bool motionPending_ = false;
  bool motionFromPointer_ = false;
  Point pendingMotion_;
};

}  // namespace platform
