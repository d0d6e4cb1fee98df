/*
 * Turns the pixels that windows already hold into one picture per top-level window and hands it to
 * the backend. ComposeChangedWindows picks the windows that are marked and seen; Compose takes a
 * window's pending changed region, copies the window's own pixels, then descends through the
 * children with an ever smaller clip before it presents. The picture lives in the backend's
 * surface when one is offered, else in the record itself, and ComposedPicture follows that choice.
 */
#include "platform/window/Composer.h"

#include <utility>

#include "platform/window/Backend.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

bool lazyComposition = false;

// A window's region is kept in window coordinates, so a copy of it is shifted to `origin` and the
// record's own stays as it was.
Region AreaOf(const WindowRecord& record, Point origin) {
  Region area = Region::FromRect(
      Rect{origin.x, origin.y, origin.x + record.rect.Width(), origin.y + record.rect.Height()});
  if (record.region) {
    Region shape = *record.region;
    shape.Offset(origin.x, origin.y);
    area.Intersect(shape);
  }
  return area;
}

// Children bottom to top, each within its parent's clip, so a parent never
// paints over its children and a child never spills out of its parent.
void ComposeChildren(Surface& picture, const WindowRecord& parent, Point origin,
                     const Region& parentClip) {
  const Rect reach = parentClip.Bounds();
  for (WindowHandle handle : parent.children) {
    const WindowRecord* child = FindWindow(handle);
    if (child == nullptr || !child->visible) continue;
    // Child rectangles are relative to the parent: a parent at (10, 20) with a child at left 5,
    // top 8 puts the child at (15, 28).
    Point childOrigin{origin.x + child->rect.left, origin.y + child->rect.top};
    // Most children lie outside what changed: skip them before any region work.
    const Rect placed{childOrigin.x, childOrigin.y, childOrigin.x + child->rect.Width(),
                      childOrigin.y + child->rect.Height()};
    if (IntersectRect(placed, reach).IsEmpty()) continue;
    Region clip = AreaOf(*child, childOrigin);
    clip.Intersect(parentClip);
    if (clip.IsEmpty()) continue;
    picture.Copy(child->surface, child->surface.Bounds(), childOrigin, clip);
    ComposeChildren(picture, *child, childOrigin, clip);
  }
}

// The backend's surface when it offers one; a new one is composed whole.
Surface& TargetOf(WindowRecord& top, Rect bounds) {
  bool fresh = false;
  Surface* offered =
      TheBackend().CompositionTarget(top.handle, bounds.Width(), bounds.Height(), fresh);
  if (offered != nullptr) {
    // A surface other than last time's does not hold the earlier picture, so it is composed whole
    // even when the backend does not call it fresh.
    if (fresh || offered != top.composedInto) top.changed = Region::FromRect(bounds);
    top.composedInto = offered;
    top.composed = Surface();
    return *offered;
  }
  top.composedInto = nullptr;
  if (top.composed.Width() != bounds.Width() || top.composed.Height() != bounds.Height()) {
    top.composed.Resize(bounds.Width(), bounds.Height());
    top.changed = Region::FromRect(bounds);
  }
  return top.composed;
}

void Compose(WindowRecord& top) {
  Rect bounds{0, 0, top.rect.Width(), top.rect.Height()};
  // This comes before the changed region is taken, because TargetOf may widen that region to the
  // whole window.
  Surface& picture = TargetOf(top, bounds);
  // Only the changed pixels are composed and presented.
  Region changedArea = std::move(top.changed);
  top.changed = Region();
  changedArea.Intersect(Region::FromRect(bounds));
  // Cleared before the early return, so changes lying wholly outside the bounds do not bring the
  // window back every turn.
  top.needsCompose = false;
  if (changedArea.IsEmpty()) return;
  picture.Copy(top.surface, bounds, Point{0, 0}, changedArea);
  Region clip = AreaOf(top, Point{0, 0});
  clip.Intersect(changedArea);
  ComposeChildren(picture, top, Point{0, 0}, clip);
  TheBackend().Present(top.handle, picture, changedArea, top.region ? &*top.region : nullptr);
}

}  // namespace

void ComposeChangedWindows() {
  for (WindowHandle handle : System().topLevels) {
    WindowRecord* top = FindWindow(handle);
    // A window that is not seen keeps its mark and its changed region, and is composed once it is
    // seen again.
    if (top != nullptr && top->needsCompose && IsSeen(*top)) Compose(*top);
  }
}

void ComposeBeforeWaiting() {
  if (!lazyComposition) ComposeChangedWindows();
}

void SetLazyComposition(bool lazy) { lazyComposition = lazy; }
bool IsCompositionLazy() { return lazyComposition; }

std::vector<WindowHandle> TopLevelWindows() { return System().topLevels; }

const Surface* ComposedPicture(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || record->IsChild()) return nullptr;
  return record->composedInto != nullptr ? record->composedInto : &record->composed;
}

const Region* WindowRegion(WindowHandle window) {
  WindowRecord* record = FindWindow(window);
  if (record == nullptr || !record->region) return nullptr;
  return &*record->region;
}

}  // namespace platform
