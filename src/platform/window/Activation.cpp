// The active top-level window: it gets the keys and its caption looks active.
#include "platform/window/Backend.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

// A disabled window hands activation to the enabled window it owns, the
// modal dialog that disabled it.
WindowRecord* EnabledStandIn(WindowRecord* record) {
  if (record->enabled) return record;
  auto& order = System().topLevels;
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    WindowRecord* candidate = FindWindow(*it);
    if (candidate != nullptr && candidate->owner == record->handle && candidate->visible) {
      return EnabledStandIn(candidate);
    }
  }
  return nullptr;
}

}  // namespace

int SetActiveWindow(WindowHandle window) {
  WindowRecord* record = TopLevelOf(FindWindow(window));
  if (record == nullptr || record->destroying) return 0;
  record = EnabledStandIn(record);
  if (record == nullptr) return 0;
  WindowHandle handle = record->handle;
  auto& system = System();
  WindowHandle previous = system.active;
  // Comes before the comparison below, so a window that is already active is still raised, but
  // gets no second Activate message.
  PlaceWindow(handle, ZPlace::Top, 0, 0, 0, 0, place::kNoMove | place::kNoSize);
  if (previous == handle) return 1;
  // Set before the messages go out: a handler that asks for the active window sees the new one,
  // and one that activates it again stops at the comparison above.
  system.active = handle;
  SendMessage(previous, MessageKind::Activate, 0, static_cast<std::intptr_t>(handle));
  SendMessage(handle, MessageKind::Activate, 1, static_cast<std::intptr_t>(previous));
  return 1;
}

WindowHandle GetActiveWindow() { return System().active; }

int BringWindowForward(WindowHandle window, const ActivationRequest& request) {
  const WindowRecord* top = TopLevelOf(FindWindow(window));
  if (top == nullptr) return 0;
  const WindowHandle handle = top->handle;
  TheBackend().ActivationRequested(handle, request);
  if (IsMinimised(handle)) ShowWindow(handle, ShowCommand::Restore);
  return SetActiveWindow(handle);
}

void Deactivate(WindowHandle window) {
  auto& system = System();
  // A deactivation that arrives after another window took over must not clear the new active
  // window.
  if (system.active == 0 || system.active != window) return;
  system.active = 0;
  SendMessage(window, MessageKind::Activate, 0, 0);
}

void DeliverActivation(WindowHandle window, bool active) {
  if (active) {
    SetActiveWindow(window);
  } else {
    Deactivate(window);
  }
}

}  // namespace platform
