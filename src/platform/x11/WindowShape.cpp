/*
 * Converts a region from game pixels to X rectangles and sets them as both shapes of a window, so
 * that what is seen and what takes the pointer stay the same.
 */
#include "platform/x11/WindowShape.h"

#include <xcb/shape.h>

#include <vector>

namespace platform {
namespace {

// Scaling keeps the rectangles banded and apart.
std::vector<xcb_rectangle_t> ScreenRectangles(const Region& region, DisplayScale scale) {
  std::vector<xcb_rectangle_t> out;
  for (const Rect& game : region.Rects()) {
    Rect r = scale.ToScreen(game);
    out.push_back(xcb_rectangle_t{
        static_cast<std::int16_t>(r.left), static_cast<std::int16_t>(r.top),
        static_cast<std::uint16_t>(r.Width()), static_cast<std::uint16_t>(r.Height())});
  }
  return out;
}

}  // namespace

void SetWindowShape(X11Connection& x, xcb_window_t window, const Region* shape,
                    DisplayScale scale) {
  if (!x.HasShape()) return;
  for (xcb_shape_kind_t kind : {XCB_SHAPE_SK_BOUNDING, XCB_SHAPE_SK_INPUT}) {
    // Setting the mask to none removes the shape. That differs from an empty region, which sends
    // zero rectangles and leaves nothing visible or clickable.
    if (shape == nullptr) {
      xcb_shape_mask(x.Raw(), XCB_SHAPE_SO_SET, kind, window, 0, 0, XCB_NONE);
      continue;
    }
    std::vector<xcb_rectangle_t> rects = ScreenRectangles(*shape, scale);
    // The ordering is a promise to the server that the rectangles come sorted in bands, so they
    // must keep the order in which the region lists them.
    xcb_shape_rectangles(x.Raw(), XCB_SHAPE_SO_SET, kind, XCB_CLIP_ORDERING_YX_BANDED, window, 0, 0,
                         static_cast<std::uint32_t>(rects.size()), rects.data());
  }
}

}  // namespace platform
