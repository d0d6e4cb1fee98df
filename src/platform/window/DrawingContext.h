#pragma once
// What the game draws through: a surface (a bitmap's, or a window's buffer),
// a clip region in the surface's coordinates, and the selected font, text
// colour and pen colour. Every operation is clipped to the clip and the surface.
// A context on a window's buffer tells the composer what it drew, rectangle by
// rectangle, when it goes away: a tick that draws the pet area presents only that.
#include <span>
#include <string_view>
#include <vector>

#include "platform/text/Fonts.h"
#include "platform/graphics/Geometry.h"
#include "platform/graphics/Region.h"
#include "platform/graphics/Surface.h"

namespace platform {

// A glyph and the top-left of the cell it is drawn in.
struct GlyphAt {
  const MonoGlyph* glyph;
  Point cell;
};

class DrawingContext {
 public:
  DrawingContext(Surface& surface, Region clip);
  // On a window's own buffer: what it draws counts as changed in that window.
  DrawingContext(WindowHandle window, Surface& surface, Region clip);
  ~DrawingContext();
  DrawingContext(DrawingContext&& other) noexcept;
  DrawingContext& operator=(DrawingContext&& other) noexcept;
  DrawingContext(const DrawingContext&) = delete;
  DrawingContext& operator=(const DrawingContext&) = delete;
  // A context over the whole bitmap; one over a stale handle draws nothing.
  static DrawingContext ForBitmap(BitmapHandle bitmap);

  bool IsValid() const { return surface_ != nullptr; }
  Surface* Target() const { return surface_; }
  const Region& Clip() const { return clip_; }
  void SetClip(const Region& clip);

  // Each returns the previous value.
  FontHandle SelectFont(FontHandle font);
  Colour SetTextColour(Colour c);
  Colour SetPenColour(Colour c);

  void FillBlack(Rect r);
  void FillRect(Rect r, Colour c);
  // An opaque copy of dst's size from src at srcPos (a plain block copy).
  void Copy(Rect dst, const Surface& src, Point srcPos);
  void Copy(Rect dst, BitmapHandle src, Point srcPos);
  // As Copy, without looking for the pixels it leaves as they were: the whole
  // rectangle counts as changed. For a picture known to differ.
  void PlainCopy(Rect dst, BitmapHandle src, Point srcPos);
  // As Copy, but where the mask (aligned with src) is white dst is kept.
  void MaskedCopy(Rect dst, const Surface& src, const Surface& mask, Point srcPos);
  void MaskedCopy(Rect dst, BitmapHandle src, BitmapHandle mask, Point srcPos);
  // A pen-colour line from `from` up to but not including `to`.
  void Line(Point from, Point to);
  // Text in the text colour with no background; (x, y) is the top-left of
  // the first character cell. Nothing is drawn without a font.
  void TextOut(int x, int y, std::string_view sjis);
  // The text first in `shadow` shadowDx pixels to the right, then over it in
  // the text colour: one glyph lookup for both.
  void TextOutOverShadow(int x, int y, std::string_view sjis, Colour shadow, int shadowDx);
  // Glyphs looked up beforehand, each with its shadow one pixel to the right,
  // in the text colour: what TextOutOverShadow draws for them.
  void GlyphsOverShadow(std::span<const GlyphAt> glyphs, Colour shadow);

 private:
  DrawingContext() = default;
  // Remembers r (clipped) as drawn; nothing for a bitmap's context.
  void Touched(Rect r);
  // Draws the glyphs at (x, y) and returns their box.
  Rect DrawGlyphs(std::span<const PlacedGlyph> glyphs, Point origin, Colour colour);
  // The glyph's shadow and ink; returns their box.
  Rect DrawOverShadow(const MonoGlyph& glyph, Point cell, Colour shadow);
  void MarkTouched();

  WindowHandle window_ = 0;
  std::vector<Rect> touched_;  // window coordinates, not yet marked changed
  Rect reach_;                 // the clip's bounds inside the surface
  Surface* surface_ = nullptr;
  Region clip_;
  FontHandle font_ = 0;
  Colour textColour_ = 0;
  Colour penColour_ = 0;
};

}  // namespace platform
