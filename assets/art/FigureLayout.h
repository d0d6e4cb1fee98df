#pragma once
// Where the parts of the standing figure sit in the picture, in pixels.

namespace art {

struct FigureLayout {
  double cx, headX, headY, r;
  double shoulderY, waistY, feetY;
  double shoulderHalf;
};

}  // namespace art
