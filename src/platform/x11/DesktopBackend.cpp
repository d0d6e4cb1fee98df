#include "platform/x11/DesktopBackend.h"

#include <poll.h>
#include <time.h>
#include <xcb/shm.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "platform/system/DescriptorWatch.h"
#include "platform/system/SessionEnd.h"
#include "platform/text/ShiftJis.h"
#include "platform/window/Composer.h"
#include "platform/window/Input.h"
#include "platform/window/Message.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/x11/KeyCodes.h"
#include "platform/x11/MonitorList.h"
#include "platform/x11/ScaleChoice.h"
#include "platform/x11/ServerTime.h"
#include "platform/x11/WindowProperties.h"

namespace platform {
namespace {

constexpr std::uint16_t kButtonsHeld = XCB_BUTTON_MASK_1 | XCB_BUTTON_MASK_2 | XCB_BUTTON_MASK_3;
constexpr const char* kNoVisualTitle = "リカのぽむる";
constexpr const char* kNoVisualText =
    "この画面の色数では表示できません。\n16ビット以上のフルカラーの画面で\n起動してください。";
// After the display has gone, the loop still must not spin.
constexpr int kLostDisplayNapMs = 1000;

std::int64_t MonotonicMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

std::uintptr_t ModifierFlags(std::uint16_t state) {
  std::uintptr_t flags = 0;
  if ((state & XCB_MOD_MASK_SHIFT) != 0) flags |= mouse::kShiftHeld;
  if ((state & XCB_MOD_MASK_CONTROL) != 0) flags |= mouse::kControlHeld;
  return flags;
}

bool ToCoreButton(xcb_button_t xButton, MouseButton& button) {
  switch (xButton) {
    case 1:
      button = MouseButton::Left;
      return true;
    case 2:
      button = MouseButton::Middle;
      return true;
    case 3:
      button = MouseButton::Right;
      return true;
    default:
      return false;  // wheel and extra buttons
  }
}

// The X window an event is about; XCB_NONE for the others.
xcb_window_t WindowOf(const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7F) {
    case XCB_EXPOSE:
      return reinterpret_cast<const xcb_expose_event_t&>(event).window;
    case XCB_CONFIGURE_NOTIFY:
      return reinterpret_cast<const xcb_configure_notify_event_t&>(event).window;
    case XCB_MAP_NOTIFY:
      return reinterpret_cast<const xcb_map_notify_event_t&>(event).window;
    case XCB_UNMAP_NOTIFY:
      return reinterpret_cast<const xcb_unmap_notify_event_t&>(event).window;
    case XCB_VISIBILITY_NOTIFY:
      return reinterpret_cast<const xcb_visibility_notify_event_t&>(event).window;
    case XCB_REPARENT_NOTIFY:
      return reinterpret_cast<const xcb_reparent_notify_event_t&>(event).window;
    case XCB_PROPERTY_NOTIFY:
      return reinterpret_cast<const xcb_property_notify_event_t&>(event).window;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      return reinterpret_cast<const xcb_focus_in_event_t&>(event).event;
    case XCB_KEY_PRESS:
      return reinterpret_cast<const xcb_key_press_event_t&>(event).event;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      return reinterpret_cast<const xcb_button_press_event_t&>(event).event;
    case XCB_MOTION_NOTIFY:
      return reinterpret_cast<const xcb_motion_notify_event_t&>(event).event;
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY:
      return reinterpret_cast<const xcb_enter_notify_event_t&>(event).event;
    case XCB_CLIENT_MESSAGE:
      return reinterpret_cast<const xcb_client_message_event_t&>(event).window;
    default:
      return XCB_NONE;
  }
}

bool IsCloseRequest(const xcb_generic_event_t& event, const X11Atoms& atoms) {
  const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
  return message.type == atoms.wmProtocols && message.data.data32[0] == atoms.wmDeleteWindow;
}

Rect ExposedArea(const xcb_expose_event_t& e) {
  return Rect{e.x, e.y, e.x + e.width, e.y + e.height};
}

}  // namespace

