/*
 * Copies part of a picture into a window's surface and has SDL show just that part.
 * CopyToWindowSurface clips in picture pixels, picks the plain or the enlarging copy by the scale
 * factor, then updates the matching screen rectangle. Both copies convert to the surface's own
 * pixel format.
 */
#include "platform/sdl/WindowSurfaceCopy.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace platform {
namespace {

// Our pixels are 0x00RRGGBB, SDL's RGB888; usually the window's format too.
constexpr Uint32 kPictureFormat = SDL_PIXELFORMAT_RGB888;

// Pitch is in bytes and may include padding, so rows step by pitch and only columns by the pixel
// size.
Uint8* SurfacePixel(SDL_Surface* target, int x, int y) {
  return static_cast<Uint8*>(target->pixels) + y * target->pitch +
         x * target->format->BytesPerPixel;
}

void CopyUnscaled(const Surface& picture, Rect area, SDL_Surface* target) {
  // Stride counts pixels, as Data() points to 32-bit values; SDL wants bytes, hence the * 4 below.
  const std::uint32_t* from = picture.Data() + area.top * picture.Stride() + area.left;
  SDL_ConvertPixels(area.Width(), area.Height(), kPictureFormat, from, picture.Stride() * 4,
                    target->format->format, SurfacePixel(target, area.left, area.top),
                    target->pitch);
}

// Row by row: each picture row is widened once, converted once into the
// first of its screen rows and copied into the others.
void CopyScaled(const Surface& picture, Rect area, int scale, SDL_Surface* target) {
  int screenWidth = area.Width() * scale;
  std::size_t rowBytes = static_cast<std::size_t>(screenWidth) * target->format->BytesPerPixel;
  std::vector<std::uint32_t> widened(static_cast<std::size_t>(screenWidth));
  for (int y = area.top; y < area.bottom; ++y) {
    const std::uint32_t* from = picture.Data() + y * picture.Stride() + area.left;
    for (int x = 0; x < area.Width(); ++x) {
      // At scale 3, picture pixel 2 of the row fills entries 6 to 8.
      std::fill_n(widened.begin() + x * scale, scale, from[x]);
    }
    Uint8* first = SurfacePixel(target, area.left * scale, y * scale);
    SDL_ConvertPixels(screenWidth, 1, kPictureFormat, widened.data(), screenWidth * 4,
                      target->format->format, first, target->pitch);
    for (int copy = 1; copy < scale; ++copy) {
      std::memcpy(first + copy * target->pitch, first, rowBytes);
    }
  }
}

}  // namespace

bool CopyToWindowSurface(SDL_Window* window, const Surface& picture, Rect area,
                         DisplayScale scale) {
  // Fetched anew on each call, because SDL replaces the surface when the window changes size.
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return false;
  // The surface's size is turned into picture pixels first: 500 screen pixels at scale 2 leave
  // room for 250 columns. Without this limit a surface smaller than the picture would be written
  // past its end.
  area = Rect{std::max(area.left, 0), std::max(area.top, 0),
              std::min({area.right, picture.Width(), scale.ToGame(target->w)}),
              std::min({area.bottom, picture.Height(), scale.ToGame(target->h)})};
  if (area.IsEmpty()) return false;
  if (scale.Factor() == 1) {
    CopyUnscaled(picture, area, target);
  } else {
    CopyScaled(picture, area, scale.Factor(), target);
  }
  Rect onScreen = scale.ToScreen(area);
  SDL_Rect updated{onScreen.left, onScreen.top, onScreen.Width(), onScreen.Height()};
  SDL_UpdateWindowSurfaceRects(window, &updated, 1);
  return true;
}

}  // namespace platform
