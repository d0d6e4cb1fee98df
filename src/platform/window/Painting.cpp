/*
 * Hands out drawing contexts over a window's own surface and manages its pending-paint flag.
 * InvalidateWindow asks for a paint through AskForPaint, the message loop turns the flag into a
 * Paint message, and BeginPaint or ValidateWindow clears it, while GetWindowContext leaves it
 * alone.
 */
#include "platform/window/Painting.h"

#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

DrawingContext NoContext() { return DrawingContext::ForBitmap(0); }

DrawingContext ContextOver(WindowRecord& record, Rect area) {
  // The rect holds the window's position but the surface starts at 0, 0. A rect from (100, 50) to
  // (420, 290) gives bounds of 320 by 240, so an area (300, 200, 400, 300) is cut to (300, 200,
  // 320, 240).
  Rect bounds{0, 0, record.rect.Width(), record.rect.Height()};
  area = IntersectRect(area, bounds);
  Region clip = Region::FromRect(area);
  if (record.region) clip.Intersect(*record.region);
  return DrawingContext(record.handle, record.surface, clip);
}

}  // namespace

int InvalidateWindow(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return 0;
  AskForPaint(*record);
  return 1;
}

DrawingContext BeginPaint(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return NoContext();
  record->needsPaint = false;
  return ContextOver(*record, Rect{0, 0, record->rect.Width(), record->rect.Height()});
}

void EndPaint(WindowHandle) {}

void ValidateWindow(WindowHandle window) {
  if (WindowRecord* record = FindWindow(window)) record->needsPaint = false;
}

DrawingContext GetWindowContext(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return NoContext();
  return ContextOver(*record, Rect{0, 0, record->rect.Width(), record->rect.Height()});
}

DrawingContext GetWindowContext(WindowHandle window, Rect area) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr) return NoContext();
  return ContextOver(*record, area);
}

const Surface* WindowBuffer(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  return record != nullptr ? &record->surface : nullptr;
}

}  // namespace platform
