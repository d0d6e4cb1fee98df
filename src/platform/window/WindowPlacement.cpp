// Showing, placing, stacking, enabling and shaping windows; their desktop icons.
#include <algorithm>

#include "platform/window/Backend.h"
#include "platform/window/MessageLoop.h"
#include "platform/graphics/Surface.h"
#include "platform/window/Window.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

// A child's picture sits in its parent's; a top-level one is the backend's,
// which keeps it where the window goes: a move or a restack of a top-level
// window changes none of its pixels.
void AfterAppearanceChange(WindowRecord& record, Rect oldRect, bool pixelsChanged = true) {
  if (record.IsChild()) {
    WindowRecord& parent = *System().windows.at(record.parent);
    // The child's rect is in its parent's client coordinates, so both places are marked there: the
    // one it left, to uncover what lies beneath, and the one it now takes.
    MarkChanged(parent, oldRect);
    MarkChanged(parent, record.rect);
  } else {
    if (pixelsChanged) MarkAllChanged(record);
    NotifyTopLevelChanged(record);
  }
}

void SendSize(WindowRecord& record, std::uintptr_t kind) {
  // The extent carries width and height packed into one value; a minimised window reports 0
  // although its rect keeps the old size.
  std::intptr_t extent =
      kind == size::kMinimised ? 0 : PackPoint(record.rect.Width(), record.rect.Height());
  SendMessage(record.handle, MessageKind::Size, kind, extent);
}

void Hide(WindowRecord& record) {
  if (!record.visible) return;
  record.visible = false;
  DropCaptureWithin(record.handle);
  AfterAppearanceChange(record, record.rect);
  // Hiding the active window must not leave it holding the keys. Activation passes to its owner if
  // that is visible, as when a dialog goes away; otherwise no window is activated here.
  if (!record.IsChild() && System().active == record.handle) {
    Deactivate(record.handle);
    if (WindowRecord* owner = FindWindow(record.owner); owner && owner->visible) {
      SetActiveWindow(owner->handle);
    }
  }
}

void Show(WindowRecord& record, bool activate) {
  // The handle is copied because NonClientPaint runs the window's procedure, which may destroy the
  // window. The check before activation then goes by handle and reads the record only if the
  // window still exists.
  WindowHandle handle = record.handle;
  if (!record.visible) {
    record.visible = true;
    // Until the desktop says otherwise, a window it is asked to show shows.
    record.hiddenByDesktop = false;
    MarkNeedsPaintTree(record);
    AfterAppearanceChange(record, record.rect);
    SendMessage(handle, MessageKind::NonClientPaint, 0, 0);
  }
  if (activate && IsWindow(handle) && !record.IsChild()) SetActiveWindow(handle);
}

void Minimise(WindowRecord& record) {
  if (record.IsChild() || record.minimised) return;
  record.minimised = true;
  // Minimising a hidden window also makes it visible, so the backend hears of a shown, minimised
  // window. IsShowing still answers false because of the minimised flag.
  record.visible = true;
  DropCaptureWithin(record.handle);
  NotifyTopLevelChanged(record);
  SendSize(record, size::kMinimised);
  Deactivate(record.handle);
}

void Restore(WindowRecord& record) {
  // A window that is not minimised is simply shown and activated, without a Size message.
  if (!record.minimised) {
    Show(record, true);
    return;
  }
  record.minimised = false;
  record.visible = true;
  record.hiddenByDesktop = false;
  MarkNeedsPaintTree(record);
  AfterAppearanceChange(record, record.rect);
  SendSize(record, size::kRestored);
  if (IsWindow(record.handle)) SetActiveWindow(record.handle);
}

void UpdateTree(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || !IsShowing(*record)) return;
  if (record->needsPaint) {
    // Cleared before Paint is sent, so that a repaint asked for during painting stays noted for
    // the next look.
    record->needsPaint = false;
    SendMessage(window, MessageKind::Paint, 0, 0);
  }
  // Paint may have destroyed the window, so the record is looked up again before its children are
  // read.
  record = FindWindow(window);
  if (record == nullptr) return;
  // Works on a copy because a child's Paint may create, destroy or restack siblings. Each child is
  // looked up afresh by its own call, so one destroyed meanwhile is skipped.
  std::vector<WindowHandle> children = record->children;
  for (WindowHandle child : children) UpdateTree(child);
}

// The back of the list is the top of the stack, so moving a window to the end raises it above its
// siblings.
void MoveToEnd(std::vector<WindowHandle>& order, WindowHandle window) {
  order.erase(std::remove(order.begin(), order.end(), window), order.end());
  order.push_back(window);
}

