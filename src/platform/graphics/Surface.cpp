#include "platform/graphics/Surface.h"

#include <pixman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace platform {
namespace {

pixman_color_t ToPixmanColour(Colour c) {
  auto wide = [](int channel) { return static_cast<std::uint16_t>(channel * 0x101); };
  return pixman_color_t{wide(RedOf(c)), wide(GreenOf(c)), wide(BlueOf(c)), 0xFFFF};
}

Rect Intersection(Rect a, Rect b) {
  return Rect{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
}

// Trims srcRect to the part that lies inside bounds and moves dst with it.
bool ClipSource(Rect& srcRect, Point& dst, Rect bounds) {
  const Rect inside = Intersection(srcRect, bounds);
  if (inside.IsEmpty()) return false;
  dst.x += inside.left - srcRect.left;
  dst.y += inside.top - srcRect.top;
  srcRect = inside;
  return true;
}

// Where a copy of srcRect to dst lands inside bounds, and the offset from a
// destination pixel to its source pixel.
struct CopyPlacement {
  Rect box;
  int dx;
  int dy;
};
CopyPlacement PlaceCopy(Rect srcRect, Point dst, Rect bounds) {
  return CopyPlacement{
      Intersection(Rect{dst.x, dst.y, dst.x + srcRect.Width(), dst.y + srcRect.Height()}, bounds),
      srcRect.left - dst.x, srcRect.top - dst.y};
}

// Calls visit with each part of box that lies inside the clip's rectangles.
template <typename Visit>
void ForEachClipPart(const Region& clip, Rect box, Visit visit) {
  int count = 0;
  const pixman_box32_t* parts = pixman_region32_rectangles(
      const_cast<pixman_region32_t*>(static_cast<const pixman_region32_t*>(clip.Native())), &count);
  for (int i = 0; i < count; ++i) {
    const Rect part = Intersection(box, Rect{parts[i].x1, parts[i].y1, parts[i].x2, parts[i].y2});
    if (!part.IsEmpty()) visit(part);
  }
}

// Whether the clip is a single rectangle holding all of box.
bool IsOneRectEnclosing(const Region& clip, Rect box) {
  auto* native =
      const_cast<pixman_region32_t*>(static_cast<const pixman_region32_t*>(clip.Native()));
  if (pixman_region32_n_rects(native) != 1) return false;
  const pixman_box32_t* e = pixman_region32_extents(native);
  return e->x1 <= box.left && e->y1 <= box.top && e->x2 >= box.right && e->y2 >= box.bottom;
}

// One-pixel line pixels from `from` towards `to`, `to` excluded, as boxes
// where consecutive pixels share a row or column.
std::vector<pixman_box32_t> LineBoxes(Point from, Point to) {
  std::vector<pixman_box32_t> boxes;
  const int dx = std::abs(to.x - from.x);
  const int dy = std::abs(to.y - from.y);
  const int sx = from.x < to.x ? 1 : -1;
  const int sy = from.y < to.y ? 1 : -1;
  int error = dx - dy;
  Point p = from;
  while (p != to) {
    pixman_box32_t pixel{p.x, p.y, p.x + 1, p.y + 1};
    if (!boxes.empty()) {
      pixman_box32_t& last = boxes.back();
      if (last.y1 == pixel.y1 && last.y2 == pixel.y2 &&
          (last.x2 == pixel.x1 || last.x1 == pixel.x2)) {
        last.x1 = std::min(last.x1, pixel.x1);
        last.x2 = std::max(last.x2, pixel.x2);
        pixel.x1 = pixel.x2;
      } else if (last.x1 == pixel.x1 && last.x2 == pixel.x2 &&
                 (last.y2 == pixel.y1 || last.y1 == pixel.y2)) {
        last.y1 = std::min(last.y1, pixel.y1);
        last.y2 = std::max(last.y2, pixel.y2);
        pixel.x1 = pixel.x2;
      }
    }
    if (pixel.x1 != pixel.x2) boxes.push_back(pixel);
    const int twice = 2 * error;
    if (twice > -dy) {
      error -= dy;
      p.x += sx;
    }
    if (twice < dx) {
      error += dx;
      p.y += sy;
    }
  }
  return boxes;
}

}  // namespace

std::uint64_t Surface::NextVersion() {
  static std::uint64_t last = 0;
  return ++last;
}

Surface::Surface(int w, int h) { Resize(w, h); }

bool Surface::Shows(const Surface& src, Rect srcRect, Point dst) const {
  const Rect here{dst.x, dst.y, dst.x + srcRect.Width(), dst.y + srcRect.Height()};
  if (Intersection(srcRect, src.Bounds()) != srcRect || Intersection(here, Bounds()) != here)
    return false;
  return CopyWouldChange(src, srcRect, dst).IsEmpty();
}

Rect Surface::CopyWouldChange(const Surface& src, Rect srcRect, Point dst) const {
  if (!ClipSource(srcRect, dst, src.Bounds())) return Rect{};
  const CopyPlacement at = PlaceCopy(srcRect, dst, Bounds());
  if (at.box.IsEmpty()) return Rect{};
  Rect box{at.box.right, at.box.bottom, at.box.left, at.box.top};
  for (int y = at.box.top; y < at.box.bottom; ++y) {
    const std::uint32_t* mine = data_ + static_cast<std::size_t>(y) * Stride();
    const std::uint32_t* theirs = src.data_ + static_cast<std::size_t>(y + at.dy) * src.Stride();
    const std::size_t rowBytes = static_cast<std::size_t>(at.box.Width()) * sizeof(*mine);
    // Most rows are the same: one block compare each, the ends only of the rest.
    if (std::memcmp(mine + at.box.left, theirs + at.box.left + at.dx, rowBytes) == 0) continue;
    int x = at.box.left;
    while (x < at.box.right && mine[x] == theirs[x + at.dx]) ++x;
    int last = at.box.right - 1;
    while (mine[last] == theirs[last + at.dx]) --last;
    box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, last + 1), y + 1};
  }
  return box.IsEmpty() ? Rect{} : box;
}

