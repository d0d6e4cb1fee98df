// Window classes, creation and destruction, the default procedure and reset.
#include "platform/window/Window.h"

#include <algorithm>

#include "platform/window/Backend.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

// Top-level windows the system places cascade from here.
constexpr int kCascadeStart = 32;
constexpr int kCascadeStep = 24;
constexpr int kCascadeCount = 8;

// Offsets run 32, 56, 80 and so on up to 200; the ninth window starts at 32 again.
Point DefaultTopLevelPosition() {
  static int next = 0;
  int offset = kCascadeStart + kCascadeStep * (next++ % kCascadeCount);
  return Point{offset, offset};
}

// The back of the list is the top. With A ordinary and B top-most, adding an ordinary C turns A,
// B, C into A, C, B. The record must already be in System().windows, because the partition looks
// up every handle there.
void InsertTopLevel(WindowRecord& record) {
  auto& order = System().topLevels;
  order.push_back(record.handle);
  // Ordinary windows stay below the top-most ones.
  std::stable_partition(order.begin(), order.end(),
                        [](WindowHandle h) { return !System().windows.at(h)->topMost; });
}

// A child needs a non-null parentOrOwner, which CreateWindow checks beforehand. Only a top-level
// window enters the z-order and is announced to the backend.
WindowRecord& AddRecord(const WindowClassRecord& windowClass, std::string_view title,
                        std::uint32_t style, Rect rect, WindowRecord* parentOrOwner) {
  auto& system = System();
  auto record = std::make_unique<WindowRecord>();
  record->handle = system.nextHandle++;
  record->windowClass = windowClass;
  record->title = std::string(title);
  record->style = style;
  record->rect = rect;
  record->enabled = (style & style::kDisabled) == 0;
  record->surface.Resize(rect.Width(), rect.Height());
  bool child = (style & style::kChild) != 0;
  if (child) {
    record->parent = parentOrOwner->handle;
    parentOrOwner->children.push_back(record->handle);
  } else if (parentOrOwner != nullptr) {
    record->owner = parentOrOwner->handle;
    record->topMost = parentOrOwner->topMost;
  }
  // Taken before the move, as the pointer is empty afterwards. The record itself stays at the same
  // heap address, so byHandle can keep a plain pointer to it.
  WindowRecord& added = *record;
  system.windows.emplace(added.handle, std::move(record));
  // The handle is the index: handle 5 needs six slots. Handles only count up, so a removed
  // window's slot is not given to another window.
  if (system.byHandle.size() <= added.handle) system.byHandle.resize(added.handle + 1, nullptr);
  system.byHandle[added.handle] = &added;
  if (!child) {
    InsertTopLevel(added);
    TheBackend().TopLevelCreated(added.handle, TopLevelStateOf(added));
  }
  return added;
}

// Destroy messages: the window first, then its children, each marked dead as
// soon as its own message returns.
void SendDestroyMessages(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return;
  // Makes DestroyWindow return 0 if the Destroy handler calls it for this same window, so the
  // record is not removed while it is still in use here.
  record->destroying = true;
  DropCaptureWithin(window);
  Deactivate(window);
  CallWindowProc(window, MessageKind::Destroy, 0, 0);
  record->dead = true;
  // A copy, because a child's handler may destroy a sibling and so change the parent's list; a
  // handle that is gone by its turn is skipped at the top.
  std::vector<WindowHandle> children = record->children;
  for (WindowHandle child : children) SendDestroyMessages(child);
}

void CollectSubtree(WindowHandle window, std::vector<WindowHandle>& out) {
  out.push_back(window);
  for (WindowHandle child : System().windows.at(window)->children) CollectSubtree(child, out);
}

// Frees a window and all its descendants without sending messages. The subtree is collected first,
// since erasing a record loses its list of children, and only the root is unlinked from a list
// that outlives it. Posted messages stay queued; TakePosted drops them when it finds no window.
void RemoveRecords(WindowHandle window) {
  auto& system = System();
  std::vector<WindowHandle> subtree;
  CollectSubtree(window, subtree);
  WindowRecord& root = *system.windows.at(window);
  if (root.IsChild()) {
    auto& siblings = system.windows.at(root.parent)->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
  } else {
    auto& order = system.topLevels;
    order.erase(std::remove(order.begin(), order.end(), window), order.end());
    TheBackend().TopLevelDestroyed(window);
  }
  for (WindowHandle handle : subtree) {
    std::erase_if(system.timers, [handle](const TimerRecord& t) { return t.window == handle; });
    system.windows.erase(handle);
    system.byHandle[handle] = nullptr;
  }
}