std::unique_ptr<DesktopBackend> DesktopBackend::Create(std::string* error) {
  std::unique_ptr<X11Connection> x = X11Connection::Open(error);
  if (x == nullptr) return nullptr;
  DisplayScale scale(ChooseDisplayScale(*x));
  const bool picturesShow = x->CanShowPictures();
  std::unique_ptr<DesktopBackend> backend(new DesktopBackend(std::move(x), scale));
  if (picturesShow) return backend;
  // Started from a menu, the user would otherwise see nothing at all.
  backend->ShowUntilClosed(MessageBoxKind::Error, ToShiftJis(kNoVisualTitle),
                           ToShiftJis(kNoVisualText));
  if (error != nullptr) *error = "the X screen has no true-colour visual of 16 bits or more";
  return nullptr;
}

void DesktopBackend::ShowUntilClosed(MessageBoxKind kind, std::string_view titleSjis,
                                     std::string_view textSjis) {
  const int box = OpenMessageBox(kind, titleSjis, textSjis);
  while (MessageBoxOpen(box) && !lost_) WaitForEvents(-1);
}

std::unique_ptr<Backend> CreateDesktopBackend(std::string* error) {
  return DesktopBackend::Create(error);
}

namespace {

std::string StartupId() {
  const char* id = std::getenv("DESKTOP_STARTUP_ID");
  return id != nullptr ? id : "";
}

// When the user asked for the program: a launcher's startup id tells, else
// the server's clock as it starts. Never CurrentTime: a manager reads that
// as the moment it handles the request, later than a click made meanwhile.
xcb_timestamp_t LaunchTime(X11Connection& x, const std::string& startupId) {
  const std::optional<std::uint32_t> told = RequestForStart("", startupId.c_str()).userTime;
  if (told) return *told;
  // Nothing of ours is on the screen yet to have events of its own.
  return AskServerTime(x, [](const xcb_generic_event_t&) {}).value_or(0);
}

}  // namespace

DesktopBackend::DesktopBackend(std::unique_ptr<X11Connection> x, DisplayScale scale)
    : x_(std::move(x)),
      scale_(scale),
      startup_(*x_, StartupId()),
      launchTime_(LaunchTime(*x_, startup_.Id())),
      focus_(*x_, launchTime_),
      fullscreen_(*x_) {
  const char* display = std::getenv("DISPLAY");
  if (display != nullptr) displayName_ = display;
}

DesktopBackend::~DesktopBackend() {
  boxes_.clear();
  windows_.clear();
  x_->Flush();
}

std::string DesktopBackend::DisplayName() { return displayName_; }

std::optional<std::uint32_t> DesktopBackend::ServerTimeNow() {
  return AskServerTime(*x_, [this](const xcb_generic_event_t& event) { HandleEvent(event); });
}

std::int64_t DesktopBackend::NowMs() {
  static const std::int64_t start = MonotonicMs();
  return MonotonicMs() - start;
}

// In game pixels: the whole game pixels that fit on the screen.
Rect DesktopBackend::ScreenBounds() {
  return scale_.GamePixelsWithin(
      Rect{0, 0, x_->Screen().width_in_pixels, x_->Screen().height_in_pixels});
}

int DesktopBackend::ScreenWidth() { return ScreenBounds().Width(); }
int DesktopBackend::ScreenHeight() { return ScreenBounds().Height(); }

std::vector<Rect> DesktopBackend::Monitors() {
  std::vector<Rect> monitors = QueryMonitors(*x_);
  for (Rect& monitor : monitors) monitor = scale_.GamePixelsWithin(monitor);
  return monitors;
}

bool DesktopBackend::PresentsShared() {
  if (!x_->HasShm()) return false;
  return std::all_of(windows_.begin(), windows_.end(),
                     [](auto& entry) { return entry.second->Presenter().UsesSharedMemory(); });
}

