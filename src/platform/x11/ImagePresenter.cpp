/*
 * Draws parts of a game-pixel picture into an X window, enlarged by the display scale and
 * converted to the visual's pixel layout. Put() clips the area and chooses the way: PutBitmap()
 * for bitmap windows, PutShared() for large areas, PutPlain() for the rest. Convert() makes the
 * pixels for the last two. A segment is pending from its put until Completed() names it, and
 * FreeSegment() passes over it meanwhile; when no segment can be had, Put() falls back to
 * PutPlain().
 */
#include "platform/x11/ImagePresenter.h"

#include <sys/ipc.h>
#include <sys/shm.h>
#include <xcb/shm.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

constexpr std::size_t kPutImageHeaderBytes = 24;
// Areas up to this size go in the request even when memory is shared.
constexpr std::size_t kSmallPutBytes = 64 * 1024;

// The channel's top bits.
std::uint32_t Channel(std::uint32_t value, int bits, int shift) {
  // For example 0x80 with 5 bits at shift 11: 128 >> 3 is 16, and 16 << 11 is 0x8000.
  return (value & 0xFF) >> (8 - bits) << shift;
}

// With 5, 6 and 5 bits at shifts 11, 5 and 0, 0xFF8000 gives 0xF800 | 0x0400 | 0 = 0xFC00.
std::uint32_t ScreenPixel(std::uint32_t rgb, const PixelLayout& layout) {
  return Channel(rgb >> 16, layout.redBits, layout.redShift) |
         Channel(rgb >> 8, layout.greenBits, layout.greenShift) |
         Channel(rgb, layout.blueBits, layout.blueShift);
}

std::uint32_t WidePixel(std::uint32_t rgb, const PixelLayout& layout) {
  std::uint32_t pixel = ScreenPixel(rgb, layout);
  return layout.swapped ? __builtin_bswap32(pixel) : pixel;
}

std::uint16_t NarrowPixel(std::uint32_t rgb, const PixelLayout& layout) {
  auto pixel = static_cast<std::uint16_t>(ScreenPixel(rgb, layout));
  return layout.swapped ? __builtin_bswap16(pixel) : pixel;
}

// Our own 0x00RRGGBB: rows can be copied as they are.
bool IsOurLayout(const PixelLayout& layout) {
  return layout.bytes == 4 && layout.redShift == 16 && layout.greenShift == 8 &&
         layout.blueShift == 0 && layout.redBits == 8 && layout.greenBits == 8 &&
         layout.blueBits == 8 && !layout.swapped;
}

// The bits are ORed into pixels that WidePixel() has swapped already, so on a swapped layout the
// top byte is the lowest one here.
std::uint32_t OpaqueBits(const PixelLayout& layout) {
  if (!layout.alpha) return 0;
  return layout.swapped ? 0x000000FFu : 0xFF000000u;
}

Rect Clipped(Rect area, const Surface& picture) {
  return Rect{std::max(area.left, 0), std::max(area.top, 0), std::min(area.right, picture.Width()),
              std::min(area.bottom, picture.Height())};
}

}  // namespace

