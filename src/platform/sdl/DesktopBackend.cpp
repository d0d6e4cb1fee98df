#include "platform/sdl/DesktopBackend.h"

#include <algorithm>
#include <climits>

#include "platform/core/Composer.h"
#include "platform/core/Input.h"
#include "platform/core/Message.h"
#include "platform/core/Window.h"
#include "platform/sdl/KeyCodes.h"
#include "platform/sdl/ScaleChoice.h"
#include "platform/sdl/X11Window.h"

// SDL starts D-Bus (input methods) and, on purpose, never shuts down that
// library's global state at SDL_Quit; LeakSanitizer would count it against
// every program on this backend. Weak, so a program can say otherwise.
extern "C" __attribute__((weak)) const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n";
}

namespace platform {
namespace {

void SetHintsBeforeVideo() {
  // Keeps the window surface in plain memory: on a machine without a GPU the
  // OpenGL path costs ten times the CPU and memory.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // Shapes need an X11 window (also under XWayland).
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // A pet on the desktop must not keep the screen saver away.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // The click that activates a window is a click too (SDL drops it otherwise).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Ctrl+C and SIGTERM keep their usual meaning.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

std::uintptr_t ModifierFlags() {
  SDL_Keymod mods = SDL_GetModState();
  std::uintptr_t flags = 0;
  if ((mods & KMOD_SHIFT) != 0) flags |= mouse::kShiftHeld;
  if ((mods & KMOD_CTRL) != 0) flags |= mouse::kControlHeld;
  return flags;
}

bool ToCoreButton(Uint8 sdlButton, MouseButton& button) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      button = MouseButton::Left;
      return true;
    case SDL_BUTTON_RIGHT:
      button = MouseButton::Right;
      return true;
    case SDL_BUTTON_MIDDLE:
      button = MouseButton::Middle;
      return true;
    default:
      return false;
  }
}

Uint32 WindowIdOf(const SDL_Event& event) {
  switch (event.type) {
    case SDL_WINDOWEVENT:
      return event.window.windowID;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return event.key.windowID;
    case SDL_MOUSEMOTION:
      return event.motion.windowID;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.windowID;
    default:
      return 0;
  }
}

}  // namespace

std::unique_ptr<DesktopBackend> DesktopBackend::Create(std::string* error) {
  SetHintsBeforeVideo();
  // Before SDL opens the display: SDL's own handler then passes errors on to ours.
  ToleratePassingX11Errors();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    if (error != nullptr) *error = SDL_GetError();
    return nullptr;
  }
  // Keys are all we read; no input method needs to compose text.
  SDL_StopTextInput();
  return std::unique_ptr<DesktopBackend>(new DesktopBackend(DisplayScale(ChooseDisplayScale())));
}

std::unique_ptr<Backend> CreateDesktopBackend(std::string* error) {
  return DesktopBackend::Create(error);
}

DesktopBackend::~DesktopBackend() {
  boxes_.clear();
  windows_.clear();
  SDL_Quit();
}

std::int64_t DesktopBackend::NowMs() { return static_cast<std::int64_t>(SDL_GetTicks64()); }

// In game pixels: the whole game pixels that fit on the screen.
Rect DesktopBackend::ScreenBounds() {
  SDL_Rect bounds{0, 0, 0, 0};
  if (SDL_GetDisplayBounds(0, &bounds) != 0) return Rect{};
  Point origin = scale_.ToGame(Point{bounds.x, bounds.y});
  return Rect{origin.x, origin.y, origin.x + bounds.w / scale_.Factor(),
              origin.y + bounds.h / scale_.Factor()};
}

// A window-relative screen point in game pixels, through the core's idea of
// where the window is, so that the core maps it back to the same client point.
Point DesktopBackend::OnScreen(const DesktopWindow& window, int x, int y) const {
  Point local = scale_.ToGame(Point{x, y});
  return Point{window.State().rect.left + local.x, window.State().rect.top + local.y};
}

Point DesktopBackend::GlobalMouse() const {
  int x = 0;
  int y = 0;
  SDL_GetGlobalMouseState(&x, &y);
  return scale_.ToGame(Point{x, y});
}

