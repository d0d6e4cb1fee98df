/*
 * Copies a picture's painted pixels row by row into a new surface and sets their top byte to full
 * opacity.
 */
#include "PictureSurface.h"

#include <cstdint>

namespace assetgen {

platform::Surface ToSurface(const art::Picture& picture) {
  platform::Surface surface(picture.Width(), picture.Height());
  for (int y = 0; y < picture.Height(); ++y) {
    // Stride counts pixels here, not bytes, since Data() points to 32-bit values.
    std::uint32_t* row = surface.Data() + static_cast<std::size_t>(y) * surface.Stride();
    for (int x = 0; x < picture.Width(); ++x) {
      if (!picture.IsSet(x, y)) continue;
      const art::Rgb c = picture.At(x, y);
      row[x] = 0xFF000000u | platform::ColourToPixel(platform::MakeColour(c.r, c.g, c.b));
    }
  }
  return surface;
}

}  // namespace assetgen
