#include "platform/sdl/WindowSurfaceCopy.h"

#include <algorithm>

namespace platform {

bool CopyToWindowSurface(SDL_Window* window, const Surface& picture, Rect area) {
  SDL_Surface* target = SDL_GetWindowSurface(window);
  if (target == nullptr) return false;
  area = Rect{std::max(area.left, 0), std::max(area.top, 0),
              std::min({area.right, picture.Width(), target->w}),
              std::min({area.bottom, picture.Height(), target->h})};
  if (area.IsEmpty()) return false;
  const std::uint32_t* from = picture.Data() + area.top * picture.Stride() + area.left;
  auto* to = static_cast<Uint8*>(target->pixels) + area.top * target->pitch +
             area.left * target->format->BytesPerPixel;
  // Our pixels are 0x00RRGGBB, SDL's RGB888; usually the window's format too.
  SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB888, from, picture.Stride() * 4,
                    target->format->format, to, target->pitch);
  SDL_Rect updated{area.left, area.top, area.Width(), area.Height()};
  SDL_UpdateWindowSurfaceRects(window, &updated, 1);
  return true;
}

}  // namespace platform
