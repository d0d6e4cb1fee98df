/*
 * Turns geometric shapes into single pixels, mostly by walking a bounding box and testing each
 * pixel's centre, which lies at +0.5 in both directions. Painting ends in Picture::Set, which
 * drops what falls outside, so the loops may run past the edges. The lined variants paint a shape
 * grown by one pixel in the line colour and then the plain shape on top, so the fill must come
 * second. Strokes are chains of overlapping ellipses.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace art {

// Paints nothing when right is not beyond left or bottom not beyond top.
void FillRect(Picture& p, int left, int top, int right, int bottom, Rgb c) {
  for (int y = std::max(top, 0); y < std::min(bottom, p.Height()); ++y) {
    for (int x = std::max(left, 0); x < std::min(right, p.Width()); ++x) p.Set(x, y, c);
  }
}

void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Rgb c) {
  // Keeps the divisions below away from a zero radius.
  if (rx <= 0 || ry <= 0) return;
  int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
  int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      // With cx 5 and rx 2, on the middle rows, column 3 gives -0.75 and is inside, while column 7
      // gives 1.25 and is outside.
      if (dx * dx + dy * dy <= 1.0) p.Set(x, y, c);
    }
  }
}

void FillEllipseLined(Picture& p, double cx, double cy, double rx, double ry, Rgb fill, Rgb line) {
  FillEllipse(p, cx, cy, rx + 1, ry + 1, line);
  FillEllipse(p, cx, cy, rx, ry, fill);
}

void Stroke(Picture& p, double x0, double y0, double x1, double y1, double radius, Rgb c) {
  double length = std::hypot(x1 - x0, y1 - y0);
  // About two discs for each pixel of length leave no gaps: a length of 3.6 gives 7 steps and 8
  // discs. The minimum of 1 lets a stroke of no length still draw a dot and avoids dividing by
  // zero.
  int steps = std::max(1, static_cast<int>(length * 2));
  for (int i = 0; i <= steps; ++i) {
    double t = static_cast<double>(i) / steps;
    FillEllipse(p, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, radius, radius, c);
  }
}

void StrokeLined(Picture& p, double x0, double y0, double x1, double y1, double radius, Rgb fill,
                 Rgb line) {
  Stroke(p, x0, y0, x1, y1, radius + 1, line);
  Stroke(p, x0, y0, x1, y1, radius, fill);
}

void FillTrapezoid(Picture& p, double top, double bottom, double cxTop, double halfTop,
                   double cxBottom, double halfBottom, Rgb c) {
  for (int y = static_cast<int>(std::floor(top)); y < static_cast<int>(std::ceil(bottom)); ++y) {
    double centreY = y + 0.5;
    if (centreY < top || centreY > bottom) continue;
    // Centre and half width both slide from their top to their bottom values. From top 10 to
    // bottom 20 with half widths 2 and 6, row 14 has t 0.45 and half width 3.8.
    double t = bottom > top ? (centreY - top) / (bottom - top) : 0;
    double cx = cxTop + (cxBottom - cxTop) * t;
    double half = halfTop + (halfBottom - halfTop) * t;
    for (int x = static_cast<int>(std::floor(cx - half)); x <= static_cast<int>(cx + half); ++x) {
      if (std::abs(x + 0.5 - cx) <= half) p.Set(x, y, c);
    }
  }
}

void FillTrapezoidLined(Picture& p, double top, double bottom, double cxTop, double halfTop,
                        double cxBottom, double halfBottom, Rgb fill, Rgb line) {
  FillTrapezoid(p, top - 1, bottom + 1, cxTop, halfTop + 1, cxBottom, halfBottom + 1, line);
  FillTrapezoid(p, top, bottom, cxTop, halfTop, cxBottom, halfBottom, fill);
}

void FillTriangle(Picture& p, double x0, double y0, double x1, double y1, double x2, double y2,
                  Rgb c) {
  int left = static_cast<int>(std::floor(std::min({x0, x1, x2})));
  int right = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
  int top = static_cast<int>(std::floor(std::min({y0, y1, y2})));
  int bottom = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
  // The sign tells on which side of the line from a to b the point lies; zero means on it.
  auto side = [](double ax, double ay, double bx, double by, double px, double py) {
    return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
  };
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) {
      double px = x + 0.5, py = y + 0.5;
      double a = side(x0, y0, x1, y1, px, py), b = side(x1, y1, x2, y2, px, py),
             d = side(x2, y2, x0, y0, px, py);
      // Accepting either sign lets the corners be given clockwise or anticlockwise, and zero
      // counts as inside, so edges are painted too.
      bool allPositive = a >= 0 && b >= 0 && d >= 0, allNegative = a <= 0 && b <= 0 && d <= 0;
      if (allPositive || allNegative) p.Set(x, y, c);
    }
  }
}

void FillRoundRect(Picture& p, int left, int top, int right, int bottom, int radius, Rgb c) {
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      int dx = std::max({left + radius - x - 1, x - (right - radius), 0});
      int dy = std::max({top + radius - y - 1, y - (bottom - radius), 0});
      if (dx == 0 || dy == 0) {
        p.Set(x, y, c);
        continue;
      }
      double ex = dx - 0.5, ey = dy - 0.5;
      if (ex * ex + ey * ey <= (radius - 0.5) * (radius - 0.5) + 0.5) p.Set(x, y, c);
    }
  }
}

void DrawLine(Picture& p, int x0, int y0, int x1, int y1, Rgb c) {
  int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
  // dy is held negative, so one error value weighs both directions. From (0, 0) to (4, 2) it
  // starts at 2 and the pixels are (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
  int error = dx + dy;
  while (true) {
    p.Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use the value from before either step, so one pass can move diagonally.
    int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x0 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

void StampGrid(Picture& p, int left, int top, std::initializer_list<std::string_view> rows,
               std::initializer_list<GridInk> inks, bool mirror) {
  int y = top;
  for (std::string_view row : rows) {
    int width = static_cast<int>(row.size());
    for (int i = 0; i < width; ++i) {
      char key = row[i];
      if (key == '.' || key == ' ') continue;
      for (const GridInk& ink : inks) {
        if (ink.key != key) continue;
        // Mirroring uses the row's own width: in a row of 3 the first character lands at left + 2.
        // Rows of unequal length would therefore not share one mirror axis.
        p.Set(mirror ? left + width - 1 - i : left + i, y, ink.colour);
        break;
      }
    }
    ++y;
  }
}

// Clears across the full width, whatever shape painted there, so cut a shape before adding others
// to the same picture. Top 3 and bottom 6 keep rows 3, 4 and 5.
void KeepRows(Picture& p, double top, double bottom) {
  for (int y = 0; y < p.Height(); ++y) {
    if (y + 0.5 >= top && y + 0.5 <= bottom) continue;
    for (int x = 0; x < p.Width(); ++x) p.Clear(x, y);
  }
}

}  // namespace art
