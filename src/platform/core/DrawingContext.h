#pragma once
// What the game draws through: a surface (a bitmap's, or a window's buffer),
// a clip region in the surface's coordinates, and the selected font, text
// colour and pen colour. Every operation is clipped to the clip and the surface.
#include <string_view>

#include "platform/core/Geometry.h"
#include "platform/core/Region.h"
#include "platform/core/Surface.h"

namespace platform {

class DrawingContext {
 public:
  DrawingContext(Surface& surface, Region clip);
  // A context over the whole bitmap; one over a stale handle draws nothing.
  static DrawingContext ForBitmap(BitmapHandle bitmap);

  bool IsValid() const { return surface_ != nullptr; }
  Surface* Target() const { return surface_; }
  const Region& Clip() const { return clip_; }
  void SetClip(const Region& clip) { clip_ = clip; }

  // Each returns the previous value.
  FontHandle SelectFont(FontHandle font);
  Colour SetTextColour(Colour c);
  Colour SetPenColour(Colour c);

  void FillBlack(Rect r);
  void FillRect(Rect r, Colour c);
  // An opaque copy of dst's size from src at srcPos (a plain block copy).
  void Copy(Rect dst, const Surface& src, Point srcPos);
  void Copy(Rect dst, BitmapHandle src, Point srcPos);
  // As Copy, but where the mask (aligned with src) is white dst is kept.
  void MaskedCopy(Rect dst, const Surface& src, const Surface& mask, Point srcPos);
  void MaskedCopy(Rect dst, BitmapHandle src, BitmapHandle mask, Point srcPos);
  // A pen-colour line from `from` up to but not including `to`.
  void Line(Point from, Point to);
  // Text in the text colour with no background; (x, y) is the top-left of
  // the first character cell. Nothing is drawn without a font.
  void TextOut(int x, int y, std::string_view sjis);

 private:
  DrawingContext() = default;

  Surface* surface_ = nullptr;
  Region clip_;
  FontHandle font_ = 0;
  Colour textColour_ = 0;
  Colour penColour_ = 0;
};

}  // namespace platform