ImagePresenter::ImagePresenter(X11Connection& x, xcb_window_t window, const WindowVisual& visual,
                               DisplayScale scale)
    : x_(x),
      window_(window),
      gc_(xcb_generate_id(x.Raw())),
      visual_(visual),
      scale_(scale),
      sharedMemory_(x.HasShm()) {
  if (IsBitmap()) {
    // Set bits are ink.
    const std::uint32_t values[] = {x.Screen().black_pixel, x.Screen().white_pixel, 0};
    // The values must stand in the order of the mask's bits: foreground, background, graphics
    // exposures.
    xcb_create_gc(x_.Raw(), gc_, window_,
                  XCB_GC_FOREGROUND | XCB_GC_BACKGROUND | XCB_GC_GRAPHICS_EXPOSURES, values);
    sharedMemory_ = false;
    return;
  }
  const std::uint32_t noExposures = 0;
  xcb_create_gc(x_.Raw(), gc_, window_, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
}

ImagePresenter::~ImagePresenter() {
  for (Segment& segment : segments_) Release(segment);
  xcb_free_gc(x_.Raw(), gc_);
}

// The one round trip of a segment's life: the server must have attached it
// before our name for it goes, and a remote server refuses it here.
bool ImagePresenter::Prepare(Segment& segment, std::size_t bytes) {
  Release(segment);
  // A segment cannot grow, so another size means a new one; the old one is released first.
  int shmId = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (shmId < 0) return false;
  void* memory = shmat(shmId, nullptr, 0);
  if (memory == reinterpret_cast<void*>(-1)) {
    shmctl(shmId, IPC_RMID, nullptr);
    return false;
  }
  std::uint32_t id = xcb_generate_id(x_.Raw());
  xcb_generic_error_t* error = xcb_request_check(
      x_.Raw(), xcb_shm_attach_checked(x_.Raw(), id, static_cast<std::uint32_t>(shmId), 0));
  // From here the kernel frees the segment when the last side detaches, even if the process dies.
  // On an attach error that is the shmdt below.
  shmctl(shmId, IPC_RMID, nullptr);
  if (error != nullptr) {
    std::free(error);
    shmdt(memory);
    return false;
  }
  segment = Segment{id, static_cast<std::uint8_t*>(memory), bytes, false};
  return true;
}

// The server keeps its own mapping until it has read a pending put.
void ImagePresenter::Release(Segment& segment) {
  if (segment.memory == nullptr) return;
  xcb_shm_detach(x_.Raw(), segment.id);
  shmdt(segment.memory);
  // Clearing the slot makes a second Release() do nothing.
  segment = Segment{};
}

// Takes the first slot that is not pending: kept if its size matches exactly, else made anew. Null
// means that all are pending, which passes, or that a segment could not be made, which turns
// shared memory off for good.
ImagePresenter::Segment* ImagePresenter::FreeSegment(std::size_t bytes) {
  for (Segment& segment : segments_) {
    if (segment.pending) continue;
    if (segment.memory != nullptr && segment.bytes == bytes) return &segment;
    if (!Prepare(segment, bytes)) {
      sharedMemory_ = false;
      return nullptr;
    }
    return &segment;
  }
  return nullptr;
}

void ImagePresenter::Completed(std::uint32_t segment) {
  for (Segment& s : segments_) {
    if (s.memory != nullptr && s.id == segment) s.pending = false;
  }
}

// A 16-bit screen: no opacity, no copy as it is.
void ImagePresenter::ConvertNarrow(const Surface& picture, Rect area, std::uint8_t* to,
                                   std::size_t stride) const {
  const int factor = scale_.Factor();
  const std::size_t rowBytes = static_cast<std::size_t>(area.Width() * factor) * 2;
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* from = picture.Data() + y * picture.Stride();
    auto* row = reinterpret_cast<std::uint16_t*>(to + static_cast<std::size_t>(y - area.top) *
                                                          factor * stride);
    for (int x = area.left; x < area.right; ++x) {
      std::fill_n(row + (x - area.left) * factor, factor, NarrowPixel(from[x], visual_.layout));
    }
    for (int copy = 1; copy < factor; ++copy) {
      // Copies only the pixels written, not the stride: in a shared segment the row starts inside
      // a wider image, and a whole stride would run into the next line.
      std::memcpy(reinterpret_cast<std::uint8_t*>(row) + copy * stride, row, rowBytes);
    }
  }
}