int DesktopBackend::ScreenWidth() { return ScreenBounds().Width(); }
int DesktopBackend::ScreenHeight() { return ScreenBounds().Height(); }

DesktopWindow* DesktopBackend::Find(WindowHandle window) {
  auto it = windows_.find(window);
  return it == windows_.end() ? nullptr : it->second.get();
}

DesktopWindow* DesktopBackend::FindBySdlId(Uint32 sdlId) {
  for (auto& [handle, window] : windows_) {
    if (window->SdlId() == sdlId) return window.get();
  }
  return nullptr;
}

MessageBoxWindow* DesktopBackend::BoxBySdlId(Uint32 sdlId) {
  for (auto& [id, box] : boxes_) {
    if (box->Owns(sdlId)) return box.get();
  }
  return nullptr;
}

SDL_Window* DesktopBackend::OwnerSdl(const TopLevelState& state) {
  DesktopWindow* owner = Find(state.owner);
  return owner != nullptr ? owner->Sdl() : nullptr;
}

void DesktopBackend::TopLevelCreated(WindowHandle window, const TopLevelState& state) {
  auto created = std::make_unique<DesktopWindow>(window, state, scale_);
  if (!created->IsValid()) return;
  windows_[window] = std::move(created);
  if (state.visible) TopLevelChanged(window, state);
}

void DesktopBackend::TopLevelChanged(WindowHandle window, const TopLevelState& state) {
  DesktopWindow* desktop = Find(window);
  if (desktop == nullptr) return;
  bool restack = state.visible != desktop->State().visible ||
                 state.minimised != desktop->State().minimised ||
                 state.topMost != desktop->State().topMost;
  desktop->Apply(state, OwnerSdl(state));
  if (restack) Restack();
}

// Stacks the shown windows in the core's order, message boxes above them.
// Works with or without a window manager.
void DesktopBackend::Restack() {
  for (WindowHandle handle : TopLevelWindows()) {
    DesktopWindow* window = Find(handle);
    if (window != nullptr && window->IsShowing()) RaiseX11Window(window->Sdl());
  }
  for (auto& [id, box] : boxes_) {
    if (box->IsOpen()) RaiseX11Window(box->Sdl());
  }
}

void DesktopBackend::TopLevelRaised(WindowHandle window) {
  Restack();
  DesktopWindow* desktop = Find(window);
  // The keyboard follows the core's active window.
  if (desktop != nullptr && desktop->IsShowing() && GetActiveWindow() == window) {
    SDL_SetWindowInputFocus(desktop->Sdl());
  }
}

void DesktopBackend::TopLevelDestroyed(WindowHandle window) { windows_.erase(window); }

void DesktopBackend::SetTopLevelIcon(WindowHandle window, const Surface& icon) {
  if (DesktopWindow* desktop = Find(window)) desktop->SetIcon(icon);
}

void DesktopBackend::Present(WindowHandle window, const Surface& picture, const Region& changed,
                             const Region* shape) {
  DesktopWindow* desktop = Find(window);
  if (desktop == nullptr) return;
  desktop->Present(picture, changed.Bounds(), shape);
  presents_.Presented(NowMs());
}

Point DesktopBackend::CursorPosition() { return GlobalMouse(); }

// SDL also holds the mouse by itself while a button is down, so a drag that
// leaves the window keeps its events even where this capture is refused
// (SDL grants it only to the window with the keyboard focus).
void DesktopBackend::SetMouseCapture(bool on) {
  captureOn_ = on;
  SDL_CaptureMouse(on ? SDL_TRUE : SDL_FALSE);
}

int DesktopBackend::OpenMessageBox(MessageBoxKind kind, std::string_view titleSjis,
                                   std::string_view textSjis) {
  auto box = std::make_unique<MessageBoxWindow>(kind, titleSjis, textSjis, ScreenBounds(), scale_);
  if (!box->IsOpen()) return 0;
  int id = nextBoxId_++;
  boxes_[id] = std::move(box);
  return id;
}