void KeepBands(std::vector<WindowHandle>& order) {
  // The partition is stable, so windows keep their order within each band: with B top-most, A, B,
  // C becomes A, C, B. Every handle in the list must still have a record, or at() throws.
  std::stable_partition(order.begin(), order.end(),
                        [](WindowHandle h) { return !System().windows.at(h)->topMost; });
}

// Owned windows (dialogs) follow their owner up and into its band.
void KeepOwnedAbove(WindowRecord& owner) {
  auto& order = System().topLevels;
  // Collected first because MoveToEnd reorders the list being walked. Raising O in D, X, O, where
  // O owns D, gives X, O, D. The recursion carries dialogs of dialogs along and relies on
  // ownership having no loops.
  std::vector<WindowHandle> owned;
  for (WindowHandle h : order) {
    if (System().windows.at(h)->owner == owner.handle) owned.push_back(h);
  }
  for (WindowHandle h : owned) {
    WindowRecord& record = *System().windows.at(h);
    // The owner's band replaces the owned window's own flag, even when the owner is only raised
    // with Top.
    record.topMost = owner.topMost;
    MoveToEnd(order, h);
    KeepOwnedAbove(record);
  }
}

void RestackTopLevel(WindowRecord& record, ZPlace z) {
  auto& order = System().topLevels;
  if (z == ZPlace::TopMost) record.topMost = true;
  if (z == ZPlace::NotTopMost) record.topMost = false;
  // Bottom means the bottom of the window's own band. With B and C top-most, sending C down in A,
  // B, C gives C, A, B, and KeepBands then makes it A, C, B. Owned windows are not moved along.
  if (z == ZPlace::Bottom) {
    order.erase(std::remove(order.begin(), order.end(), record.handle), order.end());
    order.insert(order.begin(), record.handle);
  } else {
    MoveToEnd(order, record.handle);
    KeepOwnedAbove(record);
  }
  KeepBands(order);
}

// True when the order changed.
bool Restack(WindowRecord& record, ZPlace z) {
  if (z == ZPlace::Keep) return false;
  auto& order =
      record.IsChild() ? System().windows.at(record.parent)->children : System().topLevels;
  // For a child, any place other than Keep and Bottom raises it among its siblings, and topMost
  // stays untouched. The copy lets a restack that moves nothing count as no change.
  std::vector<WindowHandle> before = order;
  if (!record.IsChild()) {
    RestackTopLevel(record, z);
  } else if (z == ZPlace::Bottom) {
    order.erase(std::remove(order.begin(), order.end(), record.handle), order.end());
    order.insert(order.begin(), record.handle);
  } else {
    MoveToEnd(order, record.handle);
  }
  return order != before;
}

}  // namespace

// Returns 1 for any existing window, even when the command changes nothing; 0 only means there is
// no such window.
int ShowWindow(WindowHandle window, ShowCommand command) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  switch (command) {
    case ShowCommand::Hide:
      Hide(*record);
      break;
    case ShowCommand::Show:
    case ShowCommand::ShowNoActivate:
      Show(*record, command == ShowCommand::Show);
      break;
    case ShowCommand::Minimise:
      Minimise(*record);
      break;
    case ShowCommand::Restore:
      Restore(*record);
      break;
  }
  return 1;
}

int UpdateWindow(WindowHandle window) {
  if (!IsWindow(window)) return 0;
  UpdateTree(window);
  return 1;
}

bool IsWindowVisible(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  return record != nullptr && IsShowing(*record);
}

bool IsWindowSeen(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  return record != nullptr && IsSeen(*record);
}

bool IsMinimised(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  return record != nullptr && record->minimised;
}

int PlaceWindow(WindowHandle window, ZPlace z, int x, int y, int width, int height,
                std::uint32_t flags) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  Rect oldRect = record->rect;
  Rect rect = oldRect;
  // The old size moves along with the corner, then the new size is applied from that corner. A
  // rect (10, 10, 110, 60) placed at (50, 20) becomes (50, 20, 150, 70); a size of 30 by -5 then
  // gives (50, 20, 80, 20), since negative sizes count as 0.
  if ((flags & place::kNoMove) == 0) rect = Rect{x, y, x + oldRect.Width(), y + oldRect.Height()};
  if ((flags & place::kNoSize) == 0) {
    rect.right = rect.left + std::max(0, width);
    rect.bottom = rect.top + std::max(0, height);
  }
  bool sized = rect.Width() != oldRect.Width() || rect.Height() != oldRect.Height();
  record->rect = rect;
  if (sized) {
    record->surface.Resize(rect.Width(), rect.Height());
    AskForPaint(*record);
  }
  bool wasTopMost = record->topMost;
  // The top-most flag can change while the order does not, for instance with a single window, and
  // the backend must hear of that too. Restack has to run before the flag is compared.
  bool restacked = Restack(*record, z) || wasTopMost != record->topMost;
  bool changed = sized || rect.left != oldRect.left || rect.top != oldRect.top || restacked;
  // Called once the rect, surface, flag and order are all final, so the backend gets one
  // consistent state. A pure move or restack of a top-level window recomposes nothing.
  if (changed) AfterAppearanceChange(*record, oldRect, sized);
  if (restacked && !record->IsChild()) TheBackend().TopLevelRaised(window);
  // Size runs the window's procedure, which may destroy the window, so the steps after it go by
  // handle. With both kShow and kHide set, the window ends up hidden.
  if (sized) SendSize(*record, size::kRestored);
  if ((flags & place::kShow) != 0) ShowWindow(window, ShowCommand::ShowNoActivate);
  if ((flags & place::kHide) != 0) ShowWindow(window, ShowCommand::Hide);
  return 1;
}

