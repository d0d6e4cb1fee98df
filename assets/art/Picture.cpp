/*
 * Stores one 32-bit word a pixel, where zero means empty and painted pixels carry a marker bit, so
 * painted black still differs from empty. Set, Clear and IsSet tolerate places outside the
 * surface, which lets pasting, shifting and outlining run over the edges without checks of their
 * own. ToIndexed turns the finished drawing into palette form.
 */
#include "Picture.h"

#include <cstdio>
#include <cstdlib>
#include <map>

namespace art {

Picture::Picture(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, 0) {}

void Picture::Set(int x, int y, Rgb c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  // Red sits in the lowest byte: the colour 255, 96, 150 is stored as 0x019660FF.
  Cell(x, y) = kPainted | c.r | (c.g << 8) | (c.b << 16);
}

void Picture::Clear(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Cell(x, y) = 0;
}

bool Picture::IsSet(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  return Cell(x, y) != 0;
}

// Does not check the range, and an empty pixel reads as black, so ask IsSet first.
Rgb Picture::At(int x, int y) const {
  std::uint32_t v = Cell(x, y);
  return {static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>((v >> 8) & 0xFF),
          static_cast<std::uint8_t>((v >> 16) & 0xFF)};
}

void Picture::AddOutline(Rgb c) {
  // Neighbours are looked up in a copy; otherwise fresh outline pixels would count as painted and
  // the line would spread right and down.
  Picture before = *this;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (before.IsSet(x, y)) continue;
      if (before.IsSet(x - 1, y) || before.IsSet(x + 1, y) || before.IsSet(x, y - 1) ||
          before.IsSet(x, y + 1)) {
        Set(x, y, c);
      }
    }
  }
}

void Picture::Paste(const Picture& src, int x, int y) {
  for (int sy = 0; sy < src.height_; ++sy) {
    for (int sx = 0; sx < src.width_; ++sx) {
      if (src.IsSet(sx, sy)) Set(x + sx, y + sy, src.At(sx, sy));
    }
  }
}

void Picture::Shift(int dx, int dy) {
  // A second surface is needed because moving in place could overwrite pixels not yet read.
  Picture moved(width_, height_);
  moved.Paste(*this, dx, dy);
  *this = moved;
}

Picture Picture::Scaled(int factor) const {
  Picture big(width_ * factor, height_ * factor);
  for (int y = 0; y < big.height_; ++y) {
    // Copies raw cells, so empty ones stay empty. With factor 3, columns 0 to 2 read column 0.
    for (int x = 0; x < big.width_; ++x) big.Cell(x, y) = Cell(x / factor, y / factor);
  }
  return big;
}

void Picture::Grey(int amount) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (IsSet(x, y)) Set(x, y, Greyed(At(x, y), amount));
    }
  }
}

platform::IndexedImage Picture::ToIndexed(Rgb transparentColour) const {
  platform::IndexedImage image;
  image.width = width_;
  image.height = height_;
  image.palette[0] =
      platform::MakeColour(transparentColour.r, transparentColour.g, transparentColour.b);
  image.pixels.assign(cells_.size(), 0);
  std::map<std::uint32_t, std::uint8_t> indexOf;
  int next = 1;
  for (std::size_t i = 0; i < cells_.size(); ++i) {
    std::uint32_t v = cells_[i];
    if (v == 0) continue;
    auto found = indexOf.find(v);
    if (found == indexOf.end()) {
      // An index is one byte and 0 is taken, so the 256th distinct colour stops the program.
      if (next > 255) {
        std::fprintf(stderr, "assetgen: a picture of %dx%d has more than 255 colours\n", width_,
                     height_);
        std::abort();
      }
      found = indexOf.emplace(v, static_cast<std::uint8_t>(next)).first;
      image.palette[next] = platform::MakeColour(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF);
      ++next;
    }
    image.pixels[i] = found->second;
  }
  return image;
}

}  // namespace art