bool DesktopBackend::MessageBoxOpen(int id) {
  auto it = boxes_.find(id);
  return it != boxes_.end() && it->second->IsOpen();
}

void DesktopBackend::ForgetClosedBoxes() {
  std::erase_if(boxes_, [](const auto& entry) { return !entry.second->IsOpen(); });
}

bool DesktopBackend::WaitForFirstEvent(SDL_Event& event, std::int64_t deadlineMs) {
  if (deadlineMs < 0) return SDL_WaitEvent(&event) != 0;
  std::int64_t left = deadlineMs - NowMs();
  if (left <= 0) return SDL_PollEvent(&event) != 0;
  return SDL_WaitEventTimeout(&event, static_cast<int>(std::min<std::int64_t>(left, INT_MAX))) != 0;
}

void DesktopBackend::WaitForEvents(std::int64_t deadlineMs) {
  SDL_Event event;
  if (!WaitForFirstEvent(event, deadlineMs)) return;
  do {
    HandleEvent(event);
  } while (SDL_PollEvent(&event) != 0);
  DeliverPendingMotion();
  ForgetClosedBoxes();
}

void DesktopBackend::HandleEvent(const SDL_Event& event) {
  if (MessageBoxWindow* box = BoxBySdlId(WindowIdOf(event))) {
    box->Handle(event);
    return;
  }
  if (event.type == SDL_MOUSEMOTION) {
    HandleMotion(event.motion);
    return;
  }
  // Input keeps its order: a move before a press arrives before it.
  DeliverPendingMotion();
  switch (event.type) {
    case SDL_WINDOWEVENT:
      HandleWindowEvent(event.window);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleButton(event.button);
      break;
    case SDL_KEYDOWN:
      HandleKey(event.key);
      break;
    default:
      break;
  }
}

void DesktopBackend::HandleWindowEvent(const SDL_WindowEvent& event) {
  DesktopWindow* window = FindBySdlId(event.windowID);
  if (window == nullptr) return;
  WindowHandle handle = window->Handle();
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
      window->Refresh();
      break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      window->SurfaceLost();
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      DeliverActivation(handle, true);
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      DeliverActivation(handle, false);
      break;
    // Our own minimise and restore calls come back here too; only the
    // desktop's are news.
    case SDL_WINDOWEVENT_MINIMIZED:
      if (!window->State().minimised) DeliverMinimise(handle);
      break;
    case SDL_WINDOWEVENT_RESTORED:
      if (window->State().minimised) DeliverRestore(handle);
      break;
    case SDL_WINDOWEVENT_CLOSE:
      DeliverCloseRequest(handle);
      break;
    default:
      break;
  }
}

// Moves are gathered and the last one delivered. While a button is held or
// the mouse is captured the window may be moving under the cursor (a drag),
// so the position then comes from the pointer itself rather than from a
// window-relative point that was taken before the move.
void DesktopBackend::HandleMotion(const SDL_MouseMotionEvent& event) {
  DesktopWindow* window = FindBySdlId(event.windowID);
  if (window == nullptr) return;
  motionPending_ = true;
  motionFromPointer_ = captureOn_ || event.state != 0;
  pendingMotion_ = OnScreen(*window, event.x, event.y);
}

void DesktopBackend::DeliverPendingMotion() {
  if (!motionPending_) return;
  motionPending_ = false;
  DeliverMouseMove(motionFromPointer_ ? GlobalMouse() : pendingMotion_, ModifierFlags());
}

void DesktopBackend::HandleButton(const SDL_MouseButtonEvent& event) {
  DesktopWindow* window = FindBySdlId(event.windowID);
  MouseButton button = MouseButton::Left;
  if (window == nullptr || !ToCoreButton(event.button, button)) return;
  DeliverMouseButton(OnScreen(*window, event.x, event.y), button, event.type == SDL_MOUSEBUTTONDOWN,
                     ModifierFlags());
}

void DesktopBackend::HandleKey(const SDL_KeyboardEvent& event) {
  if (std::uintptr_t code = CoreKeyCode(event.keysym.sym); code != 0) DeliverKeyDown(code);
}

}  // namespace platform