// A window-relative point (screen pixels) in game pixels on the screen,
// through the core's idea of where the window is, so that the core maps it
// back to the same client point.
Point DesktopBackend::OnScreen(const DesktopWindow& window, int x, int y) const {
  Point local = scale_.ToGame(Point{x, y});
  return Point{window.State().rect.left + local.x, window.State().rect.top + local.y};
}

// Asked every game tick (has the pointer left the window?) and at every step
// of a drag: a query is a round trip, a wake-up of its own. The server
// reports every entry into our windows and every move inside them, and while
// the mouse is captured every move anywhere, each with its place on the root,
// which a window moving under the pointer does not change. So between those
// reports the pointer is where the last one, or the last query, put it, or
// somewhere outside all our windows, which is the same answer to the tick's
// question.
Point DesktopBackend::CursorPosition() {
  if (pointer_) return *pointer_;
  xcb_query_pointer_reply_t* reply =
      xcb_query_pointer_reply(x_->Raw(), xcb_query_pointer(x_->Raw(), x_->Root()), nullptr);
  if (reply == nullptr) return Point{};
  Point root{reply->root_x, reply->root_y};
  std::free(reply);
  pointerScreen_ = root;
  pointer_ = scale_.ToGame(root);
  return *pointer_;
}

DesktopWindow* DesktopBackend::Find(WindowHandle window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

DesktopWindow* DesktopBackend::FindByX(xcb_window_t window) {
  for (auto& [handle, desktop] : windows_) {
    if (desktop->XWindow() == window) return desktop.get();
  }
  return nullptr;
}

MessageBoxWindow* DesktopBackend::BoxByX(xcb_window_t window) {
  for (auto& [id, box] : boxes_) {
    if (box->Owns(window)) return box.get();
  }
  return nullptr;
}

// A dialog belongs to its owner only while the owner shows: transient for a
// hidden window, it would have no task bar entry and could be lost.
xcb_window_t DesktopBackend::OwnerX(const TopLevelState& state) {
  DesktopWindow* owner = Find(state.owner);
  return owner != nullptr && owner->IsShowing() ? owner->XWindow() : XCB_NONE;
}

void DesktopBackend::TopLevelCreated(WindowHandle window, const TopLevelState& state) {
  auto created = std::make_unique<DesktopWindow>(*x_, window, state, scale_, OwnerX(state));
  focus_.WindowCreated(created->XWindow());
  // A dialog shows the program's picture, as its owner does.
  DesktopWindow* owner = Find(state.owner);
  if (owner != nullptr && owner->Icon() != nullptr) created->SetIcon(*owner->Icon());
  windows_[window] = std::move(created);
  if (state.visible) TopLevelChanged(window, state);
}

void DesktopBackend::FollowOwnerShowing(WindowHandle owner) {
  for (auto& [handle, desktop] : windows_) {
    if (desktop->State().owner == owner) desktop->FollowOwner(OwnerX(desktop->State()));
  }
}

void DesktopBackend::TopLevelChanged(WindowHandle window, const TopLevelState& state) {
  DesktopWindow* desktop = Find(window);
  if (desktop == nullptr) return;
  bool restack = state.visible != desktop->State().visible ||
                 state.minimised != desktop->State().minimised ||
                 state.topMost != desktop->State().topMost;
  const bool wasShowing = desktop->IsShowing();
  const bool restored = desktop->RestoresAtOurWish(state);
  KeepGrabbedPixel(*desktop, true);
  if (state.visible) startup_.Showing(desktop->XWindow());
  desktop->Apply(state, OwnerX(state));
  if (desktop->IsShowing()) startup_.End();
  if (restored) focus_.Restored(desktop->XWindow());
  if (desktop->IsShowing() != wasShowing) FollowOwnerShowing(window);
  if (restack) Restack();
  if (restack) FollowFullscreen();
}

// Stacks the shown windows in the core's order, message boxes above them.
// Works with or without a window manager.
void DesktopBackend::Restack() {
  for (WindowHandle handle : TopLevelWindows()) {
    DesktopWindow* window = Find(handle);
    if (window != nullptr && window->IsShowing()) window->Raise();
  }
  for (auto& [id, box] : boxes_) box->Raise();
}

void DesktopBackend::TopLevelRaised(WindowHandle) { Restack(); }

// The keyboard follows the core's active window (FocusRequests.h says how);
// the desktop may refuse, and the core then hears of it.
void DesktopBackend::FollowActiveWindow() {
  DesktopWindow* active = Find(GetActiveWindow());
  xcb_window_t wanted = active != nullptr && active->IsShowing() ? active->XWindow() : XCB_NONE;
  focus_.Follow(wanted, focused_, NowMs());
}

Point DesktopBackend::DesktopOrigin(WindowHandle window, Point origin) {
  DesktopWindow* desktop = Find(window);
  if (desktop == nullptr || desktop->State().rect.TopLeft() != origin) {
    return scale_.ToScreen(origin);
  }
  return desktop->ScreenOrigin();
}

void DesktopBackend::ExpectDesktopOrigin(WindowHandle window, Point desktop) {
  if (DesktopWindow* found = Find(window)) found->ExpectMove(scale_.ToGame(desktop), desktop);
}

// At a zoom the core drags in whole game pixels; the window is put with the
// grabbed screen pixel under the pointer's, and follows it between game
// pixels too once the core has shown that it drags the window (a button's
// capture does not move it). coreMoves: the core is moving it now.
void DesktopBackend::KeepGrabbedPixel(DesktopWindow& window, bool coreMoves) {
  if (!captureOn_ || !grab_ || window.XWindow() != lastPressed_) return;
  const Point pointer = scale_.ToGame(pointerScreen_);
  const Point grabbed = scale_.ToGame(*grab_);
  const Point game{pointer.x - grabbed.x, pointer.y - grabbed.y};
  const Point screen{pointerScreen_.x - grab_->x, pointerScreen_.y - grab_->y};
  const bool atGame = window.State().rect.TopLeft() == game;
  if (coreMoves) {
    window.ExpectMove(game, screen);
    dragFollowed_ = dragFollowed_ || !atGame;
  } else if (dragFollowed_ && atGame) {
    window.ExpectMove(game, screen);
  }
}

// Another program's active fullscreen window keeps its monitor to itself.
void DesktopBackend::FollowFullscreen() {
  const std::optional<Rect> fullscreen =
      fullscreen_.ActiveFullscreen([this](xcb_window_t w) { return FindByX(w) != nullptr; });
  for (auto& [handle, window] : windows_) {
    const bool covered =
        fullscreen && !IntersectRect(*fullscreen, window->ScreenBounds()).IsEmpty();
    window->StepBelowFullscreen(covered);
  }
}

void DesktopBackend::ActivationRequested(WindowHandle, const ActivationRequest& request) {
  if (request.userTime) {
    focus_.OutsideRequest(*request.userTime);
    return;
  }
  x_->AskTime();
  focus_.AwaitOutsideTime();
}

void DesktopBackend::TopLevelDestroyed(WindowHandle window) {
  if (DesktopWindow* desktop = Find(window)) {
    if (focused_ == desktop->XWindow()) focused_ = XCB_NONE;
    focus_.Forget(desktop->XWindow());
    if (lastPressed_ == desktop->XWindow()) lastPressed_ = XCB_NONE;
  }
  windows_.erase(window);
}

void DesktopBackend::SetTopLevelIcon(WindowHandle window, const Surface& icon) {
  if (DesktopWindow* desktop = Find(window)) desktop->SetIcon(icon);
  if (!programIcon_) programIcon_ = icon;
}

Surface* DesktopBackend::CompositionTarget(WindowHandle window, int width, int height,
                                           bool& fresh) {
  DesktopWindow* desktop = Find(window);
  return desktop != nullptr ? desktop->CompositionTarget(width, height, fresh) : nullptr;
}

void DesktopBackend::Present(WindowHandle window, const Surface& picture, const Region& changed,
                             const Region* shape) {
  DesktopWindow* desktop = Find(window);
  if (desktop == nullptr) return;
  desktop->Present(picture, changed, shape);
  presents_.Presented(NowMs());
}

// The grab keeps the moves coming while the pointer is outside our windows
// (a press alone holds it only until the release).
void DesktopBackend::SetMouseCapture(bool on) {
  captureOn_ = on;
  if (!on) {
    xcb_ungrab_pointer(x_->Raw(), XCB_CURRENT_TIME);
    return;
  }
  DesktopWindow* holder = FindByX(lastPressed_);
  if (holder == nullptr) return;
  const std::uint16_t events = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                               XCB_EVENT_MASK_POINTER_MOTION | XCB_EVENT_MASK_ENTER_WINDOW |
                               XCB_EVENT_MASK_LEAVE_WINDOW;
  xcb_grab_pointer_cookie_t cookie =
      xcb_grab_pointer(x_->Raw(), 1, holder->XWindow(), events, XCB_GRAB_MODE_ASYNC,
                       XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME);
  xcb_discard_reply(x_->Raw(), cookie.sequence);
}

int DesktopBackend::OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                                   std::string_view textSjis) {
  auto box =
      std::make_unique<MessageBoxWindow>(*x_, kind, titleSjis, textSjis, ScreenBounds(), scale_);
  if (programIcon_) SetIcon(*x_, box->XWindow(), *programIcon_);
  focus_.WindowCreated(box->XWindow());
  startup_.Showing(box->XWindow());
  box->Show();
  startup_.End();
  focus_.FocusNewWindow(box->XWindow());
  int id = nextBoxId_++;
  boxes_[id] = std::move(box);
  x_->Flush();
  return id;
}