// `to` is where the area's top left pixel goes, not the picture's, and `stride` may be wider than
// the area. Each picture row is written once as a screen row and then copied down until it stands
// `factor` times.
void ImagePresenter::Convert(const Surface& picture, Rect area, const Region* shape,
                             std::uint8_t* to, std::size_t stride) const {
  if (visual_.layout.bytes == 2) {
    ConvertNarrow(picture, area, to, stride);
    return;
  }
  const int factor = scale_.Factor();
  const std::size_t rowBytes = static_cast<std::size_t>(area.Width() * factor) * PixelBytes();
  const std::uint32_t opaque = OpaqueBits(visual_.layout);
  std::vector<Rect> inside;
  if (opaque != 0) {
    // Without a shape the whole picture is opaque. The rectangles are in game pixels, like the
    // area, and are scaled only when written.
    inside = shape != nullptr ? shape->Rects() : std::vector<Rect>{picture.Bounds()};
  }
  // Rows can be copied raw only when nothing changes in them: no enlargement, no opacity bits, the
  // same layout.
  const bool copyRows = factor == 1 && opaque == 0 && IsOurLayout(visual_.layout);
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* from = picture.Data() + y * picture.Stride();
    auto* row = reinterpret_cast<std::uint32_t*>(to + static_cast<std::size_t>(y - area.top) *
                                                          factor * stride);
    if (copyRows) {
      std::memcpy(row, from + area.left, rowBytes);
      continue;
    }
    for (int x = area.left; x < area.right; ++x) {
      // At factor 2 with area.left 10, the pixel at x 12 fills columns 4 and 5.
      std::fill_n(row + (x - area.left) * factor, factor, WidePixel(from[x], visual_.layout));
    }
    // Opacity only where the shape holds the pixel.
    for (const Rect& r : inside) {
      if (y < r.top || y >= r.bottom) continue;
      for (int x = std::max(r.left, area.left); x < std::min(r.right, area.right); ++x) {
        for (int i = 0; i < factor; ++i) row[(x - area.left) * factor + i] |= opaque;
      }
    }
    // Comes after the opacity pass, so that the copied rows carry the same opaque bits.
    for (int copy = 1; copy < factor; ++copy) {
      std::memcpy(reinterpret_cast<std::uint8_t*>(row) + copy * stride, row, rowBytes);
    }
  }
}

void ImagePresenter::Put(const Surface& picture, Rect area, const Region* shape) {
  // The callers' areas may reach beyond the picture, and the conversions index it without checks
  // of their own.
  area = Clipped(area, picture);
  if (area.IsEmpty()) return;
  if (IsBitmap()) {
    PutBitmap(picture, area);
    return;
  }
  // A shared put costs a completion event, a wake-up of its own; a small area
  // (a caption strip's redraw, ten a second) costs less sent in the request.
  const Rect screen = scale_.ToScreen(area);
  // Measured in enlarged pixels: at 4 bytes each, 128 by 128 is exactly 64 KiB and still goes in
  // the request.
  const std::size_t areaBytes =
      static_cast<std::size_t>(screen.Width()) * screen.Height() * PixelBytes();
  if (sharedMemory_ && areaBytes > kSmallPutBytes) {
    // Sized for the whole enlarged picture, not the area, so the same segment serves every put
    // until the window's size changes.
    std::size_t bytes =
        RowBytes(scale_.ToScreen(picture.Width())) * scale_.ToScreen(picture.Height());
    if (Segment* segment = FreeSegment(bytes)) {
      PutShared(*segment, picture, area, shape);
      return;
    }
  }
  PutPlain(picture, area, shape);
}

// The segment holds a whole window image; only the area is written and sent.
void ImagePresenter::PutShared(Segment& segment, const Surface& picture, Rect area,
                               const Region* shape) {
  const int width = scale_.ToScreen(picture.Width());
  const std::size_t stride = RowBytes(width);
  Rect screen = scale_.ToScreen(area);
  Convert(picture, area, shape,
          segment.memory + static_cast<std::size_t>(screen.top) * stride +
              static_cast<std::size_t>(screen.left) * PixelBytes(),
          stride);
  // The server works out the line length from the full width given here, so it must be the width
  // that the stride came from. The 1 near the end asks for the completion event.
  xcb_shm_put_image(x_.Raw(), window_, gc_, static_cast<std::uint16_t>(width),
                    static_cast<std::uint16_t>(scale_.ToScreen(picture.Height())),
                    static_cast<std::uint16_t>(screen.left), static_cast<std::uint16_t>(screen.top),
                    static_cast<std::uint16_t>(screen.Width()),
                    static_cast<std::uint16_t>(screen.Height()),
                    static_cast<std::int16_t>(screen.left), static_cast<std::int16_t>(screen.top),
                    visual_.depth, XCB_IMAGE_FORMAT_Z_PIXMAP, 1, segment.id, 0);
  // The server may read the memory at any time from now on; writing to it before Completed() could
  // show a mixture of two pictures.
  segment.pending = true;
}

