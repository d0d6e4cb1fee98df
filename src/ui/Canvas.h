#pragma once
// An off-screen surface bound to one rectangle of one window. A frame queues
// sprites and short texts; Present draws them on a black back buffer (sprites
// in queue order, then every text above them) and copies the buffer to the
// window in one blit. Every Present empties the queues, whatever its result.
// A frame equal to the one the window still shows from the last Present is
// not drawn again: most ticks change nothing in the gauges or the pet area.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/Sprite.h"
#include "platform/graphics/Geometry.h"
#include "ui/CanvasFrame.h"
#include "ui/TextCopy.h"

struct CanvasText {
  platform::Colour textColour = 0;
  std::int32_t x = 0;  // top-left of the text cell, canvas coordinates
  std::int32_t y = 0;
  TextCopy text;  // null: the slot is free
};

class Canvas {
 public:
  static constexpr int kSpriteSlots = 256;
  static constexpr int kTextSlots = 16;
  static constexpr int kNoFont = -1;

  Canvas() = default;
  ~Canvas() { Release(); }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Binds the canvas to (destX, destY) of the window and makes its back
  // buffer and, unless fontHeight is kNoFont, its font. What was made before
  // a failure is kept for Release.
  int Create(platform::WindowHandle window, int destX, int destY, int width, int height,
             int fontHeight, int fontWeight);
  // Queues a copy of the sprite at its own place; masked 0 drops the copy's
  // mask so the sprite is drawn opaque. Refused: no colour, a masked request
  // without a mask, a full queue.
  int QueueSprite(const Sprite& sprite, int masked);
  // As QueueSprite, the copy placed at (x, y); the caller's sprite is untouched.
  int QueueSpriteAt(const Sprite& sprite, int x, int y, int masked);
  // Queues a copy of the text. Refused without a font or with a full queue.
  int QueueText(int x, int y, const char* text, platform::Colour textColour);
  int Present();
  // For a canvas whose frame follows from a few inputs (a gauge's pips): true
  // when the window still shows the frame last presented from these inputs,
  // so nothing need be queued; PresentFrom presents and remembers them.
  bool ShowsFrameFrom(std::uint64_t inputs);
  int PresentFrom(std::uint64_t inputs);
  // While the window cannot be seen, Present draws nothing and holds the
  // frame instead, until a frame presented in view replaces it. This draws
  // the held frame again (over a repaint of the window that came back); 1
  // when nothing is held.
  int PresentHeld();
  void ClearQueues();
  // Frees the surfaces, the font and the text copies; queued sprites are
  // dropped (their bitmaps are their owners').
  void Release();

  platform::WindowHandle window = 0;
  platform::BitmapHandle backBitmap = 0;
  platform::FontHandle font = 0;
  std::array<Sprite, kSpriteSlots> spriteQueue{};  // free when colour is 0
  std::array<CanvasText, kTextSlots> textQueue{};
  std::int32_t destX = 0;
  std::int32_t destY = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;

 private:
  int DrawQueued();
  void HoldQueues();
  int DrawSprites();
  void DrawTexts();
  int CopyToWindow();
  void DescribeQueues(CanvasFrame& frame) const;
  bool WindowShowsFrame();
  void RememberFrame(int result);

  struct HeldText {
    platform::Colour textColour = 0;
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::string text;
  };
  bool holding_ = false;
  std::optional<std::uint64_t> shownInputs_;
  std::vector<Sprite> heldSprites_;
  std::vector<HeldText> heldTexts_;
  CanvasFrame shownFrame_;
  CanvasFrame nextFrame_;
  bool shownFrameValid_ = false;
  std::uint64_t shownBackVersion_ = 0;
  std::uint64_t shownWindowVersion_ = 0;
};
