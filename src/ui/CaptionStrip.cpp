#include "ui/SharedRecords.h"
#include "ui/CaptionStrip.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/graphics/Bitmaps.h"
#include "platform/window/DrawingContext.h"
#include "platform/text/Fonts.h"
#include "platform/window/MessageLoop.h"
#include "platform/window/Painting.h"
#include "platform/window/Timers.h"
#include "platform/window/Window.h"
#include "ui/UiRecords.h"

using platform::Colour;
using platform::DrawingContext;
using platform::MessageKind;
using platform::Rect;

namespace {

constexpr int kFontHeight = 12;
constexpr int kTextTop = 2;
constexpr int kJitterRange = 5;  // the wobbling text's top is 0 to 4
constexpr int kMarqueeStep = 3;
constexpr int kGradientStep = 8;
constexpr int kInactiveChannel = 0x55;
constexpr Colour kInactiveText = 0xFFFFFF;
constexpr Colour kInactiveShadow = 0x555555;

int TextLength(const char* text) { return static_cast<int>(std::strlen(text)); }

int Lighten(int channel, int rowsAboveBottom) {
  return std::min(channel + kGradientStep * rowsAboveBottom, 255);
}

// Adds (dx, dy) to a packed position, each half in 16-bit arithmetic.
std::intptr_t TranslatePosition(std::intptr_t lParam, int dx, int dy) {
  return platform::PackPoint(platform::LowWord(lParam) + dx, platform::HighWord(lParam) + dy);
}

}  // namespace

CaptionStrip::~CaptionStrip() {
  Release();
  if (ui != nullptr) ui->captionWindows.Remove(window);
}

CaptionStrip::TextPlacement CaptionStrip::PlaceText(int length, int centringWidth) {
  const int textWidth = length * (kCellWidth / 2);
  TextPlacement placement{};
  placement.x = centringWidth / 2 - textWidth / 2;
  placement.gap = centringWidth > textWidth + kMinimumGap ? centringWidth - textWidth : kMinimumGap;
  return placement;
}

int CaptionStrip::Setup(Rect rectangle, const char* text, int hintCommand, TextMotion motion,
                        const Rect* textArea) {
  x = rectangle.left;
  y = rectangle.top;
  width = rectangle.Width();
  height = rectangle.Height();
  mainText = CopyText(text);
  mainLength = text != nullptr ? TextLength(text) : 0;
  clipRight = textArea != nullptr ? textArea->right + 1 : 0;
  const TextPlacement placement =
      PlaceText(mainLength, textArea != nullptr ? textArea->Width() : width);
  mainX = placement.x;
  mainGap = placement.gap;
  mainJitter = Wobbles(motion) ? 1 : 0;
  mainMarquee = Scrolls(motion) ? 1 : 0;
  hintCommandId = hintCommand;
  return 1;
}

int CaptionStrip::SetColours(Colour base, Colour text, Colour shadow) {
  baseColour = base;
  textColour = text;
  shadowColour = shadow;
  return 1;
}

int CaptionStrip::Create(platform::WindowHandle parentWindow, const char* className,
                         int redrawTimerId, int periodMs) {
  parent = parentWindow;
  // Dialogs register their class each time they open; the first class serves.
  platform::RegisterWindowClass(className, platform::classStyle::kDoubleClicks, CaptionStripProc);
  window =
      platform::CreateWindow(className, "", platform::style::kChild | platform::style::kVisible, x,
                             y, width, height, parent, this);
  if ((mainJitter != 0 || mainMarquee != 0) && redrawTimerId != kNoTimer && periodMs != kNoTimer) {
    timerId = redrawTimerId;
    // Hidden, the strip wakes nobody: its steps are taken when the loop wakes.
    platform::SetTimer(window, static_cast<std::uintptr_t>(timerId), periodMs,
                       platform::TimerWake::WhileSeen);
  }
  platform::ShowWindow(window, platform::ShowCommand::Show);
  platform::UpdateWindow(window);
  return 1;
}

void CaptionStrip::MakeSurfaces() {
  active = 1;
  // The window's own buffer is the drawing surface; only the gradient it
  // copies from is a bitmap of the strip's.
  gradientBitmap_ = platform::CreateBitmap(width, height);
  if (gradientBitmap_ == 0) return;
  gradientSize_ = platform::Point{width, height};
  font = platform::CreateFont(kFontHeight, platform::kFontWeightNormal);
  if (font == 0) return;
  ready = 1;
}

int CaptionStrip::SetText(const char* text) {
  if (text == nullptr) return 0;
  mainText = CopyText(text);
  mainLength = TextLength(text);
  return 1;
}

int CaptionStrip::ShowHint(const char* text, TextMotion motion) {
  if (text == nullptr) return 0;
  hintText = CopyText(text);
  hintLength = TextLength(text);
  const TextPlacement placement = PlaceText(hintLength, clipRight != 0 ? clipRight - 1 : width);
  hintX = placement.x;
  hintGap = placement.gap;
  hintJitter = Wobbles(motion) ? 1 : 0;
  hintMarquee = Scrolls(motion) ? 1 : 0;
  return 1;
}

