// Routing of mouse and key input to windows, and mouse capture.
#include "platform/window/Input.h"

#include <cstdlib>

#include "platform/window/Backend.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

// Two presses at most this far apart in time and space make a double click.
constexpr std::int64_t kDoubleClickMs = 500;
constexpr int kDoubleClickDistance = 4;

// Regions are in window coordinates, so the point is made local before either test.
bool HoldsPoint(const WindowRecord& record, Point screen) {
  Point origin = ScreenOrigin(record);
  Point local{screen.x - origin.x, screen.y - origin.y};
  if (!Rect{0, 0, record.rect.Width(), record.rect.Height()}.Contains(local)) return false;
  return !record.region || record.region->Contains(local);
}

// The deepest enabled visible child under the point; a disabled child is
// passed over, so what lies below it gets the point.
WindowRecord* ChildAt(WindowRecord& parent, Point screen) {
  // Children are kept bottom to top, so the walk runs backwards and the topmost one that holds the
  // point wins; its lower siblings are then not tried.
  for (auto it = parent.children.rbegin(); it != parent.children.rend(); ++it) {
    WindowRecord* child = FindWindow(*it);
    if (child == nullptr || !child->visible || !child->enabled) continue;
    if (HoldsPoint(*child, screen)) return ChildAt(*child, screen);
  }
  return &parent;
}

// A window counts as part of its own chain. The walk ends at the first owner that is 0 or no
// longer exists.
bool InOwnerChain(const WindowRecord& top, WindowHandle window) {
  for (const WindowRecord* r = &top; r != nullptr; r = FindWindow(r->owner)) {
    if (r->handle == window) return true;
  }
  return false;
}

// A running modal dialog blocks every window in its owner's chain that is
// older than the dialog: its owner, the owner's other popups and any dialog
// it opened on top of. Handles grow with creation, so they tell the order.
bool BlockedByModalDialog(const WindowRecord& top) {
  // Say window 1 owns popup 3 and dialog 5, and the dialog owns popup 7. Windows 1 and 3 are older
  // than 5 and have its owner 1 in their chains, so both are blocked; 7 is newer and stays usable.
  // If dialog 9, also owned by 1, then opens, it blocks 5 as well. A dialog without an owner
  // blocks nothing.
  for (WindowHandle handle : System().topLevels) {
    const WindowRecord* dialog = FindWindow(handle);
    if (dialog == nullptr || !dialog->dialog || dialog->dialog->ended) continue;
    if (dialog->handle > top.handle && InOwnerChain(top, dialog->owner) &&
        !InOwnerChain(top, dialog->handle)) {
      return true;
    }
  }
  return false;
}

// The capture holder gets the mouse even when it is disabled or under a dialog, since those tests
// are made only in WindowFromPoint. A holder that no longer exists is passed over.
WindowRecord* MouseTarget(Point screen) {
  if (WindowRecord* holder = FindWindow(System().capture)) return holder;
  WindowRecord* target = FindWindow(WindowFromPoint(screen));
  return target;
}

void PostMouse(WindowRecord& target, MessageKind kind, Point screen, std::uintptr_t modifierFlags) {
  PostMouseMessage(target.handle, kind, System().heldButtons | modifierFlags, screen);
}

std::uintptr_t HeldFlag(MouseButton button) {
  switch (button) {
    case MouseButton::Left:
      return mouse::kLeftHeld;
    case MouseButton::Right:
      return mouse::kRightHeld;
    case MouseButton::Middle:
      return mouse::kMiddleHeld;
  }
  return 0;
}

// Both limits are inclusive and the distance counts per axis: after a press at 1000 ms on (10,
// 10), one at 1500 ms on (14, 14) still pairs, one at 1501 ms does not. The window must be the
// same, and a remembered time below zero pairs with nothing.
bool IsSecondClick(const WindowRecord& target, Point screen, std::int64_t now) {
  const MouseClickMemory& last = System().lastClick;
  return last.window == target.handle && last.timeMs >= 0 && now - last.timeMs <= kDoubleClickMs &&
         std::abs(screen.x - last.screen.x) <= kDoubleClickDistance &&
         std::abs(screen.y - last.screen.y) <= kDoubleClickDistance;
}

MessageKind LeftPressKind(WindowRecord& target, Point screen) {
  auto& system = System();
  std::int64_t now = TheBackend().NowMs();
  bool wantsDoubleClicks = (target.windowClass.styles & classStyle::kDoubleClicks) != 0;
  if (wantsDoubleClicks && IsSecondClick(target, screen, now)) {
    // Forgetting the pair makes a third quick press a plain press again, not a second double
    // click.
    system.lastClick = MouseClickMemory{};
    return MessageKind::LeftButtonDoubleClick;
  }
  system.lastClick = MouseClickMemory{target.handle, now, screen};
  return MessageKind::LeftButtonDown;
}

}  // namespace

// An unknown window leaves the capture as it was. The previous holder is returned unchecked, so it
// may name a window that is gone, which GetCapture would report as 0.
WindowHandle SetCapture(WindowHandle window) {
  auto& system = System();
  WindowHandle previous = system.capture;
  if (!IsWindow(window)) return previous;
  system.capture = window;
  TheBackend().SetMouseCapture(true);
  return previous;
}

