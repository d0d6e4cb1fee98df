#pragma once
// A set of pixels made of rectangles: window shapes, clip areas and hit tests.
// A value type; the rectangle algebra is pixman's.
#include <cstddef>
#include <vector>

#include "platform/graphics/Geometry.h"

namespace platform {

class Region {
 public:
  Region();  // empty
  ~Region();
  Region(const Region& other);
  Region(Region&& other) noexcept;
  Region& operator=(const Region& other);
  Region& operator=(Region&& other) noexcept;

  static Region FromRect(Rect r);

  // The classic rounded-rectangle region. As with the classic call, the
  // rectangle names the outline, and the region stops one pixel short of its
  // right and bottom edge: RoundRect({0, 0, 201, 201}, 32, 32) covers the
  // 200 x 200 pixels from (0, 0) to (199, 199). Each corner is cut by a
  // quarter ellipse of ellipseWidth x ellipseHeight; a pixel stays when its
  // centre lies inside the ellipse, so the shape is symmetric left to right,
  // top to bottom and (for a circular corner) across the diagonal.
  // For the main window (200 x 200, ellipse 32 x 32) the pixels cut from the
  // top-left corner are, for rows 0 to 11: 12, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 1
  // from the left edge; row 12 and below are whole. The other three corners
  // are its mirror images (row 199 loses x 0..11 and x 188..199, and so on).
  // An ellipse smaller than 2 pixels in either direction gives a plain
  // rectangle; one larger than the shape is reduced to the shape's size.
  static Region RoundRect(Rect r, int ellipseWidth, int ellipseHeight);

  // Each combines this region with other in place and returns *this.
  Region& Union(const Region& other);
  Region& Intersect(const Region& other);
  Region& Subtract(const Region& other);
  Region& Offset(int dx, int dy);

  bool Contains(Point p) const;
  Rect Bounds() const;  // {0, 0, 0, 0} when empty
  bool IsEmpty() const;
  // The region as y-x banded, non-overlapping rectangles, top to bottom.
  std::vector<Rect> Rects() const;

  friend bool operator==(const Region& a, const Region& b);

  // The pixman_region32_t behind this region, for the platform's own .cpp files.
  void* Native() { return storage_; }
  const void* Native() const { return storage_; }

 private:
  // Holds a pixman_region32_t; its size is checked in Region.cpp.
  alignas(void*) unsigned char storage_[32];
};

}  // namespace platform
