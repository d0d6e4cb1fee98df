#pragma once
// A true-colour drawing surface with a transparent background. The art is drawn
// here and turned into a palette picture once it is finished.
#include <cstdint>
#include <vector>

#include "Rgb.h"
#include "platform/graphics/IndexedImage.h"

namespace art {

class Picture {
 public:
  Picture(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }

  void Set(int x, int y, Rgb c);  // clipped
  void Clear(int x, int y);
  bool IsSet(int x, int y) const;  // false outside
  Rgb At(int x, int y) const;

  // Paints every empty pixel that touches a painted one (four neighbours).
  void AddOutline(Rgb c);
  // Copies the painted pixels of src with its top-left at (x, y).
  void Paste(const Picture& src, int x, int y);
  // Moves every painted pixel by (dx, dy); what leaves the surface is lost.
  void Shift(int dx, int dy);
  // A copy enlarged by a whole factor, each pixel a square.
  Picture Scaled(int factor) const;
  // Replaces every painted pixel by its greyed-out colour.
  void Grey(int amount);

  // Palette entries in order of first appearance, top row first, so the same
  // drawing always gives the same bytes. Index 0 stays the transparent entry.
  platform::IndexedImage ToIndexed(Rgb transparentColour = {}) const;

 private:
  static constexpr std::uint32_t kPainted = 0x01000000;
  std::uint32_t& Cell(int x, int y) { return cells_[static_cast<std::size_t>(y) * width_ + x]; }
  std::uint32_t Cell(int x, int y) const {
    return cells_[static_cast<std::size_t>(y) * width_ + x];
  }

  int width_;
  int height_;
  std::vector<std::uint32_t> cells_;
};

}  // namespace art
