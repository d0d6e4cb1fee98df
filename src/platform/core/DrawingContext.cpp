/*
 * Passes drawing calls on to a surface, adding the clip and the currently selected font and
 * colours. The overloads that take bitmap handles look up the surfaces and forward to the ones
 * that take surfaces. The context holds only a pointer to its target, so the surface must outlive
 * it; with no target, drawing calls do nothing.
 */
#include "platform/core/DrawingContext.h"

#include <utility>

#include "platform/core/Bitmaps.h"
#include "platform/core/Fonts.h"

namespace platform {
namespace {

// The source takes its size from dst, so nothing is scaled: a 30 by 20 dst with srcPos (5, 0)
// reads (5, 0) to (35, 20).
Rect SourceRect(Rect dst, Point srcPos) {
  return Rect{srcPos.x, srcPos.y, srcPos.x + dst.Width(), srcPos.y + dst.Height()};
}

}  // namespace

DrawingContext::DrawingContext(Surface& surface, Region clip)
    : surface_(&surface), clip_(std::move(clip)) {}

DrawingContext DrawingContext::ForBitmap(BitmapHandle bitmap) {
  Surface* surface = BitmapSurface(bitmap);
  // The default context has a null surface, which each drawing method tests before use.
  if (surface == nullptr) return DrawingContext();
  return DrawingContext(*surface, Region::FromRect(surface->Bounds()));
}

// Handing back the old font lets a caller restore it after drawing.
FontHandle DrawingContext::SelectFont(FontHandle font) { return std::exchange(font_, font); }

Colour DrawingContext::SetTextColour(Colour c) { return std::exchange(textColour_, c); }

Colour DrawingContext::SetPenColour(Colour c) { return std::exchange(penColour_, c); }

void DrawingContext::FillBlack(Rect r) { FillRect(r, 0); }

void DrawingContext::FillRect(Rect r, Colour c) {
  if (surface_) surface_->FillSolid(r, c, clip_);
}

void DrawingContext::Copy(Rect dst, const Surface& src, Point srcPos) {
  if (surface_ && !dst.IsEmpty()) {
    surface_->Copy(src, SourceRect(dst, srcPos), Point{dst.left, dst.top}, clip_);
  }
}

void DrawingContext::Copy(Rect dst, BitmapHandle src, Point srcPos) {
  if (const Surface* source = BitmapSurface(src)) Copy(dst, *source, srcPos);
}

void DrawingContext::MaskedCopy(Rect dst, const Surface& src, const Surface& mask, Point srcPos) {
  if (surface_ && !dst.IsEmpty()) {
    surface_->MaskedCopy(src, mask, SourceRect(dst, srcPos), Point{dst.left, dst.top}, clip_);
  }
}

void DrawingContext::MaskedCopy(Rect dst, BitmapHandle src, BitmapHandle mask, Point srcPos) {
  const Surface* source = BitmapSurface(src);
  const Surface* maskSurface = BitmapSurface(mask);
  // Both handles must still be live; if either is stale, nothing is drawn.
  if (source && maskSurface) MaskedCopy(dst, *source, *maskSurface, srcPos);
}

void DrawingContext::Line(Point from, Point to) {
  if (surface_) surface_->Line(from, to, penColour_, clip_);
}

void DrawingContext::TextOut(int x, int y, std::string_view sjis) {
  if (!surface_ || font_ == 0) return;
  const Point origin{x, y};
  for (const PlacedGlyph& placed : GlyphsOf(font_, sjis)) {
    // cellX is an offset from the start of the text, so it is added to the fixed origin, not
    // accumulated.
    surface_->DrawGlyph(*placed.glyph, Point{origin.x + placed.cellX, origin.y}, textColour_,
                        clip_);
  }
}

}  // namespace platform
