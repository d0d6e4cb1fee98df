#pragma once
// Puts a window's picture on its X window, enlarged by the display scale:
// through MIT-SHM when the server shares memory with us, else in the request
// itself. Never waits for the server: a shared segment is written again only
// after its completion event has come back (two segments take turns, and a
// frame that finds both busy goes the plain way). On a 32-bit visual the
// pixels outside the window's shape are fully transparent; on a 16-bit one
// each channel keeps its top bits; on a screen with no visual we can fill,
// a 1-bit bitmap in the screen's black and white.
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <vector>

#include "platform/graphics/Region.h"
#include "platform/graphics/Surface.h"
#include "platform/x11/DisplayScale.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class ImagePresenter {
 public:
  ImagePresenter(X11Connection& x, xcb_window_t window, const WindowVisual& visual,
                 DisplayScale scale);
  ~ImagePresenter();
  ImagePresenter(const ImagePresenter&) = delete;
  ImagePresenter& operator=(const ImagePresenter&) = delete;

  // Puts `area` (game pixels, clipped to the picture) at its place in the
  // window. shape: the window's region in game pixels, or null for all.
  void Put(const Surface& picture, Rect area, const Region* shape);
  // A completion event for one of our segments arrived.
  void Completed(std::uint32_t segment);
  bool UsesSharedMemory() const { return sharedMemory_; }

 private:
  struct Segment {
    std::uint32_t id = 0;  // the server's name for it; 0 before it is attached
    std::uint8_t* memory = nullptr;
    std::size_t bytes = 0;
    bool pending = false;
  };

  bool Prepare(Segment& segment, std::size_t bytes);
  void Release(Segment& segment);
  Segment* FreeSegment(std::size_t bytes);
  // Writes the area's screen pixels, rows `stride` bytes apart.
  void Convert(const Surface& picture, Rect area, const Region* shape, std::uint8_t* to,
               std::size_t stride) const;
  void ConvertNarrow(const Surface& picture, Rect area, std::uint8_t* to,
                     std::size_t stride) const;
  std::size_t PixelBytes() const { return static_cast<std::size_t>(visual_.layout.bytes); }
  // An image row of `width` pixels: whole 32-bit units, as the server reads it.
  std::size_t RowBytes(int width) const {
    return (static_cast<std::size_t>(width) * PixelBytes() + 3) / 4 * 4;
  }
  void PutShared(Segment& segment, const Surface& picture, Rect area, const Region* shape);
  void PutPlain(const Surface& picture, Rect area, const Region* shape);
  void PutBitmap(const Surface& picture, Rect area);
  bool IsBitmap() const { return visual_.layout.bytes == 0; }

  X11Connection& x_;
  xcb_window_t window_;
  xcb_gcontext_t gc_;
  WindowVisual visual_;
  DisplayScale scale_;
  bool sharedMemory_;
  std::array<Segment, 2> segments_;
  std::vector<std::uint8_t> plain_;
};

}  // namespace platform