// Dark pixels in ink, the others paper, in bands of rows that each fit in
// one request.
void ImagePresenter::PutBitmap(const Surface& picture, Rect area) {
  const xcb_setup_t* setup = xcb_get_setup(x_.Raw());
  const Rect screen = scale_.ToScreen(area);
  const std::size_t padBits = std::max<std::size_t>(8, setup->bitmap_format_scanline_pad);
  // Rounds the row up to whole scanline pads: 100 pixels at a pad of 32 bits take 128 bits, 16
  // bytes.
  const std::size_t stride =
      (static_cast<std::size_t>(screen.Width()) + padBits - 1) / padBits * padBits / 8;
  const bool leastFirst = setup->bitmap_format_bit_order == XCB_IMAGE_ORDER_LSB_FIRST;
  // Zeroed each time, since the loop only sets bits and an old one would show as ink.
  plain_.assign(stride * static_cast<std::size_t>(screen.Height()), 0);
  for (int y = 0; y < screen.Height(); ++y) {
    // Walks screen pixels and looks up the game pixel behind each: at factor 2, screen rows 20 and
    // 21 both read row 10.
    const std::uint32_t* from = picture.Data() + scale_.ToGame(screen.top + y) * picture.Stride();
    std::uint8_t* row = plain_.data() + static_cast<std::size_t>(y) * stride;
    for (int x = 0; x < screen.Width(); ++x) {
      const std::uint32_t rgb = from[scale_.ToGame(screen.left + x)];
      // The weights add up to 10, hence the limit of 128 * 10: a grey of 127 gives 1270 and is
      // ink, 128 gives 1280 and is paper.
      const int light = ((rgb >> 16) & 0xFF) * 3 + ((rgb >> 8) & 0xFF) * 6 + (rgb & 0xFF);
      if (light >= 128 * 10) continue;
      // Pixel 10 falls in byte 1 as its third bit: 0x04 with the least bit first, else 0x20.
      row[x / 8] |= static_cast<std::uint8_t>(leastFirst ? 1u << (x % 8) : 0x80u >> (x % 8));
    }
  }
  const std::size_t room = x_.MaximumRequestBytes() - kPutImageHeaderBytes;
  // At least one row, or the loop below would never advance.
  const int bandRows = std::max<int>(1, static_cast<int>(room / stride));
  for (int top = 0; top < screen.Height(); top += bandRows) {
    const int rows = std::min(bandRows, screen.Height() - top);
    // In this format the depth is 1, and the colours come from the GC: foreground for set bits,
    // background for clear ones.
    xcb_put_image(x_.Raw(), XCB_IMAGE_FORMAT_XY_BITMAP, window_, gc_,
                  static_cast<std::uint16_t>(screen.Width()), static_cast<std::uint16_t>(rows),
                  static_cast<std::int16_t>(screen.left),
                  static_cast<std::int16_t>(screen.top + top), 0, 1,
                  static_cast<std::uint32_t>(stride * rows),
                  plain_.data() + stride * static_cast<std::size_t>(top));
  }
}

// In bands of rows that each fit in one request.
void ImagePresenter::PutPlain(const Surface& picture, Rect area, const Region* shape) {
  Rect screen = scale_.ToScreen(area);
  const std::size_t stride = RowBytes(screen.Width());
  // Grown only: a resize back up from a smaller area would zero it again.
  const std::size_t bytes = stride * static_cast<std::size_t>(screen.Height());
  if (plain_.size() < bytes) plain_.resize(bytes);
  // Rows are packed from the buffer's start at this area's own stride; bytes left beyond them from
  // a larger put are not sent.
  Convert(picture, area, shape, plain_.data(), stride);
  const std::size_t room = x_.MaximumRequestBytes() - kPutImageHeaderBytes;
  // With 262120 bytes of room and a stride of 7680, a band holds 34 rows, so 1080 rows go out as
  // 31 full bands and one of 26.
  const int bandRows = std::max<int>(1, static_cast<int>(room / stride));
  for (int top = 0; top < screen.Height(); top += bandRows) {
    int rows = std::min(bandRows, screen.Height() - top);
    // xcb has copied or written the bytes when the call returns, so plain_ is free for the next
    // put without waiting for the server.
    xcb_put_image(x_.Raw(), XCB_IMAGE_FORMAT_Z_PIXMAP, window_, gc_,
                  static_cast<std::uint16_t>(screen.Width()), static_cast<std::uint16_t>(rows),
                  static_cast<std::int16_t>(screen.left),
                  static_cast<std::int16_t>(screen.top + top), 0, visual_.depth,
                  static_cast<std::uint32_t>(stride * rows),
                  plain_.data() + stride * static_cast<std::size_t>(top));
  }
}

}  // namespace platform
