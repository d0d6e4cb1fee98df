/*
 * Runs the window core against a screen, clock and pointer held in memory. Two times govern
 * everything: now_ is what the core reads, target_ is how far it may go, and now_ never passes
 * target_. AdvanceTime and LetTimePass raise target_; the pump and WaitForEvents then move now_
 * towards it, one timer at a time. Composition is lazy, so calls that read pixels or present
 * records first compose the changed windows, which draws into pictures_ through CompositionTarget.
 */
#include "platform/headless/HeadlessBackend.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/window/Composer.h"
#include "platform/system/DescriptorWatch.h"
#include "platform/window/MessageLoop.h"
#include "platform/graphics/PngFile.h"
#include "platform/graphics/Region.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"

namespace platform {

HeadlessBackend::HeadlessBackend() {
  SetBackend(this);
  SetLazyComposition(true);
}

HeadlessBackend::~HeadlessBackend() {
  // The window system is reset while this backend is still installed, so calls it makes during the
  // reset still find a backend.
  ResetWindowSystem();
  SetLazyComposition(false);
  SetBackend(nullptr);
}

void HeadlessBackend::RunUntilIdle() {
  Message message;
  while (PeekMessage(message)) {
    if (message.kind == MessageKind::Quit) {
      // A quit does not end the pump: messages behind it are still dispatched, and a later quit
      // replaces the code.
      quitCode_ = static_cast<int>(message.wParam);
      continue;
    }
    DispatchMessage(message);
  }
}

// The clock stops at each due time instead of jumping to the end. With now_ at 0, AdvanceTime(100)
// and a timer due at 30, 60, 90 and 120, the loop pumps at 30, 60 and 90, breaks at 120 and leaves
// now_ at 100. target_ is read again on every round, so an action that calls LetTimePass meanwhile
// lengthens the run.
void HeadlessBackend::AdvanceTime(int ms) {
  target_ = std::max(target_, now_ + std::max(0, ms));
  for (;;) {
    RunUntilIdle();
    std::int64_t next = NextTimerDueMs();
    if (next < 0 || next > target_) break;
    // An overdue timer must not turn the clock back.
    now_ = std::max(now_, next);
  }
  now_ = std::max(now_, target_);
}

void HeadlessBackend::WaitForEvents(std::int64_t deadlineMs) {
  // A deadline within target_ is reached by moving the clock alone. A negative deadline (none) or
  // one past target_ uses up the time left and then needs an idle action.
  if (deadlineMs >= 0 && deadlineMs <= target_) {
    now_ = std::max(now_, deadlineMs);
    return;
  }
  now_ = std::max(now_, target_);
  // Signals and sockets are real even here. They are looked at when the
  // driver's time has run out, not on every virtual wake-up.
  PollWithWatchedDescriptors(-1, 0);
  RunIdleAction();
}

void HeadlessBackend::RunIdleAction() {
  if (idleActions_.empty()) {
    std::fputs("headless: a message loop waits for input and no idle action is left to give it\n",
               stderr);
    std::abort();
  }
  // Taken off the queue before it runs, because the action may queue more or enter a nested loop
  // that comes back here; left in front, it would run again.
  std::function<void()> action = std::move(idleActions_.front());
  idleActions_.pop_front();
  action();
}

void HeadlessBackend::WhenIdle(std::function<void()> action) {
  idleActions_.push_back(std::move(action));
}

void HeadlessBackend::InjectMouseMove(Point screen, std::uintptr_t modifiers) {
  cursor_ = screen;
  DeliverMouseMove(screen, modifiers);
}

void HeadlessBackend::InjectMouseButton(Point screen, MouseButton button, bool down) {
  // Set before delivery, so CursorPosition already agrees with the event.
  cursor_ = screen;
  DeliverMouseButton(screen, button, down, 0);
}

void HeadlessBackend::InjectClick(Point screen) {
  InjectMouseButton(screen, MouseButton::Left, true);
  InjectMouseButton(screen, MouseButton::Left, false);
}

void HeadlessBackend::InjectKey(std::uintptr_t keyCode) { DeliverKeyDown(keyCode); }

// Counts from now_, not from target_: at 0, calls with 50 and then 30 leave target_ at 50, not 80.
void HeadlessBackend::LetTimePass(int ms) { target_ = std::max(target_, now_ + std::max(0, ms)); }

void HeadlessBackend::MoveMouse(Point screen, std::uintptr_t modifiers) {
  InjectMouseMove(screen, modifiers);
  RunUntilIdle();
}

void HeadlessBackend::PressMouse(Point screen, MouseButton button) {
  InjectMouseButton(screen, button, true);
  RunUntilIdle();
}

void HeadlessBackend::ReleaseMouse(Point screen, MouseButton button) {
  InjectMouseButton(screen, button, false);
  RunUntilIdle();
}

void HeadlessBackend::Click(Point screen) {
  InjectClick(screen);
  RunUntilIdle();
}

void HeadlessBackend::PressKey(std::uintptr_t keyCode) {
  InjectKey(keyCode);
  RunUntilIdle();
}

Surface HeadlessBackend::ScreenPixels() {
  ComposeChangedWindows();
  Surface screen(screenWidth_, screenHeight_);
  for (WindowHandle window : TopLevelWindows()) {
    const Surface* picture = ComposedPicture(window);
    if (picture == nullptr || !IsWindowVisible(window)) continue;
    Rect rect = GetWindowRect(window);
    Region clip = Region::FromRect(rect);
    if (const Region* shape = WindowRegion(window)) {
      // The shape is relative to the window while Copy clips in screen coordinates, so a copy is
      // shifted: for a window at (200, 100), shape point (5, 5) becomes (205, 105).
      Region placed = *shape;
      placed.Offset(rect.left, rect.top);
      clip.Intersect(placed);
    }
    screen.Copy(*picture, picture->Bounds(), Point{rect.left, rect.top}, clip);
  }
  return screen;
}

Surface HeadlessBackend::WindowPixels(WindowHandle window) {
  ComposeChangedWindows();
  const Surface* picture = ComposedPicture(window);
  return picture != nullptr ? *picture : Surface{};
}

int HeadlessBackend::WriteScreenPng(const std::string& path) {
  return WritePng(path, ScreenPixels());
}

int HeadlessBackend::WriteWindowPng(WindowHandle window, const std::string& path) {
  if (ComposedPicture(window) == nullptr) return 0;
  return WritePng(path, WindowPixels(window));
}

const TopLevelState* HeadlessBackend::DesktopState(WindowHandle window) const {
  auto found = desktop_.find(window);
  return found != desktop_.end() ? &found->second : nullptr;
}

const Surface* HeadlessBackend::WindowIcon(WindowHandle window) const {
  auto found = icons_.find(window);
  return found != icons_.end() ? &found->second : nullptr;
}

void HeadlessBackend::TopLevelCreated(WindowHandle window, const TopLevelState& state) {
  desktop_[window] = state;
}

void HeadlessBackend::TopLevelChanged(WindowHandle window, const TopLevelState& state) {
  desktop_[window] = state;
}

void HeadlessBackend::TopLevelDestroyed(WindowHandle window) {
  desktop_.erase(window);
  icons_.erase(window);
  pictures_.erase(window);
}

Surface* HeadlessBackend::CompositionTarget(WindowHandle window, int width, int height,
                                            bool& fresh) {
  Surface& picture = pictures_[window];
  // Resize blanks the picture, so fresh tells the caller that nothing drawn earlier is left. A
  // first request starts from a 0 x 0 surface. The pointer stays good until TopLevelDestroyed, as
  // map entries do not move.
  fresh = picture.Width() != width || picture.Height() != height;
  if (fresh) picture.Resize(width, height);
  return &picture;
}

void HeadlessBackend::SetTopLevelIcon(WindowHandle window, const Surface& icon) {
  icons_[window] = icon;
}

int HeadlessBackend::PresentCount() {
  ComposeChangedWindows();
  return presentCount_;
}

Rect HeadlessBackend::LastPresentedChange() {
  Region changed;
  for (const Rect& r : LastPresentedRects()) changed.Union(Region::FromRect(r));
  return changed.Bounds();
}

std::vector<Rect> HeadlessBackend::LastPresentedRects() {
  ComposeChangedWindows();
  return lastChange_;
}

void HeadlessBackend::Present(WindowHandle, const Surface&, const Region& changed, const Region*) {
  // The picture need not be stored, as pictures_ already holds it. The rectangles replace those of
  // the previous present, whichever window that was for.
  ++presentCount_;
  lastChange_ = changed.Rects();
}

int HeadlessBackend::OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                                    std::string_view textSjis) {
  messageBoxes_.push_back(RecordedMessageBox{kind, std::string(titleSjis), std::string(textSjis)});
  // The id is the count after adding, so the first box gets 1 and 0 is never returned.
  return static_cast<int>(messageBoxes_.size());
}

}  // namespace platform