Surface::~Surface() {
  if (image_) pixman_image_unref(image_);
}

Surface::Surface(std::uint32_t* pixels, int w, int h, int stride)
    : width_(pixels != nullptr ? std::max(w, 0) : 0),
      height_(pixels != nullptr ? std::max(h, 0) : 0),
      stride_(std::max(stride, width_)),
      data_(width_ > 0 && height_ > 0 ? pixels : nullptr) {
  if (data_ == nullptr) width_ = height_ = stride_ = 0;
  RebuildImage();
}

// A copy owns its pixels, whatever the original's.
Surface::Surface(const Surface& other) { *this = other; }

// A moved vector keeps its buffer, and borrowed pixels stay where they are,
// so the image moves with them.
Surface::Surface(Surface&& other) noexcept
    : width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)),
      stride_(std::exchange(other.stride_, 0)),
      pixels_(std::move(other.pixels_)),
      data_(std::exchange(other.data_, nullptr)),
      image_(std::exchange(other.image_, nullptr)) {
  other.pixels_.clear();
  other.Changed();
}

Surface& Surface::operator=(const Surface& other) {
  if (this != &other) {
    Changed();
    width_ = other.width_;
    height_ = other.height_;
    stride_ = other.width_;
    pixels_.resize(static_cast<std::size_t>(width_) * height_);
    for (int y = 0; y < height_; ++y) {
      const std::uint32_t* row = other.data_ + static_cast<std::size_t>(y) * other.stride_;
      std::copy(row, row + width_, pixels_.data() + static_cast<std::size_t>(y) * width_);
    }
    data_ = pixels_.empty() ? nullptr : pixels_.data();
    RebuildImage();
  }
  return *this;
}

Surface& Surface::operator=(Surface&& other) noexcept {
  if (this != &other) {
    Changed();
    other.Changed();
    if (image_) pixman_image_unref(image_);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
    stride_ = std::exchange(other.stride_, 0);
    pixels_ = std::move(other.pixels_);
    other.pixels_.clear();
    data_ = std::exchange(other.data_, nullptr);
    image_ = std::exchange(other.image_, nullptr);
  }
  return *this;
}

void Surface::RebuildImage() {
  if (image_) pixman_image_unref(image_);
  image_ = nullptr;
  if (data_ == nullptr) return;
  image_ = pixman_image_create_bits(PIXMAN_x8r8g8b8, width_, height_, data_, Stride() * 4);
}

