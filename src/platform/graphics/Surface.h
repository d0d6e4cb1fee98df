#pragma once
// A 32-bit pixel buffer and the drawing operations on it. Every operation is
// clipped to a Region in the surface's own coordinates and to the surface
// itself; nothing is ever written outside the buffer.
//
// Pixel layout: one native uint32 per pixel, 0x00RRGGBB (pixman x8r8g8b8, the
// usual 24-bit X visual), rows top to bottom, Stride() pixels apart. The top byte is unused.
// The game's Colour has red in the low byte; PixelAt and SetPixel and every
// drawing call take game colours and convert.
#include <cstdint>
#include <vector>

#include "platform/graphics/Geometry.h"
#include "platform/graphics/MaskRuns.h"
#include "platform/graphics/MonoGlyph.h"
#include "platform/graphics/Region.h"

union pixman_image;

namespace platform {

// Game colour (0x00BBGGRR) to pixel (0x00RRGGBB) and back; the swap is its own inverse.
constexpr std::uint32_t ColourToPixel(Colour c) {
  return ((c & 0xFFu) << 16) | (c & 0xFF00u) | ((c >> 16) & 0xFFu);
}
constexpr Colour PixelToColour(std::uint32_t pixel) { return ColourToPixel(pixel & 0xFFFFFFu); }

class Surface {
 public:
  Surface() = default;    // 0 x 0
  Surface(int w, int h);  // black; negative sizes count as 0
  // Over pixels it does not own (a backend's shared-memory image), rows
  // stride pixels apart; they must outlive it. Resize gives it its own.
  Surface(std::uint32_t* pixels, int w, int h, int stride);
  ~Surface();
  Surface(const Surface& other);
  Surface(Surface&& other) noexcept;
  Surface& operator=(const Surface& other);
  Surface& operator=(Surface&& other) noexcept;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }  // pixels per row
  const std::uint32_t* Data() const { return data_; }
  // Writing through the pointer is a change like any other: take it anew for it.
  std::uint32_t* Data() {
    Changed();
    return data_;
  }
  Rect Bounds() const { return Rect{0, 0, width_, height_}; }
  // Changes whenever a pixel may have changed; no two changes in the process
  // share a value, so an equal version means equal pixels.
  std::uint64_t Version() const { return version_; }
  // A version no surface has had, for pictures kept in another form.
  static std::uint64_t NextVersion();
  // Whether srcRect of src, placed at dst, shows exactly the pixels here; false
  // when either part reaches outside its surface.
  bool Shows(const Surface& src, Rect srcRect, Point dst) const;
  // The smallest rectangle holding every pixel here that a copy of srcRect of
  // src to dst would change; empty when the copy would change nothing.
  Rect CopyWouldChange(const Surface& src, Rect srcRect, Point dst) const;

  // Outside the surface PixelAt gives black and SetPixel does nothing.
  Colour PixelAt(int x, int y) const;
  void SetPixel(int x, int y, Colour c);

  // New size, all black.
  void Resize(int w, int h);

  void FillSolid(Rect r, Colour c, const Region& clip);
  // Opaque copy of srcRect of src to dst (the top-left of the copy).
  void Copy(const Surface& src, Rect srcRect, Point dst, const Region& clip);
  // As Copy, through a mask aligned with src: where the mask pixel is white
  // the destination is kept, everywhere else the source pixel is copied.
  void MaskedCopy(const Surface& src, const Surface& mask, Rect srcRect, Point dst,
                  const Region& clip);
  // The same through a mask given as its non-white runs, maskBounds its size.
  void MaskedCopy(const Surface& src, const MaskRuns& mask, Rect maskBounds, Rect srcRect,
                  Point dst, const Region& clip);
  // A one-pixel line from `from` up to but not including `to`.
  void Line(Point from, Point to, Colour c, const Region& clip);
  // The glyph's ink in colour c; cellTopLeft is the pen's cell top-left.
  void DrawGlyph(const MonoGlyph& glyph, Point cellTopLeft, Colour c, const Region& clip);
  // The glyph in `shadow` one pixel to the right, then over it in `ink`: the
  // same pixels as two DrawGlyph calls.
  void DrawGlyphOverShadow(const MonoGlyph& glyph, Point cellTopLeft, Colour ink, Colour shadow,
                           const Region& clip);

 private:
  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  std::vector<std::uint32_t> pixels_;  // empty while borrowing
  std::uint32_t* data_ = nullptr;      // pixels_ or the borrowed pixels; null while empty
  std::uint64_t version_ = NextVersion();
  // A pixman image over pixels_ for the surface's whole life (null while
  // empty): setting one up for every call cost more than most small copies.
  pixman_image* image_ = nullptr;
  // This surface's non-white runs while it serves as a mask, until it changes.
  mutable MaskRuns maskRuns_;

  void RebuildImage();
  void Changed() {
    version_ = NextVersion();
    maskRuns_.Forget();
  }
  const MaskRuns& AsMask() const;
  // image_ clipped to clip for the next operation; null while empty.
  pixman_image* TargetImage(const Region& clip);
};

}  // namespace platform