int CaptionStrip::ClearHint() {
  if (hintText == nullptr) return 0;
  hintText.reset();
  hintLength = 0;
  hintX = 0;
  hintGap = 0;
  hintJitter = 0;
  hintMarquee = 0;
  return 1;
}

int CaptionStrip::SetActive(std::uintptr_t flag) {
  if (ready == 0) return 1;
  active = (flag & 0xFFFF) != 0 ? 1 : 0;
  Redraw();
  return 1;
}

int CaptionStrip::Redraw() {
  // Without its surfaces the strip shows nothing.
  if (ready == 0) return 0;
  Step();
  // A strip nobody can see only moves on; it is drawn when it is seen again.
  if (!platform::IsWindowSeen(window)) return 1;
  return Render();
}

int CaptionStrip::Render() {
  if (ready == 0) return 0;
  const bool gradientChanged = UpdateGradient();
  // Straight into the window's buffer, which keeps the picture between
  // redraws. Without a window nothing is drawn.
  DrawingContext target = platform::GetWindowContext(window);
  // While nothing else has drawn there, only the last text's cells need the
  // gradient again; everything else still shows it.
  const platform::Surface* buffer = platform::WindowBuffer(window);
  const bool bufferKept = buffer != nullptr && buffer->Version() == bufferVersion_;
  if (gradientChanged || !bufferKept) {
    target.Copy(Rect{0, 0, width, height}, gradientBitmap_, platform::Point{0, 0});
  } else {
    // Under the last text the gradient differs: no need to compare first.
    target.PlainCopy(textCells_, gradientBitmap_, platform::Point{textCells_.left, textCells_.top});
  }
  textCells_ = Rect{};
  // The text is cut off at the text area's right edge; the rest of the strip
  // shows plain gradient.
  if (clipRight != 0 && target.IsValid()) {
    platform::Region textArea = platform::Region::FromRect(Rect{0, 0, clipRight, height});
    target.SetClip(textArea.Intersect(target.Clip()));
  }
  DrawText(target);
  if (!target.IsValid()) return 0;
  bufferVersion_ = buffer->Version();
  return 1;
}

// Black, with a gradient over its first (height & 0xFF) rows: the bottom one
// has the base colour, each row above it is 8 lighter per channel, capped at 255.
bool CaptionStrip::UpdateGradient() {
  const platform::Point size{width, height};
  if (gradientBitmap_ == 0 || size != gradientSize_) {
    platform::DeleteBitmap(gradientBitmap_);
    gradientBitmap_ = platform::CreateBitmap(width, height);
    gradientSize_ = size;
    gradientActive_ = -1;
  }
  if (gradientActive_ == active && gradientBase_ == baseColour) return false;
  gradientActive_ = active;
  gradientBase_ = baseColour;
  DrawingContext draw = DrawingContext::ForBitmap(gradientBitmap_);
  draw.FillBlack(Rect{0, 0, width, height});
  const int red = active != 0 ? platform::RedOf(baseColour) : kInactiveChannel;
  const int green = active != 0 ? platform::GreenOf(baseColour) : kInactiveChannel;
  const int blue = active != 0 ? platform::BlueOf(baseColour) : kInactiveChannel;
  const int rows = height & 0xFF;
  for (int row = 0; row < rows; ++row) {
    const int above = rows - 1 - row;
    draw.FillRect(
        Rect{0, row, width, row + 1},
        platform::MakeColour(Lighten(red, above), Lighten(green, above), Lighten(blue, above)));
  }
  return true;
}

void CaptionStrip::Step() {
  const bool showingHint = hintText != nullptr;
  const char* text = showingHint ? hintText.get() : mainText.get();
  if (text == nullptr) {
    shown_.text.clear();
    return;
  }
  std::int32_t& textX = showingHint ? hintX : mainX;
  const int length = showingHint ? hintLength : mainLength;
  const int gap = showingHint ? hintGap : mainGap;
  const bool jitter = (showingHint ? hintJitter : mainJitter) != 0;
  const bool marquee = (showingHint ? hintMarquee : mainMarquee) != 0;

  // Only a scrolling text sets the restart point: a dialog's caption that
  // paints first (the greeting of a new game) must not move the clock line's.
  if (marquee && ui->marqueeStartTaken == 0) {
    ui->marqueeStart = textX;
    ui->marqueeStartTaken = 1;
  }
  const int loopWidth = length * (kCellWidth / 2) + gap;
  if (marquee) {
    const int moved = textX - kMarqueeStep;
    textX = moved <= ui->marqueeStart - loopWidth ? ui->marqueeStart : moved;
  }
  // Each cell's top is drawn now, drawn or not, so the shared random
  // sequence moves on as it would with the strip in view.
  const int cells = length / 2;
  shown_.cellTops.resize(static_cast<std::size_t>(cells));
  for (int k = 0; k < cells; ++k) {
    shown_.cellTops[static_cast<std::size_t>(k)] =
        jitter ? 4 - game->random.Next() % kJitterRange : kTextTop;
  }
  if (shown_.text.compare(0, std::string::npos, text, static_cast<std::size_t>(2 * cells)) != 0) {
    shown_.text.assign(text, static_cast<std::size_t>(2 * cells));
    glyphsStale_ = true;
  }
  shown_.x = textX;
  shown_.loopWidth = loopWidth;
  shown_.marquee = marquee;
  stepped_ = true;
}