// The handles are gathered first because DestroyWindow edits topLevels. Windows owned by these go
// in turn through its recursion.
void DestroyOwnedWindows(WindowHandle owner) {
  std::vector<WindowHandle> owned;
  for (WindowHandle h : System().topLevels) {
    if (System().windows.at(h)->owner == owner) owned.push_back(h);
  }
  for (WindowHandle h : owned) DestroyWindow(h);
}

}  // namespace

// The first registration of a name wins: a repeat returns 0 and leaves the existing class as it
// was. RunDialog relies on this.
int RegisterWindowClass(std::string_view name, std::uint32_t classStyles, WindowProc proc) {
  if (proc == nullptr || name.empty()) return 0;
  auto [it, inserted] = System().classes.try_emplace(
      std::string(name), WindowClassRecord{std::string(name), classStyles, proc});
  return inserted ? 1 : 0;
}

WindowHandle CreateWindow(std::string_view className, std::string_view title, std::uint32_t style,
                          int x, int y, int width, int height, WindowHandle parentOrOwner,
                          void* createParam) {
  auto& system = System();
  auto windowClass = system.classes.find(std::string(className));
  if (windowClass == system.classes.end()) return 0;
  WindowRecord* relative = FindWindow(parentOrOwner);
  bool child = (style & style::kChild) != 0;
  if (parentOrOwner != 0 && relative == nullptr) return 0;
  if (child && relative == nullptr) return 0;
  // An owner is always a top-level window, so a child given as owner is replaced by the one it
  // sits in.
  if (!child && relative != nullptr) relative = TopLevelOf(relative);
  // One default coordinate is enough to have both replaced.
  if (!child && (x == kDefaultPosition || y == kDefaultPosition)) {
    Point p = DefaultTopLevelPosition();
    x = p.x;
    y = p.y;
  }
  Rect rect{x, y, x + std::max(0, width), y + std::max(0, height)};
  // The window is created hidden whatever the style says, so the Create and Size handlers run
  // before it is shown.
  WindowRecord& record =
      AddRecord(windowClass->second, title, style & ~style::kVisible, rect, relative);
  WindowHandle handle = record.handle;

  // Lives on this stack frame, so a Create handler must copy what it wants to keep. The parent
  // field is 0 for an owned popup.
  CreateData data{createParam, child ? parentOrOwner : 0, rect};
  if (CallWindowProc(handle, MessageKind::Create, 0, reinterpret_cast<std::intptr_t>(&data)) ==
      -1) {
    DestroyWindow(handle);
    return 0;
  }
  // The Create handler may have destroyed the window itself; the Size and show steps can do the
  // same, hence the second check at the end.
  if (!IsWindow(handle)) return 0;
  SendMessage(handle, MessageKind::Size, size::kRestored, PackPoint(rect.Width(), rect.Height()));
  if ((style & style::kVisible) != 0) ShowWindow(handle, ShowCommand::Show);
  return IsWindow(handle) ? handle : 0;
}

int DestroyWindow(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || record->destroying) return 0;
  // Set while owned windows go and the window is hidden, so a handler that calls DestroyWindow for
  // it again gets 0 instead of removing the record under this call.
  record->destroying = true;
  DestroyOwnedWindows(window);
  if (record->visible) ShowWindow(window, ShowCommand::Hide);
  record->destroying = false;
  SendDestroyMessages(window);
  RemoveRecords(window);
  return 1;
}

bool IsWindow(WindowHandle window) { return FindWindow(window) != nullptr; }

std::intptr_t DefaultWindowProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                                std::intptr_t) {
  switch (kind) {
    case MessageKind::Close:
      DestroyWindow(window);
      return 0;
    case MessageKind::SystemCommand:
      switch (static_cast<SystemCommand>(wParam)) {
        case SystemCommand::Minimise:
          ShowWindow(window, ShowCommand::Minimise);
          break;
        case SystemCommand::Restore:
          ShowWindow(window, ShowCommand::Restore);
          break;
        case SystemCommand::Close:
          // Sent as a message rather than destroying directly, so the window's own procedure can
          // intercept it, as dialogs do to turn it into a cancel command.
          SendMessage(window, MessageKind::Close, 0, 0);
          break;
      }
      return 0;
    default:
      // For Create this 0 lets creation go on, as only -1 stops it.
      return 0;
  }
}

void ResetWindowSystem() {
  auto& system = System();
  while (!system.topLevels.empty()) {
    WindowHandle top = system.topLevels.back();
    // DestroyWindow refuses a window that is already being destroyed, which happens when the reset
    // is called from one of its handlers. Removing the records directly keeps the loop from
    // meeting the same window forever.
    if (DestroyWindow(top) == 0) RemoveRecords(top);
  }
  WindowHandle next = system.nextHandle;
  // Registered classes, dialog templates, timers and posted messages go too. The handle counter
  // carries over, so a handle kept from before the reset cannot name a new window.
  system = WindowSystem{};
  system.nextHandle = next;
}

}  // namespace platform
