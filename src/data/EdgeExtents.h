#pragma once
// Per-row and per-column extents of a picture's opaque pixels, from which skinned
// buttons build their regions.
#include <cstdint>
#include <vector>

#include "data/PixelRows.h"

struct EdgeExtent {
  std::int32_t first = 0;
  std::int32_t last = 0;
  friend bool operator==(const EdgeExtent&, const EdgeExtent&) = default;
};

// height + width entries: first one per storage row (x of the leftmost and
// rightmost opaque pixel), then one per column (storage row of the lowest and
// highest opaque pixel). Nothing opaque gives (0, 0), which consumers read as
// empty; so does a single opaque pixel at position 0.
using EdgeExtents = std::vector<EdgeExtent>;

// Empty when the pixel data is incomplete.
EdgeExtents BuildEdgeExtents(const PixelRows& pixels);
