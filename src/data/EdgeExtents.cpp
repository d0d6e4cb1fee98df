/*
 * Scans a picture once by rows and once by columns, noting the first and last opaque position of
 * each line in one vector.
 */
#include "data/EdgeExtents.h"

namespace {

void Record(EdgeExtent& e, bool& seen, int position) {
  // Callers pass rising positions, so opaque pixels at 3, 5 and 9 leave (3, 9).
  if (!seen) e.first = position;
  e.last = position;
  seen = true;
}

}  // namespace

EdgeExtents BuildEdgeExtents(const PixelRows& pixels) {
  EdgeExtents extents;
  if (!pixels.IsComplete()) return extents;
  extents.resize(static_cast<std::size_t>(pixels.height) + pixels.width);
  for (int r = 0; r < pixels.height; ++r) {
    bool seen = false;
    for (int x = 0; x < pixels.width; ++x) {
      if (!pixels.IsTransparent(x, r)) Record(extents[r], seen, x);
    }
  }
  for (int x = 0; x < pixels.width; ++x) {
    bool seen = false;
    for (int r = 0; r < pixels.height; ++r) {
      if (!pixels.IsTransparent(x, r)) Record(extents[pixels.height + x], seen, r);
    }
  }
  return extents;
}
