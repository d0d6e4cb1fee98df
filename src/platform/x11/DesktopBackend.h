#pragma once
// The real desktop: X11 through xcb. One frameless X window per top-level
// window, shaped with XShape; input and window events go up to the core
// through Input.h. A wait first hands over what xcb has already queued; only
// when nothing is there does it sleep in one poll on the connection and the
// watched descriptors until the next deadline (a timer, a focus request to
// look at again), then reads without blocking. A button ends a batch, so the
// core sees the input before it first.
// Everything is shown enlarged by one display scale (ScaleChoice.h), chosen
// at creation; the core sees a screen of game pixels, the screen's size
// divided by the scale.
#include <xcb/xcb.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/window/Backend.h"
#include "platform/x11/CreateDesktopBackend.h"
#include "platform/x11/DesktopWindow.h"
#include "platform/x11/DisplayScale.h"
#include "platform/x11/FocusRequests.h"
#include "platform/x11/FullscreenWatch.h"
#include "platform/x11/MessageBoxWindow.h"
#include "platform/x11/PresentCounter.h"
#include "platform/x11/StartupNotice.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class DesktopBackend final : public Backend {
 public:
  // Connects to DISPLAY; null (and the reason in error) when there is no
  // display. Reset the window system before the backend goes.
  static std::unique_ptr<DesktopBackend> Create(std::string* error);
  ~DesktopBackend() override;

  DisplayScale Scale() const { return scale_; }
  // Whether presents go through shared memory (false on a remote display).
  bool PresentsShared();

  std::int64_t NowMs() override;
  void WaitForEvents(std::int64_t deadlineMs) override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  std::string DisplayName() override;
  std::optional<std::uint32_t> ServerTimeNow() override;
  std::vector<Rect> Monitors() override;
  void TopLevelCreated(WindowHandle window, const TopLevelState& state) override;
  void TopLevelChanged(WindowHandle window, const TopLevelState& state) override;
  void TopLevelRaised(WindowHandle window) override;
  void TopLevelDestroyed(WindowHandle window) override;
  Surface* CompositionTarget(WindowHandle window, int width, int height, bool& fresh) override;
  void Present(WindowHandle window, const Surface& picture, const Region& changed,
               const Region* shape) override;
  void SetTopLevelIcon(WindowHandle window, const Surface& icon) override;
  Point CursorPosition() override;
  void SetMouseCapture(bool on) override;
  int OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                     std::string_view textSjis) override;
  bool MessageBoxOpen(int id) override;
  Point DesktopOrigin(WindowHandle window, Point origin) override;
  Point FromDesktopPixels(Point desktop) override { return scale_.ToGame(desktop); }
  void ExpectDesktopOrigin(WindowHandle window, Point desktop) override;
  void ActivationRequested(WindowHandle window, const ActivationRequest& request) override;
  // The X errors that no request expected, so far.
  int UnexpectedErrors() { return x_->Errors().UnexpectedCount(); }

 private:
  DesktopBackend(std::unique_ptr<X11Connection> x, DisplayScale scale);

  // A system message box, the loop run until the user closes it.
  void ShowUntilClosed(MessageBoxKind kind, std::string_view titleSjis, std::string_view textSjis);
  DesktopWindow* Find(WindowHandle window);
  DesktopWindow* FindByX(xcb_window_t window);
  MessageBoxWindow* BoxByX(xcb_window_t window);
  xcb_window_t OwnerX(const TopLevelState& state);
  // The windows owned by `owner` follow whether it shows.
  void FollowOwnerShowing(WindowHandle owner);
  Rect ScreenBounds();
  Point OnScreen(const DesktopWindow& window, int x, int y) const;
  void Restack();
  void FollowActiveWindow();
  void FollowFullscreen();
  void ForgetClosedBoxes();

  bool HandleQueuedEvents(bool read);
  bool SleepUntil(std::int64_t deadlineMs);
  void ConnectionLost();
  void HandleEvent(const xcb_generic_event_t& event);
  void NoteUserInput(const xcb_generic_event_t& event, xcb_window_t target);
  void HandleBoxEvent(MessageBoxWindow& box, const xcb_generic_event_t& event);
  void HandleWindowEvent(DesktopWindow& window, const xcb_generic_event_t& event);
  void HandleMotion(const DesktopWindow& window, Point root, Point local, std::uint16_t state);
  void HandleButton(DesktopWindow& window, const xcb_button_press_event_t& event, bool down);
  void HandleKey(const xcb_key_press_event_t& event);
  void HandleFocus(DesktopWindow& window, const xcb_focus_in_event_t& event, bool in);
  void HandleWmState(DesktopWindow& window);
  void HandleVisibility(DesktopWindow& window, const xcb_visibility_notify_event_t& event);
  void HandleShmCompletion(const xcb_generic_event_t& event);
  void DeliverPendingMotion();
  void KeepGrabbedPixel(DesktopWindow& window, bool coreMoves);

  std::unique_ptr<X11Connection> x_;
  std::string displayName_;  // DISPLAY when the connection was made
  DisplayScale scale_;
  std::optional<Point> pointer_;  // where the server last said the pointer was
  Point pointerScreen_;           // the same in screen pixels
  // A drag at a zoom: the pressed screen pixel of the window, and whether
  // the core has moved the window with the pointer since the press.
  std::optional<Point> grab_;
  bool dragFollowed_ = false;
  PresentCounter presents_ = PresentCounter::FromEnvironment(stderr);
  std::map<WindowHandle, std::unique_ptr<DesktopWindow>> windows_;
  std::map<int, std::unique_ptr<MessageBoxWindow>> boxes_;
  // The pet's icon, as its windows were given it; the system boxes show it too.
  std::optional<Surface> programIcon_;
  int nextBoxId_ = 1;
  bool captureOn_ = false;
  bool lost_ = false;
  xcb_window_t focused_ = XCB_NONE;
  StartupNotice startup_;
  xcb_timestamp_t launchTime_;  // the startup id's, else the clock at the start
  FocusRequests focus_;
  FullscreenWatch fullscreen_;
  xcb_window_t lastPressed_ = XCB_NONE;
  bool motionPending_ = false;
  Point pendingMotion_;
  std::uintptr_t pendingModifiers_ = 0;
};

}  // namespace platform
