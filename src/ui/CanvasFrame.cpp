#include "ui/CanvasFrame.h"

#include <algorithm>

#include "platform/graphics/Bitmaps.h"

namespace {

// 0 for a stale handle, which draws nothing every time.
std::uint64_t VersionOf(platform::BitmapHandle bitmap) { return platform::BitmapVersion(bitmap); }

}  // namespace

void CanvasFrame::Clear() {
  sprites_.clear();
  textCount_ = 0;
}

void CanvasFrame::AddSprite(const Sprite& sprite) {
  sprites_.push_back(DrawnSprite{
      sprite.colour, sprite.mask, VersionOf(sprite.colour), VersionOf(sprite.mask),
      platform::Rect{sprite.x, sprite.y, sprite.x + sprite.width, sprite.y + sprite.height}});
}

// The strings stay allocated across frames; only the count says how many hold.
void CanvasFrame::AddText(int x, int y, const char* text, platform::Colour colour) {
  if (textCount_ == texts_.size()) texts_.emplace_back();
  DrawnText& slot = texts_[textCount_++];
  slot.x = x;
  slot.y = y;
  slot.colour = colour;
  slot.text.assign(text);
}

bool operator==(const CanvasFrame& a, const CanvasFrame& b) {
  return a.sprites_ == b.sprites_ && a.textCount_ == b.textCount_ &&
         std::equal(a.texts_.begin(), a.texts_.begin() + static_cast<std::ptrdiff_t>(a.textCount_),
                    b.texts_.begin());
}