void CaptionStrip::LookUpGlyphs() {
  glyphs_.clear();
  glyphsStale_ = false;
  const int cells = static_cast<int>(shown_.text.size() / 2);
  for (int k = 0; k < cells; ++k) {
    const std::string_view cell(shown_.text.data() + 2 * k, 2);
    platform::ForEachGlyph(font, cell, [&](const platform::MonoGlyph& glyph, int cellX) {
      glyphs_.push_back(CellGlyph{glyph, k, cellX});
    });
  }
}

void CaptionStrip::DrawText(DrawingContext& draw) {
  if (shown_.text.empty()) return;
  if (glyphsStale_) LookUpGlyphs();
  draw.SetTextColour(active != 0 ? textColour : kInactiveText);
  placed_.clear();
  for (const CellGlyph& glyph : glyphs_) {
    const int cellX = shown_.x + kCellWidth * glyph.cell;
    const int cellTop = shown_.cellTops[static_cast<std::size_t>(glyph.cell)];
    PlaceCell(glyph, cellX, cellTop);
    // The second copy follows at the loop's width, so the scroll looks seamless.
    if (shown_.marquee) PlaceCell(glyph, cellX + shown_.loopWidth, cellTop);
  }
  draw.GlyphsOverShadow(placed_, active != 0 ? shadowColour : kInactiveShadow);
}

// The shadow lies one pixel to the right of the text. Ink stays inside its
// cell, so a cell wholly beside the strip, as most of a long marquee's are,
// draws nothing and is skipped.
void CaptionStrip::PlaceCell(const CellGlyph& glyph, int cellX, int cellY) {
  if (cellX >= width || cellX + kCellWidth + 1 <= 0) return;
  placed_.push_back(platform::GlyphAt{&glyph.glyph, platform::Point{cellX + glyph.dx, cellY}});
  textCells_ = platform::UnionRect(textCells_,
                                   Rect{cellX, cellY, cellX + kCellWidth + 1, cellY + kFontHeight});
}

int CaptionStrip::Release() {
  if (timerId != kNoTimer) {
    platform::KillTimer(window, static_cast<std::uintptr_t>(timerId));
    timerId = kNoTimer;
  }
  platform::DeleteFont(font);
  font = 0;
  platform::DeleteBitmap(gradientBitmap_);
  gradientBitmap_ = 0;
  gradientActive_ = -1;
  mainText.reset();
  hintText.reset();
  shown_ = ShownText{};
  stepped_ = false;
  glyphs_.clear();
  glyphsStale_ = true;
  ready = 0;
  return 1;
}

std::intptr_t CaptionStrip::HandleMessage(platform::WindowHandle receiver, MessageKind kind,
                                          std::uintptr_t wParam, std::intptr_t lParam) {
  switch (kind) {
    case MessageKind::Create:
      MakeSurfaces();
      break;
    case MessageKind::Paint:
      // A repaint (the window shown again) shows the text where it stands;
      // only the first one, before any redraw, moves it.
      if (stepped_) {
        Render();
      } else {
        Redraw();
      }
      break;
    case MessageKind::Timer:
      Redraw();
      break;
    case MessageKind::Command:
      ForwardToParent(kind, wParam, lParam);
      break;
    case MessageKind::MouseMove:
      // A plain move carries no flags and becomes a hover on the strip's own hint.
      ForwardToParent(kind, wParam != 0 ? wParam : static_cast<std::uintptr_t>(hintCommandId),
                      TranslatePosition(lParam, x, y));
      break;
    case MessageKind::LeftButtonDown:
      ForwardToParent(kind, 0, TranslatePosition(lParam, x, y));
      break;
    case MessageKind::LeftButtonUp:
      ForwardToParent(kind, 0, 0);
      break;
    default:
      break;
  }
  return platform::DefaultWindowProc(receiver, kind, wParam, lParam);
}

std::intptr_t CaptionStrip::ForwardToParent(MessageKind kind, std::uintptr_t wParam,
                                            std::intptr_t lParam) const {
  return platform::SendMessage(parent, kind, wParam, lParam);
}

std::intptr_t CaptionStripProc(platform::WindowHandle window, MessageKind kind,
                               std::uintptr_t wParam, std::intptr_t lParam) {
  // Windows that outlive their Game get default processing.
  if (ui == nullptr) return platform::DefaultWindowProc(window, kind, wParam, lParam);
  return DispatchToRegistered(ui->captionWindows, window, kind, wParam, lParam);
}