bool DesktopBackend::MessageBoxOpen(int id) {
  auto it = boxes_.find(id);
  return it != boxes_.end() && it->second->IsOpen();
}

void DesktopBackend::ForgetClosedBoxes() {
  std::erase_if(boxes_, [](const auto& entry) { return !entry.second->IsOpen(); });
}

void DesktopBackend::WaitForEvents(std::int64_t deadlineMs) {
  FollowActiveWindow();
  // A focus request waiting to be granted is looked at again in time.
  if (std::int64_t check = focus_.NextCheckMs(); check >= 0) {
    deadlineMs = deadlineMs < 0 ? check : std::min(deadlineMs, check);
  }
  x_->Flush();
  // A wait that ended by its timeout leaves nothing to read: no read is tried.
  if (!HandleQueuedEvents(false) && SleepUntil(deadlineMs)) HandleQueuedEvents(true);
  DeliverPendingMotion();
  ForgetClosedBoxes();
  x_->Flush();
  if (x_->Broken()) ConnectionLost();
}

// read: also take what the socket holds; otherwise only what xcb has
// already read (no system call when there is nothing). A button hands over
// what came before it and the rest waits for the next call: the core routes
// input when it arrives, so the press must take the capture before the moves
// and the release behind it are routed.
bool DesktopBackend::HandleQueuedEvents(bool read) {
  if (lost_) return false;
  xcb_generic_event_t* event =
      read ? xcb_poll_for_event(x_->Raw()) : xcb_poll_for_queued_event(x_->Raw());
  bool any = false;
  while (event != nullptr) {
    const std::uint8_t type = event->response_type & 0x7F;
    HandleEvent(*event);
    std::free(event);
    any = true;
    if (type == XCB_BUTTON_PRESS || type == XCB_BUTTON_RELEASE) break;
    event = xcb_poll_for_queued_event(x_->Raw());
  }
  return any;
}

