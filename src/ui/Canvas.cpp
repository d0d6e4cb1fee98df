/*
 * Collects sprites and texts in fixed queues and turns them into one blit to a window rectangle.
 * Present holds the frame while the window is not seen; otherwise DrawQueued describes it,
 * compares it with the last one shown and redraws only if needed. Surface versions stand in for
 * pixel contents: RememberFrame stores them, and WindowShowsFrame and ShowsFrameFrom check them to
 * learn whether something has drawn since. Create must come before drawing. The queues fill
 * without gaps, which every loop that stops at the first free slot relies on.
 */
#include "ui/Canvas.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Bitmaps.h"
#include "platform/window/DrawingContext.h"
#include "platform/text/Fonts.h"
#include "platform/window/Painting.h"
#include "platform/window/Window.h"

using platform::DrawingContext;
using platform::Rect;

namespace {

Rect SpriteRect(const Sprite& sprite) {
  return Rect{sprite.x, sprite.y, sprite.x + sprite.width, sprite.y + sprite.height};
}

}  // namespace

int Canvas::Create(platform::WindowHandle target, int left, int top, int surfaceWidth,
                   int surfaceHeight, int fontHeight, int fontWeight) {
  window = target;
  destX = left;
  destY = top;
  width = surfaceWidth;
  height = surfaceHeight;
  shownFrameValid_ = false;
  // Binding again replaces the surfaces of the last binding.
  platform::DeleteBitmap(backBitmap);
  platform::DeleteFont(font);
  // Both handles are cleared before the checks below, so an early return leaves no deleted handle
  // behind for Release.
  font = 0;
  backBitmap = 0;
  if (!platform::IsWindow(window)) return 0;
  backBitmap = platform::CreateBitmap(width, height);
  if (backBitmap == 0) return 0;
  if (fontHeight == kNoFont) return 1;
  font = platform::CreateFont(fontHeight, fontWeight);
  return font != 0 ? 1 : 0;
}

int Canvas::QueueSprite(const Sprite& sprite, int masked) {
  return QueueSpriteAt(sprite, sprite.x, sprite.y, masked);
}

int Canvas::QueueSpriteAt(const Sprite& sprite, int x, int y, int masked) {
  if (sprite.colour == 0) return 0;
  if (masked != 0 && sprite.mask == 0) return 0;
  for (Sprite& slot : spriteQueue) {
    if (slot.colour != 0) continue;
    // The copy still refers to the owner's bitmaps, so these must stay alive until the frame is
    // drawn, also while it is held.
    slot = sprite;
    slot.x = x;
    slot.y = y;
    if (masked == 0) slot.mask = 0;
    return 1;
  }
  return 0;
}

int Canvas::QueueText(int x, int y, const char* text, platform::Colour textColour) {
  if (font == 0 || text == nullptr) return 0;
  for (CanvasText& slot : textQueue) {
    if (slot.text != nullptr) continue;
    slot.text = CopyText(text);
    slot.x = x;
    slot.y = y;
    slot.textColour = textColour;
    return 1;
  }
  return 0;
}

int Canvas::Present() {
  // Only PresentFrom sets the inputs again, so after a plain Present ShowsFrameFrom answers false.
  shownInputs_.reset();
  // A missing back buffer or a dead window is not held but goes on to DrawQueued, which returns 0
  // when the buffer is gone.
  if (backBitmap != 0 && platform::IsWindow(window) && !platform::IsWindowSeen(window)) {
    HoldQueues();
    ClearQueues();
    return 1;
  }
  holding_ = false;
  return DrawQueued();
}

// Stricter than WindowShowsFrame: versions must match and pixels are not compared. A false answer
// only costs queueing the frame again.
bool Canvas::ShowsFrameFrom(std::uint64_t inputs) {
  if (!shownInputs_ || *shownInputs_ != inputs || holding_ || !shownFrameValid_) return false;
  const platform::Surface* back = platform::BitmapSurface(backBitmap);
  const platform::Surface* shown = platform::WindowBuffer(window);
  return back != nullptr && shown != nullptr && back->Version() == shownBackVersion_ &&
         shown->Version() == shownWindowVersion_;
}

int Canvas::PresentFrom(std::uint64_t inputs) {
  const int result = Present();
  // Present also returns 1 for a held frame, which is not on the window, hence the extra checks.
  if (result == 1 && !holding_ && shownFrameValid_) shownInputs_ = inputs;
  return result;
}

int Canvas::PresentHeld() {
  if (!holding_ || !platform::IsWindowSeen(window)) return 1;
  // Anything queued meanwhile is dropped in favour of the held frame. The held copies and holding_
  // stay as they are, so a further repaint can draw them again.
  ClearQueues();
  std::copy(heldSprites_.begin(), heldSprites_.end(), spriteQueue.begin());
  for (std::size_t i = 0; i < heldTexts_.size(); ++i) {
    const HeldText& held = heldTexts_[i];
    textQueue[i] = CanvasText{held.textColour, held.x, held.y, CopyText(held.text.c_str())};
  }
  return DrawQueued();
}

void Canvas::HoldQueues() {
  holding_ = true;
  heldSprites_.clear();
  heldTexts_.clear();
  for (const Sprite& sprite : spriteQueue) {
    if (sprite.colour == 0) break;
    heldSprites_.push_back(sprite);
  }
  for (const CanvasText& slot : textQueue) {
    if (slot.text == nullptr) break;
    heldTexts_.push_back(HeldText{slot.textColour, slot.x, slot.y, slot.text.get()});
  }
}

