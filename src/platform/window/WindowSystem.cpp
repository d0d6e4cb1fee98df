/*
 * Holds the window system's single shared state and answers what other window code asks of it:
 * which record a handle means, where a window lies and whether it shows. Lookups by handle go
 * through FindWindow, which hides dead records, while walks up the parent chain read the table
 * directly. Changes are only noted here, as areas on the top-level record and as paint flags, for
 * later composition and painting. A backend must be set before anything calls TheBackend, which
 * otherwise aborts.
 */
#include "platform/window/WindowSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/window/Backend.h"

namespace platform {
namespace {

Backend* installedBackend = nullptr;

}  // namespace

void SetBackend(Backend* backend) { installedBackend = backend; }

Backend& TheBackend() {
  if (installedBackend == nullptr) {
    std::fputs("platform: no backend installed\n", stderr);
    std::abort();
  }
  return *installedBackend;
}

WindowSystem& System() {
  static WindowSystem system;
  return system;
}

WindowRecord* FindWindow(WindowHandle window) {
  const auto& byHandle = System().byHandle;
  // A handle is its own index into the table, so the bound check rejects handles that were never
  // given out.
  if (window >= byHandle.size()) return nullptr;
  WindowRecord* record = byHandle[window];
  return record != nullptr && !record->dead ? record : nullptr;
}

std::intptr_t CallWindowProc(WindowHandle window, MessageKind kind, std::uintptr_t wParam,
                             std::intptr_t lParam) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  return record->windowClass.proc(window, kind, wParam, lParam);
}

WindowRecord* TopLevelOf(WindowRecord* record) {
  while (record != nullptr && record->IsChild()) {
    record = System().byHandle[record->parent];
  }
  return record;
}

Point ScreenOrigin(const WindowRecord& record) {
  Point origin{record.rect.left, record.rect.top};
  if (record.IsChild()) {
    Point parent = ScreenOrigin(*System().byHandle[record.parent]);
    origin.x += parent.x;
    origin.y += parent.y;
  }
  return origin;
}

void MarkChanged(WindowRecord& record, Rect area) {
  WindowRecord* top = TopLevelOf(&record);
  Point origin = ScreenOrigin(record);
  Point topOrigin = ScreenOrigin(*top);
  // The area is shifted by the window's offset within its top-level window: for a child at (10,
  // 5), the area (0, 0, 20, 20) is noted as (10, 5, 30, 25).
  int dx = origin.x - topOrigin.x;
  int dy = origin.y - topOrigin.y;
  Rect moved{area.left + dx, area.top + dy, area.right + dx, area.bottom + dy};
  top->changed.Union(Region::FromRect(moved));
  top->needsCompose = true;
}

void MarkAllChanged(WindowRecord& record) {
  MarkChanged(record, Rect{0, 0, record.rect.Width(), record.rect.Height()});
}

TopLevelState TopLevelStateOf(const WindowRecord& record) {
  TopLevelState state;
  state.rect = record.rect;
  state.visible = record.visible;
  state.minimised = record.minimised;
  state.topMost = record.topMost;
  state.title = record.title;
  state.owner = record.owner;
  return state;
}

void NotifyTopLevelChanged(const WindowRecord& record) {
  TheBackend().TopLevelChanged(record.handle, TopLevelStateOf(record));
}

bool IsShowing(const WindowRecord& record) {
  const WindowRecord* current = &record;
  for (;;) {
    if (!current->visible) return false;
    // Only the top-level window's minimised flag counts, and the walk ends there.
    if (!current->IsChild()) return !current->minimised;
    current = System().byHandle[current->parent];
  }
}

bool IsSeen(const WindowRecord& record) {
  const WindowRecord* current = &record;
  for (;;) {
    if (!current->visible) return false;
    if (!current->IsChild()) return !current->minimised && !current->hiddenByDesktop;
    current = System().byHandle[current->parent];
  }
}

void AskForPaint(WindowRecord& record) {
  record.needsPaint = true;
  // The loop skips its walk over the windows while this is false, so setting needsPaint alone
  // could leave the paint unsent.
  System().paintAsked = true;
}

void MarkNeedsPaintTree(WindowRecord& record) {
  AskForPaint(record);
  for (WindowHandle child : record.children) MarkNeedsPaintTree(*System().byHandle[child]);
}

}  // namespace platform