pixman_image_t* Surface::TargetImage(const Region& clip) {
  Changed();
  if (image_) {
    pixman_image_set_clip_region32(
        image_,
        const_cast<pixman_region32_t*>(static_cast<const pixman_region32_t*>(clip.Native())));
  }
  return image_;
}

Colour Surface::PixelAt(int x, int y) const {
  if (!Bounds().Contains(Point{x, y})) return 0;
  return PixelToColour(data_[static_cast<std::size_t>(y) * Stride() + x]);
}

void Surface::SetPixel(int x, int y, Colour c) {
  if (!Bounds().Contains(Point{x, y})) return;
  Changed();
  data_[static_cast<std::size_t>(y) * Stride() + x] = ColourToPixel(c);
}

void Surface::Resize(int w, int h) {
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  stride_ = width_;
  Changed();
  pixels_.assign(static_cast<std::size_t>(width_) * height_, 0);
  data_ = pixels_.empty() ? nullptr : pixels_.data();
  RebuildImage();
}

void Surface::FillSolid(Rect r, Colour c, const Region& clip) {
  r = Intersection(r, Bounds());
  if (r.IsEmpty()) return;
  pixman_image_t* target = TargetImage(clip);
  if (!target) return;
  const pixman_color_t colour = ToPixmanColour(c);
  const pixman_box32_t box{r.left, r.top, r.right, r.bottom};
  pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &colour, 1, &box);
}

void Surface::Copy(const Surface& src, Rect srcRect, Point dst, const Region& clip) {
  if (&src == this) {
    const Surface snapshot = src;  // rows copied in place could overwrite their own source
    Copy(snapshot, srcRect, dst, clip);
    return;
  }
  if (!ClipSource(srcRect, dst, src.Bounds())) return;
  // Row copies straight into the clip's rectangles: pixman's general path,
  // which it took for these copies, cost several times a plain block copy.
  const CopyPlacement at = PlaceCopy(srcRect, dst, Bounds());
  Changed();
  ForEachClipPart(clip, at.box, [&](Rect part) {
    for (int y = part.top; y < part.bottom; ++y) {
      const std::uint32_t* from =
          src.Data() + static_cast<std::size_t>(y + at.dy) * src.Stride() + part.left + at.dx;
      std::copy(from, from + part.Width(),
                data_ + static_cast<std::size_t>(y) * Stride() + part.left);
    }
  });
}

void Surface::MaskedCopy(const Surface& src, const Surface& mask, Rect srcRect, Point dst,
                         const Region& clip) {
  if (&src == this || &mask == this) {
    const Surface snapshot = *this;
    MaskedCopy(&src == this ? snapshot : src, &mask == this ? snapshot : mask, srcRect, dst, clip);
    return;
  }
  // The mask is a picture, not an alpha channel: its non-white runs, found
  // once, are block copies, where testing every mask pixel on every pet
  // frame cost several times as much.
  MaskedCopy(src, mask.AsMask(), mask.Bounds(), srcRect, dst, clip);
}

void Surface::MaskedCopy(const Surface& src, const MaskRuns& runs, Rect maskBounds, Rect srcRect,
                         Point dst, const Region& clip) {
  if (&src == this) {
    const Surface snapshot = *this;
    MaskedCopy(snapshot, runs, maskBounds, srcRect, dst, clip);
    return;
  }
  if (!ClipSource(srcRect, dst, Intersection(src.Bounds(), maskBounds))) return;
  const CopyPlacement at = PlaceCopy(srcRect, dst, Bounds());
  Changed();
  ForEachClipPart(clip, at.box, [&](Rect part) {
    for (int y = part.top; y < part.bottom; ++y) {
      const std::uint32_t* from = src.Data() + static_cast<std::size_t>(y + at.dy) * src.Stride();
      std::uint32_t* to = data_ + static_cast<std::size_t>(y) * Stride();
      for (const MaskRun& run : runs.Row(y + at.dy)) {
        const int x0 = std::max(run.x0 - at.dx, part.left);
        const int x1 = std::min(run.x1 - at.dx, part.right);
        if (x0 < x1) std::copy(from + x0 + at.dx, from + x1 + at.dx, to + x0);
      }
    }
  });
}

const MaskRuns& Surface::AsMask() const {
  if (!maskRuns_.IsFound()) maskRuns_.Find(data_, width_, height_, Stride());
  return maskRuns_;
}