int MoveWindow(WindowHandle window, int x, int y, int width, int height) {
  return PlaceWindow(window, ZPlace::Keep, x, y, width, height, 0);
}

bool IsTopMost(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  return record != nullptr && record->topMost;
}

int EnableWindow(WindowHandle window, bool enable) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  record->enabled = enable;
  // A disabled window must not go on receiving the mouse through a capture that it or a descendant
  // holds.
  if (!enable) DropCaptureWithin(window);
  return 1;
}

bool IsWindowEnabled(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  // Only the window's own flag is read: an enabled child of a disabled parent still gives true.
  return record != nullptr && record->enabled;
}

Rect GetWindowRect(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return Rect{};
  // A child's rect is relative to its parent, so the corner is summed up the chain: a child at
  // (10, 5) in a parent at (100, 50) starts at (110, 55).
  Point origin = ScreenOrigin(*record);
  return Rect{origin.x, origin.y, origin.x + record->rect.Width(),
              origin.y + record->rect.Height()};
}

Rect GetClientRect(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return Rect{};
  return Rect{0, 0, record->rect.Width(), record->rect.Height()};
}

Point ClientToScreen(WindowHandle window, Point p) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return p;
  Point origin = ScreenOrigin(*record);
  return Point{p.x + origin.x, p.y + origin.y};
}

WindowHandle GetParent(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  return record != nullptr ? record->parent : 0;
}

int GetSystemMetric(Metric metric) {
  switch (metric) {
    case Metric::ScreenWidth:
      return TheBackend().ScreenWidth();
    case Metric::ScreenHeight:
      return TheBackend().ScreenHeight();
  }
  return 0;
}

std::vector<Rect> GetMonitorRects() { return TheBackend().Monitors(); }

Point GetWindowDesktopOrigin(WindowHandle window) {
  return TheBackend().DesktopOrigin(window, GetWindowRect(window).TopLeft());
}

void PlaceWindowAtDesktopOrigin(WindowHandle window, ZPlace z, Point desktop) {
  // Must come before the placement. Converting to screen coordinates can lose the exact desktop
  // pixel at a zoom, so the backend is told beforehand which pixel the coming move stands for.
  TheBackend().ExpectDesktopOrigin(window, desktop);
  const Point screen = DesktopToScreen(desktop);
  PlaceWindow(window, z, screen.x, screen.y, 0, 0, place::kNoSize);
}

Point DesktopToScreen(Point desktop) { return TheBackend().FromDesktopPixels(desktop); }

int SetWindowRegion(WindowHandle window, const Region& region, bool redraw) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  record->region = region;
  // The shape affects composition, so the picture is composed again even without redraw; redraw
  // only adds a Paint for the window itself.
  AfterAppearanceChange(*record, record->rect);
  if (redraw) AskForPaint(*record);
  return 1;
}

int ClearWindowRegion(WindowHandle window, bool redraw) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  record->region.reset();
  AfterAppearanceChange(*record, record->rect);
  if (redraw) AskForPaint(*record);
  return 1;
}

int SetWindowIcon(WindowHandle window, const Surface& icon) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || record->IsChild() || icon.Width() == 0 || icon.Height() == 0) return 0;
  TheBackend().SetTopLevelIcon(window, icon);
  return 1;
}

int SetWindowText(WindowHandle window, std::string_view titleSjis) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  // An unchanged title counts as success without troubling the backend. A child's title is stored
  // but never sent to the desktop.
  if (record->title == titleSjis) return 1;
  record->title = std::string(titleSjis);
  if (!record->IsChild()) NotifyTopLevelChanged(*record);
  return 1;
}

}  // namespace platform
