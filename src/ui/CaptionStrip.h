#pragma once
// The strip that stands in for a title bar: a gradient with a wobbling,
// optionally scrolling text and its shadow, redrawn on a timer of its own. It
// forwards its mouse input and its buttons' commands to its parent, in the
// parent's client coordinates, so the parent can drag the window by it and
// show hints. A hint, while set, is drawn in place of the main text.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/window/DrawingContext.h"
#include "platform/graphics/Geometry.h"
#include "platform/window/Message.h"
#include "ui/TextCopy.h"
#include "ui/WindowRegistry.h"

// How a strip's text moves: its top wobbles, it scrolls, or both.
enum class TextMotion { Still, Wobbling, Scrolling, WobblingAndScrolling };
constexpr bool Wobbles(TextMotion motion) {
  return motion == TextMotion::Wobbling || motion == TextMotion::WobblingAndScrolling;
}
constexpr bool Scrolls(TextMotion motion) {
  return motion == TextMotion::Scrolling || motion == TextMotion::WobblingAndScrolling;
}

class CaptionStrip {
 public:
  static constexpr int kNoTimer = -1;
  static constexpr int kCellWidth = 12;  // two bytes a cell
  static constexpr int kMinimumGap = 36;

  CaptionStrip() = default;
  // Also forgets the window, as a dialog deletes its strip before the
  // strip's window is destroyed.
  ~CaptionStrip();
  CaptionStrip(const CaptionStrip&) = delete;
  CaptionStrip& operator=(const CaptionStrip&) = delete;

  // Geometry, main text and its placement, its flags and the id that plain
  // mouse moves carry. textArea (its left edge 0) may be null; the text is
  // then cut off right of it.
  int Setup(platform::Rect rectangle, const char* text, int hintCommandId, TextMotion motion,
            const platform::Rect* textArea);
  int SetColours(platform::Colour base, platform::Colour text, platform::Colour shadow);
  // Registers the class, creates the window (which makes the surfaces) and
  // starts the redraw timer when the main text wobbles or scrolls.
  int Create(platform::WindowHandle parent, const char* className, int timerId, int periodMs);
  // New main text, same place: a scrolling text keeps scrolling smoothly.
  int SetText(const char* text);
  int ShowHint(const char* text, TextMotion motion);
  int ClearHint();
  // Active when the low 16 bits of flag are not 0; then redraws. Only when ready.
  int SetActive(std::uintptr_t flag);
  // Moves the text one step (its scroll, each cell's wobble) and draws it
  // when the strip can be seen.
  int Redraw();
  // Draws the strip as the last step left it.
  int Render();
  // Stops the timer and frees surfaces, font and texts; the window stays.
  int Release();

  std::intptr_t HandleMessage(platform::WindowHandle window, platform::MessageKind kind,
                              std::uintptr_t wParam, std::intptr_t lParam);

  platform::WindowHandle window = 0;
  platform::WindowHandle parent = 0;
  std::int32_t x = 0;
  std::int32_t y = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t clipRight = 0;  // 0: no text area; else its right edge + 1
  std::int32_t mainX = 0;
  std::int32_t hintX = 0;
  std::int32_t mainLength = 0;
  std::int32_t hintLength = 0;
  std::int32_t mainGap = 0;
  std::int32_t hintGap = 0;
  std::int32_t timerId = kNoTimer;
  std::int32_t ready = 0;
  std::int32_t active = 0;
  std::int32_t mainJitter = 0;
  std::int32_t hintJitter = 0;
  std::int32_t mainMarquee = 0;
  std::int32_t hintMarquee = 0;
  std::int32_t hintCommandId = 0;
  TextCopy mainText;
  TextCopy hintText;
  platform::FontHandle font = 0;
  platform::Colour baseColour = 0x660000;
  platform::Colour textColour = 0xFFFFFF;
  platform::Colour shadowColour = 0x555555;

 private:
  struct TextPlacement {
    std::int32_t x;
    std::int32_t gap;
  };
  static TextPlacement PlaceText(int length, int centringWidth);

  void MakeSurfaces();
  // The gradient is drawn once into its own bitmap for each activation state
  // base colour and size; a redraw copies it instead of filling row by row.
  // True when it drew the gradient anew.
  bool UpdateGradient();
  // What the last step chose to show: the text's whole cells, where, and
  // each cell's top.
  struct ShownText {
    std::string text;
    std::vector<std::int8_t> cellTops;
    std::int32_t x = 0;
    std::int32_t loopWidth = 0;
    bool marquee = false;
  };
  // A glyph of the shown text, copied when the text changes, so a redraw
  // only places the cells.
  struct CellGlyph {
    platform::MonoGlyph glyph;
    int cell;  // which two-byte cell
    int dx;    // from the cell's left edge
  };
  void Step();
  void LookUpGlyphs();
  void DrawText(platform::DrawingContext& draw);
  void PlaceCell(const CellGlyph& glyph, int cellX, int cellY);
  platform::BitmapHandle gradientBitmap_ = 0;
  int gradientActive_ = -1;  // what gradientBitmap_ shows; -1 nothing yet
  platform::Colour gradientBase_ = 0;
  platform::Point gradientSize_{};
  // The cells the last redraw drew text in (glyphs stay inside their cells),
  // and the version its window's buffer had after it.
  ShownText shown_;
  bool stepped_ = false;
  std::vector<CellGlyph> glyphs_;
  bool glyphsStale_ = true;
  std::vector<platform::GlyphAt> placed_;  // this redraw's, kept for its capacity
  platform::Rect textCells_{};
  std::uint64_t bufferVersion_ = 0;

  std::intptr_t ForwardToParent(platform::MessageKind kind, std::uintptr_t wParam,
                                std::intptr_t lParam) const;
};

// The window procedure of every strip class.
std::intptr_t CaptionStripProc(platform::WindowHandle window, platform::MessageKind kind,
                               std::uintptr_t wParam, std::intptr_t lParam);
