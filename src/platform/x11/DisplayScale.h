#pragma once
// How many screen pixels a game pixel covers on the desktop, per side. The
// core and the game work in game pixels; the desktop backend multiplies on
// the way out (window places, sizes, shapes, pictures) and divides on the way
// in (mouse positions, the screen's size), so the core never knows the scale.
#include "platform/graphics/Geometry.h"

namespace platform {

class DisplayScale {
 public:
  static constexpr int kLargest = 4;

  // Held to 1..kLargest.
  explicit DisplayScale(int factor = 1);

  int Factor() const { return factor_; }
  int ToScreen(int game) const { return game * factor_; }
  Point ToScreen(Point game) const { return Point{ToScreen(game.x), ToScreen(game.y)}; }
  Rect ToScreen(Rect game) const;
  // Rounds towards minus infinity, so that the screen pixels of one game
  // pixel all map back to it, also left of or above the origin.
  int ToGame(int screen) const;
  Point ToGame(Point screen) const;
  // The game pixels that cover any part of a screen rectangle.
  Rect GamePixelsOver(Rect screen) const;
  // The game pixels that lie wholly inside it.
  Rect GamePixelsWithin(Rect screen) const;

 private:
  int factor_;
};

}  // namespace platform