// True when the server's socket has something to read.
bool DesktopBackend::SleepUntil(std::int64_t deadlineMs) {
  int timeout = -1;
  if (deadlineMs >= 0) {
    timeout = static_cast<int>(std::clamp<std::int64_t>(deadlineMs - NowMs(), 0, INT_MAX));
  }
  // Signals and a second copy's knock wake the loop as the server does.
  if (lost_) {
    PollWithWatchedDescriptors(
        -1, timeout < 0 ? kLostDisplayNapMs : std::min(timeout, kLostDisplayNapMs));
    return false;
  }
  return PollWithWatchedDescriptors(x_->FileDescriptor(), timeout);
}

// The desktop session is over (a logout, the server gone): the game is
// saved as on any end of the session, and the program ends.
void DesktopBackend::ConnectionLost() {
  if (lost_) return;
  lost_ = true;
  std::fprintf(stderr, "pomuru: the connection to the X display was lost\n");
  DeliverSessionEnd();
}

void DesktopBackend::HandleEvent(const xcb_generic_event_t& event) {
  if (event.response_type == 0) {
    x_->Errors().Take(reinterpret_cast<const xcb_generic_error_t&>(event));
    return;
  }
  x_->Errors().Answered(event.full_sequence - 1);
  std::uint8_t type = event.response_type & 0x7F;
  if (x_->HasShm() && type == x_->ShmCompletionType()) {
    HandleShmCompletion(event);
    return;
  }
  if (type == XCB_MAPPING_NOTIFY) {
    xcb_refresh_keyboard_mapping(x_->KeySymbols(), reinterpret_cast<xcb_mapping_notify_event_t*>(
                                                       const_cast<xcb_generic_event_t*>(&event)));
    return;
  }
  if (fullscreen_.Concerns(event)) {
    FollowFullscreen();
    return;
  }
  if (type == XCB_PROPERTY_NOTIFY && WindowOf(event) == x_->ClockWindow()) {
    focus_.OutsideRequest(reinterpret_cast<const xcb_property_notify_event_t&>(event).time);
    return;
  }
  xcb_window_t target = WindowOf(event);
  NoteUserInput(event, target);
  // Input keeps its order: a move before a press arrives before it.
  if (type != XCB_MOTION_NOTIFY) DeliverPendingMotion();
  if (MessageBoxWindow* box = BoxByX(target)) {
    HandleBoxEvent(*box, event);
  } else if (DesktopWindow* window = FindByX(target)) {
    HandleWindowEvent(*window, event);
  }
}

