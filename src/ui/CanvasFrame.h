#pragma once
// What a canvas frame drew, told apart without its pixels: each sprite's
// bitmaps (with their pixel versions), place and size, each text, its place
// and colour. Bitmap handles are never reused, so two equal frames drew the
// same pixels, and a canvas can leave an unchanged frame where it is.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Sprite.h"
#include "platform/graphics/Geometry.h"

class CanvasFrame {
 public:
  void Clear();
  void AddSprite(const Sprite& sprite);
  void AddText(int x, int y, const char* text, platform::Colour colour);
  friend bool operator==(const CanvasFrame& a, const CanvasFrame& b);

 private:
  struct DrawnSprite {
    platform::BitmapHandle colour = 0;
    platform::BitmapHandle mask = 0;
    std::uint64_t colourVersion = 0;
    std::uint64_t maskVersion = 0;
    platform::Rect place;
    friend bool operator==(const DrawnSprite&, const DrawnSprite&) = default;
  };
  struct DrawnText {
    int x = 0;
    int y = 0;
    platform::Colour colour = 0;
    std::string text;
    friend bool operator==(const DrawnText&, const DrawnText&) = default;
  };
  // Kept when cleared, so a canvas presenting every tick stops allocating.
  std::vector<DrawnSprite> sprites_;
  std::vector<DrawnText> texts_;
  std::size_t textCount_ = 0;
};
