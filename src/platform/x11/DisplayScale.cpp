/*
 * Converts between game and screen pixels by one whole factor; the rectangle forms rest on a
 * division that rounds down.
 */
#include "platform/x11/DisplayScale.h"

#include <algorithm>

namespace platform {

DisplayScale::DisplayScale(int factor) : factor_(std::clamp(factor, 1, kLargest)) {}

Rect DisplayScale::ToScreen(Rect game) const {
  return Rect{ToScreen(game.left), ToScreen(game.top), ToScreen(game.right), ToScreen(game.bottom)};
}

int DisplayScale::ToGame(int screen) const {
  int quotient = screen / factor_;
  // C++ division truncates towards zero, so a negative remainder takes one off: at factor 2, -1
  // gives -1, not 0.
  return screen % factor_ < 0 ? quotient - 1 : quotient;
}

Point DisplayScale::ToGame(Point screen) const { return Point{ToGame(screen.x), ToGame(screen.y)}; }

Rect DisplayScale::GamePixelsOver(Rect screen) const {
  // right and bottom are exclusive, so the last covered pixel is converted: at factor 2, 1..5
  // gives 0..3.
  return Rect{ToGame(screen.left), ToGame(screen.top), ToGame(screen.right - 1) + 1,
              ToGame(screen.bottom - 1) + 1};
}

Rect DisplayScale::GamePixelsWithin(Rect screen) const {
  // Negating twice rounds left and top up: at factor 2, 1..5 gives 1..2.
  return Rect{-ToGame(-screen.left), -ToGame(-screen.top), ToGame(screen.right),
              ToGame(screen.bottom)};
}

}  // namespace platform