// A press is the user's: the time desktops weigh our activations against.
void DesktopBackend::NoteUserInput(const xcb_generic_event_t& event, xcb_window_t target) {
  const std::uint8_t type = event.response_type & 0x7F;
  if (type != XCB_KEY_PRESS && type != XCB_BUTTON_PRESS) return;
  if (BoxByX(target) == nullptr && FindByX(target) == nullptr) return;
  focus_.UserInput(target, reinterpret_cast<const xcb_key_press_event_t&>(event).time);
}

void DesktopBackend::HandleShmCompletion(const xcb_generic_event_t& event) {
  const auto& done = reinterpret_cast<const xcb_shm_completion_event_t&>(event);
  if (DesktopWindow* window = FindByX(done.drawable)) window->Presenter().Completed(done.shmseg);
  if (MessageBoxWindow* box = BoxByX(done.drawable)) box->Presenter()->Completed(done.shmseg);
}

void DesktopBackend::HandleBoxEvent(MessageBoxWindow& box, const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7F) {
    case XCB_EXPOSE:
      box.Exposed(ExposedArea(reinterpret_cast<const xcb_expose_event_t&>(event)));
      break;
    case XCB_KEY_PRESS: {
      const auto& key = reinterpret_cast<const xcb_key_press_event_t&>(event);
      box.KeyPressed(xcb_key_symbols_get_keysym(x_->KeySymbols(), key.detail, 0));
      break;
    }
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE: {
      const auto& button = reinterpret_cast<const xcb_button_press_event_t&>(event);
      if (button.detail == 1) {
        box.LeftButton((event.response_type & 0x7F) == XCB_BUTTON_PRESS,
                       Point{button.event_x, button.event_y});
      }
      break;
    }
    case XCB_CLIENT_MESSAGE:
      if (IsCloseRequest(event, x_->Atoms())) box.Close();
      break;
    default:
      break;
  }
}

