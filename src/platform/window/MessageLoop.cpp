#include "platform/window/MessageLoop.h"

#include "platform/window/Backend.h"
#include "platform/window/Composer.h"
#include "platform/window/Timers.h"
#include "platform/window/WindowSystem.h"

namespace platform {

// From Timers.cpp: the earliest timer that is due now, advanced by its period.
bool TakeDueTimer(Message& message);

namespace {

// Timers close together are due together when the loop wakes (NextWakeUpMs),
// so everything they draw is composed and presented once, before the next wait.
void ComposeAndWait() {
  ComposeBeforeWaiting();
  TheBackend().WaitForEvents(NextWakeUpMs());
}

bool TakePosted(Message& message) {
  auto& posted = System().posted;
  while (!posted.empty()) {
    QueuedMessage queued = posted.front();
    posted.pop_front();
    message = queued.message;
    if (message.kind == MessageKind::Quit) return true;
    WindowRecord* record = FindWindow(message.window);
    if (record == nullptr) continue;
    if (queued.screen) {
      Point origin = ScreenOrigin(*record);
      message.lParam = PackPoint(queued.screen->x - origin.x, queued.screen->y - origin.y);
    }
    return true;
  }
  return false;
}

// Windows are kept in creation order, so a parent is painted before its children.
bool TakePaint(Message& message) {
  auto& system = System();
  if (!system.paintAsked) return false;
  for (auto& [handle, record] : system.windows) {
    if (!record->dead && record->needsPaint && IsShowing(*record)) {
      message = Message{handle, MessageKind::Paint, 0, 0};
      return true;
    }
  }
  // A window that shows again is asked anew (MarkNeedsPaintTree).
  system.paintAsked = false;
  return false;
}

}  // namespace

bool IsWindowAlive(WindowHandle window) { return FindWindow(window) != nullptr; }

int PostMessage(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                std::intptr_t lParam) {
  if (!IsWindowAlive(window)) return 0;
  System().posted.push_back(QueuedMessage{Message{window, kind, wParam, lParam}, std::nullopt});
  return 1;
}

void PostMouseMessage(WindowHandle window, MessageKind kind, std::uintptr_t wParam, Point screen) {
  if (!IsWindowAlive(window)) return;
  System().posted.push_back(QueuedMessage{Message{window, kind, wParam, 0}, screen});
}

std::intptr_t SendMessage(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                          std::intptr_t lParam) {
  return CallWindowProc(window, kind, wParam, lParam);
}

void PostQuitMessage(int exitCode) {
  System().posted.push_back(QueuedMessage{
      Message{0, MessageKind::Quit, static_cast<std::uintptr_t>(exitCode), 0}, std::nullopt});
}

bool PeekMessage(Message& message) {
  return TakePosted(message) || TakePaint(message) || TakeDueTimer(message);
}

bool GetMessage(Message& message) {
  for (;;) {
    if (PeekMessage(message)) return message.kind != MessageKind::Quit;
    ComposeAndWait();
  }
}

std::intptr_t DispatchMessage(const Message& message) {
  if (message.kind == MessageKind::Quit) return 0;
  WindowRecord* record = FindWindow(message.window);
  if (record == nullptr) return 0;
  // The paint is taken: a window gets one paint per invalidation.
  if (message.kind == MessageKind::Paint) record->needsPaint = false;
  return CallWindowProc(message.window, message.kind, message.wParam, message.lParam);
}

bool RunLoopTurn() {
  Message message;
  if (!PeekMessage(message)) {
    ComposeAndWait();
    return true;
  }
  if (message.kind == MessageKind::Quit) {
    PostQuitMessage(static_cast<int>(message.wParam));
    return false;
  }
  DispatchMessage(message);
  return true;
}

}  // namespace platform
