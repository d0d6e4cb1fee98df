#include "platform/window/DrawingContext.h"

#include <algorithm>
#include <utility>

#include "platform/graphics/Bitmaps.h"
#include "platform/window/Composer.h"
#include "platform/text/Fonts.h"
#include "platform/window/WindowSystem.h"

namespace platform {
namespace {

Rect SourceRect(Rect dst, Point srcPos) {
  return Rect{srcPos.x, srcPos.y, srcPos.x + dst.Width(), srcPos.y + dst.Height()};
}

bool Encloses(Rect outer, Rect inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}

// Overlapping or sharing an edge.
bool Meet(Rect a, Rect b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

// The pixels of a one-pixel line from `from` to `to`, `to` excluded, lie in this box.
Rect LineBox(Point from, Point to) {
  return Rect{std::min(from.x, to.x), std::min(from.y, to.y), std::max(from.x, to.x) + 1,
              std::max(from.y, to.y) + 1};
}

}  // namespace

DrawingContext::DrawingContext(Surface& surface, Region clip)
    : surface_(&surface), clip_(std::move(clip)) {}

DrawingContext::DrawingContext(WindowHandle window, Surface& surface, Region clip)
    : window_(window), surface_(&surface), clip_(std::move(clip)) {
  reach_ = IntersectRect(clip_.Bounds(), surface_->Bounds());
}

void DrawingContext::SetClip(const Region& clip) {
  clip_ = clip;
  if (surface_) reach_ = IntersectRect(clip_.Bounds(), surface_->Bounds());
}

DrawingContext::~DrawingContext() { MarkTouched(); }

DrawingContext::DrawingContext(DrawingContext&& other) noexcept
    : window_(std::exchange(other.window_, 0)),
      touched_(std::move(other.touched_)),
      reach_(other.reach_),
      surface_(other.surface_),
      clip_(std::move(other.clip_)),
      font_(other.font_),
      textColour_(other.textColour_),
      penColour_(other.penColour_) {}

DrawingContext& DrawingContext::operator=(DrawingContext&& other) noexcept {
  if (this != &other) {
    MarkTouched();
    window_ = std::exchange(other.window_, 0);
    touched_ = std::move(other.touched_);
    reach_ = other.reach_;
    surface_ = other.surface_;
    clip_ = std::move(other.clip_);
    font_ = other.font_;
    textColour_ = other.textColour_;
    penColour_ = other.penColour_;
  }
  return *this;
}

// Drawing calls come in the thousands a second (every glyph of the strips), so
// they only collect rectangles: one inside a rectangle already kept is dropped,
// and one that overlaps or touches the last one kept joins it (a text's cells).
void DrawingContext::Touched(Rect r) {
  if (window_ == 0) return;
  if (!touched_.empty() && Encloses(touched_.back(), r)) return;
  r = IntersectRect(r, reach_);
  if (r.IsEmpty()) return;
  for (const Rect& kept : touched_) {
    if (Encloses(kept, r)) return;
  }
  if (!touched_.empty() && Meet(touched_.back(), r)) {
    r = UnionRect(touched_.back(), r);
    touched_.pop_back();
  }
  std::erase_if(touched_, [&](const Rect& kept) { return Encloses(r, kept); });
  touched_.push_back(r);
}

void DrawingContext::MarkTouched() {
  if (window_ == 0 || touched_.empty()) return;
  if (WindowRecord* record = FindWindow(window_)) {
    for (const Rect& r : touched_) MarkChanged(*record, r);
  }
  touched_.clear();
}

DrawingContext DrawingContext::ForBitmap(BitmapHandle bitmap) {
  Surface* surface = BitmapSurface(bitmap);
  if (surface == nullptr) return DrawingContext();
  return DrawingContext(*surface, Region::FromRect(surface->Bounds()));
}

FontHandle DrawingContext::SelectFont(FontHandle font) { return std::exchange(font_, font); }

Colour DrawingContext::SetTextColour(Colour c) { return std::exchange(textColour_, c); }

Colour DrawingContext::SetPenColour(Colour c) { return std::exchange(penColour_, c); }

void DrawingContext::FillBlack(Rect r) { FillRect(r, 0); }

void DrawingContext::FillRect(Rect r, Colour c) {
  if (!surface_) return;
  surface_->FillSolid(r, c, clip_);
  Touched(r);
}

// On a window only what the copy changes is marked: a strip redrawn with the
// same gradient, or a frame that repeats, then composes and sends less. When
// composition waits until pixels are read, the finer mark saves nothing and
// the comparison would be all cost.
void DrawingContext::Copy(Rect dst, const Surface& src, Point srcPos) {
  if (surface_ && !dst.IsEmpty()) {
    const Rect from = SourceRect(dst, srcPos);
    const Point to{dst.left, dst.top};
    const Rect changed =
        window_ != 0 && !IsCompositionLazy() ? surface_->CopyWouldChange(src, from, to) : dst;
    surface_->Copy(src, from, to, clip_);
    Touched(changed);
  }
}

void DrawingContext::Copy(Rect dst, BitmapHandle src, Point srcPos) {
  if (const Surface* source = BitmapSurface(src)) Copy(dst, *source, srcPos);
}

void DrawingContext::PlainCopy(Rect dst, BitmapHandle src, Point srcPos) {
  const Surface* source = BitmapSurface(src);
  if (source == nullptr || !surface_ || dst.IsEmpty()) return;
  surface_->Copy(*source, SourceRect(dst, srcPos), Point{dst.left, dst.top}, clip_);
  Touched(dst);
}

void DrawingContext::MaskedCopy(Rect dst, const Surface& src, const Surface& mask, Point srcPos) {
  if (surface_ && !dst.IsEmpty()) {
    surface_->MaskedCopy(src, mask, SourceRect(dst, srcPos), Point{dst.left, dst.top}, clip_);
    Touched(dst);
  }
}

void DrawingContext::MaskedCopy(Rect dst, BitmapHandle src, BitmapHandle mask, Point srcPos) {
  const Surface* source = BitmapSurface(src);
  if (source == nullptr) return;
  Rect maskBounds;
  if (const MaskRuns* runs = BitmapMaskRuns(mask, &maskBounds)) {
    if (surface_ && !dst.IsEmpty()) {
      surface_->MaskedCopy(*source, *runs, maskBounds, SourceRect(dst, srcPos),
                           Point{dst.left, dst.top}, clip_);
      Touched(dst);
    }
    return;
  }
  if (const Surface* maskSurface = BitmapSurface(mask))
    MaskedCopy(dst, *source, *maskSurface, srcPos);
}

void DrawingContext::Line(Point from, Point to) {
  if (!surface_ || from == to) return;
  surface_->Line(from, to, penColour_, clip_);
  Touched(LineBox(from, to));
}

void DrawingContext::TextOut(int x, int y, std::string_view sjis) {
  if (!surface_ || font_ == 0) return;
  Touched(DrawGlyphs(GlyphsOf(font_, sjis), Point{x, y}, textColour_));
}

void DrawingContext::TextOutOverShadow(int x, int y, std::string_view sjis, Colour shadow,
                                       int shadowDx) {
  if (!surface_ || font_ == 0) return;
  const std::span<const PlacedGlyph> glyphs = GlyphsOf(font_, sjis);
  if (shadowDx != 1) {
    const Rect shadowBox = DrawGlyphs(glyphs, Point{x + shadowDx, y}, shadow);
    Touched(UnionRect(shadowBox, DrawGlyphs(glyphs, Point{x, y}, textColour_)));
    return;
  }
  // Glyphs lie inside their cells, so one glyph's shadow never reaches the
  // ink of the next: each glyph can take its shadow and its ink in turn.
  Rect box;
  for (const PlacedGlyph& placed : glyphs) {
    box = UnionRect(box, DrawOverShadow(*placed.glyph, Point{x + placed.cellX, y}, shadow));
  }
  Touched(box);
}

void DrawingContext::GlyphsOverShadow(std::span<const GlyphAt> glyphs, Colour shadow) {
  if (!surface_) return;
  Rect box;
  for (const GlyphAt& at : glyphs) box = UnionRect(box, DrawOverShadow(*at.glyph, at.cell, shadow));
  Touched(box);
}

Rect DrawingContext::DrawOverShadow(const MonoGlyph& glyph, Point cell, Colour shadow) {
  surface_->DrawGlyphOverShadow(glyph, cell, textColour_, shadow, clip_);
  return Rect{cell.x + glyph.offsetX, cell.y + glyph.offsetY,
              cell.x + glyph.offsetX + glyph.width + 1, cell.y + glyph.offsetY + glyph.height};
}

// One rectangle for the whole text: a strip draws a glyph or two at a time.
Rect DrawingContext::DrawGlyphs(std::span<const PlacedGlyph> glyphs, Point origin, Colour colour) {
  Rect box;
  for (const PlacedGlyph& placed : glyphs) {
    const Point cell{origin.x + placed.cellX, origin.y};
    const MonoGlyph& glyph = *placed.glyph;
    surface_->DrawGlyph(glyph, cell, colour, clip_);
    box = UnionRect(
        box, Rect{cell.x + glyph.offsetX, cell.y + glyph.offsetY,
                  cell.x + glyph.offsetX + glyph.width, cell.y + glyph.offsetY + glyph.height});
  }
  return box;
}

}  // namespace platform