void DesktopBackend::HandleWindowEvent(DesktopWindow& window, const xcb_generic_event_t& event) {
  switch (event.response_type & 0x7F) {
    case XCB_EXPOSE:
      window.Exposed(ExposedArea(reinterpret_cast<const xcb_expose_event_t&>(event)));
      break;
    case XCB_CONFIGURE_NOTIFY: {
      const auto& configure = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
      if (auto moved = window.Configured(configure, event.full_sequence)) {
        DeliverWindowMoved(window.Handle(), *moved);
      }
      break;
    }
    case XCB_MAP_NOTIFY:
      focus_.Mapped(window.XWindow());
      window.Mapped();
      DeliverHiddenByDesktop(window.Handle(), false);
      break;
    case XCB_UNMAP_NOTIFY:
      // Ours to show but unmapped: the window manager put it away (another desktop).
      if (window.IsShowing()) DeliverHiddenByDesktop(window.Handle(), true);
      break;
    case XCB_VISIBILITY_NOTIFY:
      HandleVisibility(window, reinterpret_cast<const xcb_visibility_notify_event_t&>(event));
      break;
    case XCB_REPARENT_NOTIFY:
      window.Reparented(reinterpret_cast<const xcb_reparent_notify_event_t&>(event).parent);
      break;
    case XCB_PROPERTY_NOTIFY:
      if (reinterpret_cast<const xcb_property_notify_event_t&>(event).atom == x_->Atoms().wmState) {
        HandleWmState(window);
      }
      break;
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT:
      HandleFocus(window, reinterpret_cast<const xcb_focus_in_event_t&>(event),
                  (event.response_type & 0x7F) == XCB_FOCUS_IN);
      break;
    case XCB_KEY_PRESS:
      HandleKey(reinterpret_cast<const xcb_key_press_event_t&>(event));
      break;
    case XCB_BUTTON_PRESS:
    case XCB_BUTTON_RELEASE:
      HandleButton(window, reinterpret_cast<const xcb_button_press_event_t&>(event),
                   (event.response_type & 0x7F) == XCB_BUTTON_PRESS);
      break;
    case XCB_MOTION_NOTIFY: {
      const auto& motion = reinterpret_cast<const xcb_motion_notify_event_t&>(event);
      HandleMotion(window, Point{motion.root_x, motion.root_y},
                   Point{motion.event_x, motion.event_y}, motion.state);
      break;
    }
    case XCB_ENTER_NOTIFY:
    case XCB_LEAVE_NOTIFY: {
      const auto& crossing = reinterpret_cast<const xcb_enter_notify_event_t&>(event);
      HandleMotion(window, Point{crossing.root_x, crossing.root_y},
                   Point{crossing.event_x, crossing.event_y}, crossing.state);
      break;
    }
    case XCB_CLIENT_MESSAGE:
      if (IsCloseRequest(event, x_->Atoms())) DeliverCloseRequest(window.Handle());
      break;
    default:
      break;
  }
}

// Moves are gathered and the last one delivered. While the mouse is captured
// or a button is held the window may be moving under the pointer (a drag),
// so the position then comes from the pointer's place on the root rather
// than from a window-relative point taken before the move.
void DesktopBackend::HandleMotion(const DesktopWindow& window, Point root, Point local,
                                  std::uint16_t state) {
  motionPending_ = true;
  pointerScreen_ = root;
  pointer_ = scale_.ToGame(root);
  if (DesktopWindow* held = FindByX(lastPressed_)) KeepGrabbedPixel(*held, false);
  pendingModifiers_ = ModifierFlags(state);
  bool fromRoot = captureOn_ || (state & kButtonsHeld) != 0;
  pendingMotion_ = fromRoot ? scale_.ToGame(root) : OnScreen(window, local.x, local.y);
}

