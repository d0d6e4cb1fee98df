#pragma once
// The headless backend: a 1024 x 768 virtual screen, a virtual clock that only
// the driver moves, injected mouse and keys, recorded system message boxes.
// It is the harness of every test and of the scripted simulator.
//
// The driver runs on the user-interface thread. RunUntilIdle and AdvanceTime
// pump messages themselves. When a nested loop (a modal dialog) has nothing
// left to do, the backend runs the next action given to WhenIdle; such an
// action injects input or lets time pass with the Inject* and LetTimePass
// calls, which do not pump. A nested loop with nothing to do and no action
// left is a fault of the script: the process stops with a message rather than
// hang.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/window/Backend.h"
#include "platform/window/Input.h"
#include "platform/graphics/Surface.h"

namespace platform {

struct RecordedMessageBox {
  MessageBoxKind kind = MessageBoxKind::Plain;
  std::string title;  // Shift-JIS, as given
  std::string text;
};

class HeadlessBackend final : public Backend {
 public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;

  // Installs itself as the platform's backend for its lifetime.
  HeadlessBackend();
  ~HeadlessBackend() override;
  HeadlessBackend(const HeadlessBackend&) = delete;
  HeadlessBackend& operator=(const HeadlessBackend&) = delete;

  // A screen of another size (a small one, for what must still be reachable).
  void SetScreenSize(int width, int height) {
    screenWidth_ = width;
    screenHeight_ = height;
  }

  // Running the loop.
  void RunUntilIdle();       // every ready message; no time passes
  void AdvanceTime(int ms);  // the clock moves on, timers firing in order
  std::optional<int> QuitCode() const { return quitCode_; }  // a quit seen by the driver

  // Input at screen points, then RunUntilIdle.
  void MoveMouse(Point screen, std::uintptr_t modifiers = 0);
  void PressMouse(Point screen, MouseButton button = MouseButton::Left);
  void ReleaseMouse(Point screen, MouseButton button = MouseButton::Left);
  void Click(Point screen);
  void PressKey(std::uintptr_t keyCode);

  // For nested loops: actions run one at a time whenever a loop goes idle.
  void WhenIdle(std::function<void()> action);
  std::size_t PendingIdleActions() const { return idleActions_.size(); }
  // Input and time without pumping, for WhenIdle actions.
  void InjectMouseMove(Point screen, std::uintptr_t modifiers = 0);
  void InjectMouseButton(Point screen, MouseButton button, bool down);
  void InjectClick(Point screen);
  void InjectKey(std::uintptr_t keyCode);
  void LetTimePass(int ms);

  // What the desktop shows: visible top-level windows composed in z-order on
  // a black desktop, each shaped by its region; or one window's picture.
  Surface ScreenPixels();
  Surface WindowPixels(WindowHandle window);
  int WriteScreenPng(const std::string& path);
  int WriteWindowPng(WindowHandle window, const std::string& path);

  const std::vector<RecordedMessageBox>& MessageBoxes() const { return messageBoxes_; }
  // The top-level window as the desktop knows it; null when unknown.
  const TopLevelState* DesktopState(WindowHandle window) const;
  // The last icon given to the window; null when none.
  const Surface* WindowIcon(WindowHandle window) const;
  bool MouseCaptured() const { return mouseCaptured_; }
  // Nothing looks at the pictures between ticks, so windows are composed
  // only when these or the pixel calls ask.
  int PresentCount();
  // The bounds of the last present's changed rectangles, and the rectangles.
  Rect LastPresentedChange();
  std::vector<Rect> LastPresentedRects();

  // Backend
  std::int64_t NowMs() override { return now_; }
  void WaitForEvents(std::int64_t deadlineMs) override;
  int ScreenWidth() override { return screenWidth_; }
  int ScreenHeight() override { return screenHeight_; }
  void TopLevelCreated(WindowHandle window, const TopLevelState& state) override;
  void TopLevelChanged(WindowHandle window, const TopLevelState& state) override;
  void TopLevelRaised(WindowHandle) override {}
  void TopLevelDestroyed(WindowHandle window) override;
  // The desktop's copy of each window is the one the core composes into.
  Surface* CompositionTarget(WindowHandle window, int width, int height, bool& fresh) override;
  void Present(WindowHandle window, const Surface& picture, const Region& changed,
               const Region* shape) override;
  void SetTopLevelIcon(WindowHandle window, const Surface& icon) override;
  Point CursorPosition() override { return cursor_; }
  void SetMouseCapture(bool on) override { mouseCaptured_ = on; }
  int OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                     std::string_view textSjis) override;
  bool MessageBoxOpen(int) override { return false; }  // answered with OK at once

 private:
  void RunIdleAction();

  int screenWidth_ = kScreenWidth;
  int screenHeight_ = kScreenHeight;
  std::int64_t now_ = 0;
  std::int64_t target_ = 0;  // AdvanceTime's end; nested loops run timers up to it
  Point cursor_{};
  bool mouseCaptured_ = false;
  std::optional<int> quitCode_;
  std::deque<std::function<void()>> idleActions_;
  std::vector<RecordedMessageBox> messageBoxes_;
  std::map<WindowHandle, TopLevelState> desktop_;
  std::map<WindowHandle, Surface> icons_;
  std::map<WindowHandle, Surface> pictures_;
  int presentCount_ = 0;
  std::vector<Rect> lastChange_;
};

}  // namespace platform
