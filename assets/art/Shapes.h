#pragma once
// Filled shapes on a Picture. Coordinates may be fractional: a pixel is painted
// when its centre lies inside the shape. Every shape is clipped to the picture.
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "Picture.h"

namespace art {

// The nearest whole pixel.
inline int Round(double v) { return static_cast<int>(std::lround(v)); }

// Right and bottom exclusive.
void FillRect(Picture& p, int left, int top, int right, int bottom, Rgb c);
void FillEllipse(Picture& p, double cx, double cy, double rx, double ry, Rgb c);
// The same ellipse with a one-pixel ring of line colour around it.
void FillEllipseLined(Picture& p, double cx, double cy, double rx, double ry, Rgb fill, Rgb line);
// A round-ended stroke of the given radius from (x0, y0) to (x1, y1).
void Stroke(Picture& p, double x0, double y0, double x1, double y1, double radius, Rgb c);
void StrokeLined(Picture& p, double x0, double y0, double x1, double y1, double radius, Rgb fill,
                 Rgb line);
// A shape with horizontal top and bottom edges, each given by its centre and half width.
void FillTrapezoid(Picture& p, double top, double bottom, double cxTop, double halfTop,
                   double cxBottom, double halfBottom, Rgb c);
void FillTrapezoidLined(Picture& p, double top, double bottom, double cxTop, double halfTop,
                        double cxBottom, double halfBottom, Rgb fill, Rgb line);
void FillTriangle(Picture& p, double x0, double y0, double x1, double y1, double x2, double y2,
                  Rgb c);
// Right and bottom exclusive; corners cut to the radius.
void FillRoundRect(Picture& p, int left, int top, int right, int bottom, int radius, Rgb c);
// Clears every row whose centre lies above top or below bottom: cuts a band or a
// dome out of a larger shape.
void KeepRows(Picture& p, double top, double bottom);
// A one-pixel line (Bresenham).
void DrawLine(Picture& p, int x0, int y0, int x1, int y1, Rgb c);

// A small hand-drawn pixel grid: one string a row; each character is looked up in
// the key ('.' and ' ' are left empty).
struct GridInk {
  char key;
  Rgb colour;
};
void StampGrid(Picture& p, int left, int top, std::initializer_list<std::string_view> rows,
               std::initializer_list<GridInk> inks, bool mirror = false);

}  // namespace art