void ReleaseCapture() {
  auto& system = System();
  if (system.capture != 0) {
    system.capture = 0;
    TheBackend().SetMouseCapture(false);
  }
}

WindowHandle GetCapture() { return IsWindow(System().capture) ? System().capture : 0; }

// Climbs from the capture holder through its parents and releases when it meets `window`, so it
// covers the window itself and its descendants but not windows it owns. The climb needs the
// records to be still findable.
void DropCaptureWithin(WindowHandle window) {
  for (WindowRecord* r = FindWindow(System().capture); r != nullptr;
       r = r->IsChild() ? FindWindow(r->parent) : nullptr) {
    if (r->handle == window) {
      ReleaseCapture();
      return;
    }
  }
}

Point GetCursorPos() { return TheBackend().CursorPosition(); }

WindowHandle WindowFromPoint(Point screen) {
  auto& order = System().topLevels;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    WindowRecord* top = FindWindow(*it);
    // A window that is not showing, or whose region has a hole here, lets the point through to the
    // next top-level window below.
    if (top == nullptr || !IsShowing(*top) || !HoldsPoint(*top, screen)) continue;
    // A disabled or blocked top-level window (under a modal dialog) swallows the point.
    if (!top->enabled || BlockedByModalDialog(*top)) return 0;
    return ChildAt(*top, screen)->handle;
  }
  return 0;
}

void DeliverMouseMove(Point screen, std::uintptr_t modifierFlags) {
  if (WindowRecord* target = MouseTarget(screen)) {
    PostMouse(*target, MessageKind::MouseMove, screen, modifierFlags);
  }
}

// Right and middle buttons only change the held flags that later mouse messages carry; they post
// nothing themselves.
void DeliverMouseButton(Point screen, MouseButton button, bool down, std::uintptr_t modifierFlags) {
  auto& system = System();
  WindowRecord* target = MouseTarget(screen);
  // The flags change even when no window is hit, so a release outside every window does not leave
  // a button held. They change before posting, so a left press carries its own flag and a left
  // release does not.
  if (down) {
    system.heldButtons |= HeldFlag(button);
  } else {
    system.heldButtons &= ~HeldFlag(button);
  }
  if (target == nullptr || button != MouseButton::Left) return;
  WindowHandle handle = target->handle;
  if (down) {
    MessageKind kind = LeftPressKind(*target, screen);
    SetActiveWindow(handle);
    // Activation may end the window, so from here on `target` is not used and the record is looked
    // up again by its handle.
    if (WindowRecord* still = FindWindow(handle)) PostMouse(*still, kind, screen, modifierFlags);
  } else {
    PostMouse(*target, MessageKind::LeftButtonUp, screen, modifierFlags);
  }
}

// A key the active window cannot take is dropped, not passed on to the dialog that blocks it.
void DeliverKeyDown(std::uintptr_t keyCode) {
  WindowRecord* active = FindWindow(System().active);
  if (active == nullptr || !active->enabled || !IsShowing(*active)) return;
  if (BlockedByModalDialog(*active)) return;
  PostMessage(active->handle, MessageKind::KeyDown, keyCode, 0);
}

namespace {

// A disabled window (under a modal dialog) can still be brought back from
// the task bar, but not closed or minimised.
void PostSystemCommand(WindowHandle window, SystemCommand command) {
  // The command is only queued; what comes of it is decided when the window handles the message.
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || (!record->enabled && command != SystemCommand::Restore)) return;
  PostMessage(window, MessageKind::SystemCommand, static_cast<std::uintptr_t>(command), 0);
}

}  // namespace

void DeliverCloseRequest(WindowHandle window) { PostSystemCommand(window, SystemCommand::Close); }

void DeliverMinimise(WindowHandle window) { PostSystemCommand(window, SystemCommand::Minimise); }

void DeliverRestore(WindowHandle window) { PostSystemCommand(window, SystemCommand::Restore); }

void DeliverHiddenByDesktop(WindowHandle window, bool hidden) {
  WindowRecord* record = FindWindow(window);
  // A repeated report of the same state ends here, so it causes no new painting.
  if (record == nullptr || record->IsChild() || record->hiddenByDesktop == hidden) return;
  record->hiddenByDesktop = hidden;
  if (hidden) return;
  // Both marks are needed: the first has the window and its children painted again, the second has
  // the whole picture composed and presented.
  MarkNeedsPaintTree(*record);
  MarkAllChanged(*record);
}

void DeliverWindowMoved(WindowHandle window, Point topLeft) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || record->IsChild()) return;
  Rect& rect = record->rect;
  // A report of the place the window already has stops here and is not announced as a change.
  if (rect.left == topLeft.x && rect.top == topLeft.y) return;
  // The size is read from the old rectangle before it is overwritten: {10, 10, 110, 60} moved to
  // (30, 40) becomes {30, 40, 130, 90}.
  rect = Rect{topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()};
  NotifyTopLevelChanged(*record);
}

}  // namespace platform
