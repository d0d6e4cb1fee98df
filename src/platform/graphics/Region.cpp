/*
 * Wraps a pixman region, kept in place in storage_, as a C++ value. Each constructor leaves
 * storage_ initialised, and the destructor, copies and moves keep one owner for the rectangles
 * pixman allocates. The set operations, queries and comparison pass straight to pixman, while
 * RoundRect builds its shape from one-row boxes whose ends CornerInset computes.
 */
#include "platform/graphics/Region.h"

#include <pixman.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Stops the build where pixman would otherwise write past the end of storage_.
static_assert(sizeof(pixman_region32_t) <= 32, "Region storage too small for pixman_region32_t");

pixman_region32_t* Raw(Region& r) { return static_cast<pixman_region32_t*>(r.Native()); }
const pixman_region32_t* Raw(const Region& r) {
  return static_cast<const pixman_region32_t*>(r.Native());
}
// pixman takes non-const pointers even for regions it only reads, so const operands pass through
// here.
pixman_region32_t* Mutable(const Region& r) { return const_cast<pixman_region32_t*>(Raw(r)); }

// Columns a row of a corner loses: the first x in 0 .. ew/2 whose pixel centre
// lies inside the ellipse of ew x eh whose bounding box starts at (0, 0).
// Worked in doubled coordinates so the test is exact in integers.
int CornerInset(int row, int ew, int eh) {
  const std::int64_t ew2 = std::int64_t{ew} * ew;
  const std::int64_t eh2 = std::int64_t{eh} * eh;
  const std::int64_t dy = eh - 2 * row - 1;
  int x = 0;
  for (; x < ew / 2; ++x) {
    const std::int64_t dx = ew - 2 * x - 1;
    // Doubled, pixel x has its centre at 2x + 1 and the ellipse at ew. For a 32 x 32 ellipse and
    // row 0, dy is 31: at x = 11, 9 * 9 + 31 * 31 = 1042 exceeds 32 * 32 = 1024, but at x = 12, 7
    // * 7 + 31 * 31 = 1010 does not, so the inset is 12.
    if (dx * dx * eh2 + dy * dy * ew2 <= ew2 * eh2) break;
  }
  // This is ew / 2 when no centre in the half row lies inside.
  return x;
}

}  // namespace

Region::Region() { pixman_region32_init(Raw(*this)); }

Region::~Region() { pixman_region32_fini(Raw(*this)); }

Region::Region(const Region& other) {
  pixman_region32_init(Raw(*this));
  pixman_region32_copy(Raw(*this), Mutable(other));
}

// A pixman region holds no pointer into itself, so its bytes can move.
Region::Region(Region&& other) noexcept {
  std::memcpy(storage_, other.storage_, sizeof storage_);
  // The bytes now belong to this region; other becomes empty so that its destructor does not free
  // the same rectangles.
  pixman_region32_init(Raw(other));
}

Region& Region::operator=(const Region& other) {
  if (this != &other) pixman_region32_copy(Raw(*this), Mutable(other));
  return *this;
}

Region& Region::operator=(Region&& other) noexcept {
  if (this != &other) {
    // Frees this region's own rectangles before their pointer is overwritten.
    pixman_region32_fini(Raw(*this));
    std::memcpy(storage_, other.storage_, sizeof storage_);
    pixman_region32_init(Raw(other));
  }
  return *this;
}

Region Region::FromRect(Rect r) {
  Region region;
  if (!r.IsEmpty()) {
    pixman_region32_init_rect(Raw(region), r.left, r.top, static_cast<unsigned>(r.Width()),
                              static_cast<unsigned>(r.Height()));
  }
  return region;
}

Region Region::RoundRect(Rect r, int ellipseWidth, int ellipseHeight) {
  const Rect shape{r.left, r.top, r.right - 1, r.bottom - 1};
  if (shape.IsEmpty()) return Region();
  const int ew = std::min(ellipseWidth, shape.Width());
  const int eh = std::min(ellipseHeight, shape.Height());
  if (ew < 2 || eh < 2) return FromRect(shape);

  std::vector<pixman_box32_t> boxes;
  const int cornerRows = eh / 2;
  for (int row = 0; row < cornerRows; ++row) {
    const int inset = CornerInset(row, ew, eh);
    const int left = shape.left + inset;
    const int right = shape.right - inset;
    boxes.push_back({left, shape.top + row, right, shape.top + row + 1});
    boxes.push_back({left, shape.bottom - row - 1, right, shape.bottom - row});
  }
  // The full-width middle: with a height of 200 and eh of 32, rows 16 to 183. An even ellipse as
  // tall as the shape leaves none.
  if (shape.Height() > 2 * cornerRows) {
    boxes.push_back({shape.left, shape.top + cornerRows, shape.right, shape.bottom - cornerRows});
  }
  Region region;
  pixman_region32_fini(Raw(region));
  // The boxes alternate between top and bottom rows; pixman sorts and merges them into bands.
  pixman_region32_init_rects(Raw(region), boxes.data(), static_cast<int>(boxes.size()));
  return region;
}

Region& Region::Union(const Region& other) {
  pixman_region32_union(Raw(*this), Raw(*this), Mutable(other));
  return *this;
}

Region& Region::Intersect(const Region& other) {
  pixman_region32_intersect(Raw(*this), Raw(*this), Mutable(other));
  return *this;
}

Region& Region::Subtract(const Region& other) {
  pixman_region32_subtract(Raw(*this), Raw(*this), Mutable(other));
  return *this;
}

Region& Region::Offset(int dx, int dy) {
  pixman_region32_translate(Raw(*this), dx, dy);
  return *this;
}

bool Region::Contains(Point p) const {
  return pixman_region32_contains_point(Mutable(*this), p.x, p.y, nullptr) != 0;
}

Rect Region::Bounds() const {
  // An emptied pixman region can keep a position in its extents, so every empty region is reported
  // as the same zero rectangle.
  if (IsEmpty()) return Rect{};
  const pixman_box32_t* box = pixman_region32_extents(Mutable(*this));
  return Rect{box->x1, box->y1, box->x2, box->y2};
}

bool Region::IsEmpty() const { return pixman_region32_not_empty(Mutable(*this)) == 0; }

std::vector<Rect> Region::Rects() const {
  int count = 0;
  // The array belongs to the region and changes with it, hence the copy.
  const pixman_box32_t* boxes = pixman_region32_rectangles(Mutable(*this), &count);
  std::vector<Rect> rects;
  rects.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    rects.push_back(Rect{boxes[i].x1, boxes[i].y1, boxes[i].x2, boxes[i].y2});
  }
  return rects;
}

bool operator==(const Region& a, const Region& b) {
  return pixman_region32_equal(Mutable(a), Mutable(b)) != 0;
}

}  // namespace platform