int Canvas::DrawQueued() {
  if (platform::BitmapSurface(backBitmap) == nullptr) {
    ClearQueues();
    return 0;
  }
  // Taking the pending paint means a paint handler that only presents
  // canvases needs no bracket of its own.
  platform::ValidateWindow(window);
  // Must run before the comparison, which reads nextFrame_, and before ClearQueues empties the
  // slots it describes.
  DescribeQueues(nextFrame_);
  int result = 1;
  // Most ticks repeat the frame: that costs one comparison, no context.
  if (!WindowShowsFrame()) {
    DrawingContext draw = DrawingContext::ForBitmap(backBitmap);
    draw.FillBlack(Rect{0, 0, width, height});
    result = DrawSprites();
    if (result == 1) {
      DrawTexts();
      result = CopyToWindow();
    }
    // Runs after a failure too: the back buffer may then be half drawn and must not count as the
    // shown frame.
    RememberFrame(result);
  }
  ClearQueues();
  return result;
}

void Canvas::DescribeQueues(CanvasFrame& frame) const {
  frame.Clear();
  for (const Sprite& sprite : spriteQueue) {
    if (sprite.colour == 0) break;
    frame.AddSprite(sprite);
  }
  // DrawTexts draws nothing without a font, so the texts must not make two frames differ.
  if (font == 0) return;
  for (const CanvasText& slot : textQueue) {
    if (slot.text == nullptr) break;
    frame.AddText(slot.x, slot.y, slot.text.get(), slot.textColour);
  }
}

// The queues repeat the last frame, the back buffer still holds it and the
// window still shows it where this canvas put it: nothing has drawn into the
// window since, or what was drawn left this canvas's pixels as they were.
bool Canvas::WindowShowsFrame() {
  if (!shownFrameValid_ || !(nextFrame_ == shownFrame_)) return false;
  const platform::Surface* back = platform::BitmapSurface(backBitmap);
  const platform::Surface* shown = platform::WindowBuffer(window);
  if (back == nullptr || shown == nullptr || back->Version() != shownBackVersion_) return false;
  if (shown->Version() == shownWindowVersion_) return true;
  if (!shown->Shows(*back, back->Bounds(), platform::Point{destX, destY})) return false;
  // The pixels proved equal, so the new version is adopted and the next unchanged tick passes the
  // cheap test above.
  shownWindowVersion_ = shown->Version();
  return true;
}

void Canvas::RememberFrame(int result) {
  shownFrameValid_ = result == 1;
  if (!shownFrameValid_) return;
  // Swapping keeps the storage of both frames for reuse; DescribeQueues clears the older one
  // before filling it.
  std::swap(shownFrame_, nextFrame_);
  // Versions are read after the copy, so the canvas's own drawing is not taken for someone else's.
  shownBackVersion_ = platform::BitmapSurface(backBitmap)->Version();
  shownWindowVersion_ = platform::WindowBuffer(window)->Version();
}

// 0 aborts the frame: a masked sprite larger than the canvas.
int Canvas::DrawSprites() {
  DrawingContext draw = DrawingContext::ForBitmap(backBitmap);
  for (const Sprite& sprite : spriteQueue) {
    if (sprite.colour == 0) break;
    if (sprite.mask != 0) {
      // Only the size counts, not the position: on a 100 x 20 canvas a masked 101 x 10 sprite ends
      // the frame, the texts and the copy are skipped, and the window keeps its old picture.
      // Opaque sprites are not checked.
      if (sprite.width > width || sprite.height > height) return 0;
      draw.MaskedCopy(SpriteRect(sprite), sprite.colour, sprite.mask, platform::Point{0, 0});
    } else {
      draw.Copy(SpriteRect(sprite), sprite.colour, platform::Point{0, 0});
    }
  }
  return 1;
}

void Canvas::DrawTexts() {
  if (font == 0) return;
  DrawingContext draw = DrawingContext::ForBitmap(backBitmap);
  draw.SelectFont(font);
  for (const CanvasText& slot : textQueue) {
    if (slot.text == nullptr) break;
    draw.SetTextColour(slot.textColour);
    draw.TextOut(slot.x, slot.y, slot.text.get());
  }
}

int Canvas::CopyToWindow() {
  DrawingContext target = platform::GetWindowContext(window);
  if (!target.IsValid()) return 0;
  target.Copy(Rect{destX, destY, destX + width, destY + height}, backBitmap, platform::Point{0, 0});
  return 1;
}

// Slots fill from the first free one, so the used ones come first.
void Canvas::ClearQueues() {
  for (Sprite& slot : spriteQueue) {
    if (slot.colour == 0) break;
    slot = Sprite{};
  }
  for (CanvasText& slot : textQueue) {
    if (slot.text == nullptr) break;
    slot = CanvasText{};
  }
}

// Handles are zeroed and queues emptied, so the destructor may run this again after an explicit
// call, and Create may bind the canvas anew.
void Canvas::Release() {
  shownFrameValid_ = false;
  shownInputs_.reset();
  holding_ = false;
  heldSprites_.clear();
  heldTexts_.clear();
  platform::DeleteBitmap(backBitmap);
  backBitmap = 0;
  platform::DeleteFont(font);
  font = 0;
  ClearQueues();
}