void DesktopBackend::DeliverPendingMotion() {
  if (!motionPending_) return;
  motionPending_ = false;
  DeliverMouseMove(pendingMotion_, pendingModifiers_);
}

void DesktopBackend::HandleButton(DesktopWindow& window, const xcb_button_press_event_t& event,
                                  bool down) {
  MouseButton button = MouseButton::Left;
  if (!ToCoreButton(event.detail, button)) return;
  if (down) {
    const Point corner{static_cast<int>(event.root_x - event.event_x),
                       static_cast<int>(event.root_y - event.event_y)};
    const auto& generic = reinterpret_cast<const xcb_generic_event_t&>(event);
    if (auto moved = window.PressedAt(corner, generic.full_sequence)) {
      DeliverWindowMoved(window.Handle(), *moved);
    }
    lastPressed_ = window.XWindow();
    grab_ = Point{event.event_x, event.event_y};
    dragFollowed_ = false;
  }
  pointerScreen_ = Point{event.root_x, event.root_y};
  pointer_ = scale_.ToGame(pointerScreen_);
  bool fromRoot = captureOn_ || (event.state & kButtonsHeld) != 0;
  Point at = fromRoot ? scale_.ToGame(Point{event.root_x, event.root_y})
                      : OnScreen(window, event.event_x, event.event_y);
  DeliverMouseButton(at, button, down, ModifierFlags(event.state));
}

void DesktopBackend::HandleKey(const xcb_key_press_event_t& event) {
  xcb_keysym_t symbol = xcb_key_symbols_get_keysym(x_->KeySymbols(), event.detail, 0);
  if (std::uintptr_t code = CoreKeyCode(symbol); code != 0) DeliverKeyDown(code);
}

// Only real moves of the focus between windows count: not the pointer's
// own focus, moves inside the window, or a keyboard grab coming and going.
void DesktopBackend::HandleFocus(DesktopWindow& window, const xcb_focus_in_event_t& event,
                                 bool in) {
  if (event.mode == XCB_NOTIFY_MODE_GRAB || event.mode == XCB_NOTIFY_MODE_UNGRAB) return;
  if (event.detail == XCB_NOTIFY_DETAIL_INFERIOR || event.detail == XCB_NOTIFY_DETAIL_POINTER ||
      event.detail == XCB_NOTIFY_DETAIL_POINTER_ROOT || event.detail == XCB_NOTIFY_DETAIL_NONE) {
    return;
  }
  if (in) {
    focused_ = window.XWindow();
  } else if (focused_ == window.XWindow()) {
    focused_ = XCB_NONE;
  }
  DeliverActivation(window.Handle(), in);
}

// Covered wholly by other windows, the pet need not draw. A compositor keeps
// every window's picture and reports visibility as it likes: then only a
// minimised or unmapped window counts as hidden.
void DesktopBackend::HandleVisibility(DesktopWindow& window,
                                      const xcb_visibility_notify_event_t& event) {
  const bool covered = event.state == XCB_VISIBILITY_FULLY_OBSCURED &&
                       !x_->SelectionOwned(x_->Ewmh()->_NET_WM_CM_Sn[x_->ScreenNumber()]);
  DeliverHiddenByDesktop(window.Handle(), covered);
}

// Our own minimise and restore come back here too; only the desktop's are news.
void DesktopBackend::HandleWmState(DesktopWindow& window) {
  std::optional<bool> iconic = window.ReadIconic();
  if (!iconic.has_value()) return;
  const bool news = *iconic != window.State().minimised;
  if (!news) return;
  // Already so on the desktop: the core's change must not be asked again.
  window.NoteIconic(*iconic);
  if (*iconic) {
    DeliverMinimise(window.Handle());
  } else {
    DeliverRestore(window.Handle());
  }
}

}  // namespace platform