void Surface::Line(Point from, Point to, Colour c, const Region& clip) {
  const std::vector<pixman_box32_t> boxes = LineBoxes(from, to);
  if (boxes.empty() || data_ == nullptr) return;
  pixman_image_t* target = TargetImage(clip);
  if (!target) return;
  const pixman_color_t colour = ToPixmanColour(c);
  pixman_image_fill_boxes(PIXMAN_OP_SRC, target, &colour, static_cast<int>(boxes.size()),
                          boxes.data());
}

// Glyphs are a few dozen pixels of one colour: storing their ink runs straight
// into the clip's rectangles costs a fraction of a pixman composite (three
// images and a mask) for every character, which dominated the caption strips.
void Surface::DrawGlyph(const MonoGlyph& glyph, Point cellTopLeft, Colour c, const Region& clip) {
  if (!glyph.inkRunsFound) {
    MonoGlyph withRuns = glyph;
    FindInkRuns(withRuns);
    DrawGlyph(withRuns, cellTopLeft, c, clip);
    return;
  }
  if (glyph.inkRuns.empty() || data_ == nullptr) return;
  const Point origin{cellTopLeft.x + glyph.offsetX, cellTopLeft.y + glyph.offsetY};
  const Rect glyphBox =
      Intersection(Rect{origin.x, origin.y, origin.x + glyph.width, origin.y + glyph.height},
                   Rect{0, 0, width_, height_});
  if (glyphBox.IsEmpty()) return;
  const std::uint32_t pixel = ColourToPixel(c);
  Changed();
  std::uint32_t* const pixels = data_;
  const Rect whole{origin.x, origin.y, origin.x + glyph.width, origin.y + glyph.height};
  if (IsOneRectEnclosing(clip, whole) && whole == glyphBox) {
    // Inside a one-rectangle clip, as a caption strip's text mostly is: every
    // run is drawn whole, with no clamping.
    for (const InkRun& run : glyph.inkRuns) {
      std::uint32_t* row =
          pixels + static_cast<std::size_t>(origin.y + run.row) * Stride() + origin.x;
      for (int x = run.x0; x < run.x1; ++x) row[x] = pixel;
    }
    return;
  }
  ForEachClipPart(clip, glyphBox, [&](Rect part) {
    for (const InkRun& run : glyph.inkRuns) {
      const int y = origin.y + run.row;
      if (y < part.top || y >= part.bottom) continue;
      const int x0 = std::max(origin.x + run.x0, part.left);
      const int x1 = std::min(origin.x + run.x1, part.right);
      if (x0 < x1)
        std::fill(pixels + static_cast<std::size_t>(y) * Stride() + x0,
                  pixels + static_cast<std::size_t>(y) * Stride() + x1, pixel);
    }
  });
}

// A glyph's runs are maximal and left to right on each row, so the shadow of
// a run, drawn under the ink, shows only in the column right of it: one pass
// writes both, where the caption strips drew every glyph twice.
void Surface::DrawGlyphOverShadow(const MonoGlyph& glyph, Point cellTopLeft, Colour ink,
                                  Colour shadow, const Region& clip) {
  const Point origin{cellTopLeft.x + glyph.offsetX, cellTopLeft.y + glyph.offsetY};
  const Rect reach{origin.x, origin.y, origin.x + glyph.width + 1, origin.y + glyph.height};
  if (!glyph.inkRunsFound || data_ == nullptr || Intersection(reach, Bounds()) != reach ||
      !IsOneRectEnclosing(clip, reach)) {
    DrawGlyph(glyph, Point{cellTopLeft.x + 1, cellTopLeft.y}, shadow, clip);
    DrawGlyph(glyph, cellTopLeft, ink, clip);
    return;
  }
  const std::uint32_t inkPixel = ColourToPixel(ink);
  const std::uint32_t shadowPixel = ColourToPixel(shadow);
  Changed();
  for (const InkRun& run : glyph.inkRuns) {
    std::uint32_t* row = data_ + static_cast<std::size_t>(origin.y + run.row) * Stride() + origin.x;
    for (int x = run.x0; x < run.x1; ++x) row[x] = inkPixel;
    row[run.x1] = shadowPixel;
  }
}

}  // namespace platform
