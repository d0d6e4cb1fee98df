#include "platform/core/PngFile.h"

#include <png.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace platform {
namespace {

constexpr int kMaxPngSide = 16384;

}  // namespace

int WritePng(const std::string& path, const Surface& surface) {
  if (surface.Width() == 0 || surface.Height() == 0) return 0;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(surface.Width()) * surface.Height() * 3);
  for (int y = 0; y < surface.Height(); ++y) {
    for (int x = 0; x < surface.Width(); ++x) {
      const Colour c = surface.PixelAt(x, y);
      rgb.insert(rgb.end(),
                 {static_cast<std::uint8_t>(RedOf(c)), static_cast<std::uint8_t>(GreenOf(c)),
                  static_cast<std::uint8_t>(BlueOf(c))});
    }
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(surface.Width());
  image.height = static_cast<png_uint_32>(surface.Height());
  image.format = PNG_FORMAT_RGB;
  const int ok = png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&image);
  return ok ? 1 : 0;
}

int ReadPng(const std::string& path, Surface* surface) {
  if (surface == nullptr) return 0;
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return 0;
  if (image.width == 0 || image.height == 0 || image.width > kMaxPngSide ||
      image.height > kMaxPngSide) {
    png_image_free(&image);
    return 0;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
    png_image_free(&image);
    return 0;
  }
  Surface picture(static_cast<int>(image.width), static_cast<int>(image.height));
  const std::uint8_t* p = rgb.data();
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x, p += 3)
      picture.SetPixel(x, y, MakeColour(p[0], p[1], p[2]));
  }
  *surface = std::move(picture);
  png_image_free(&image);
  return 1;
}

}  // namespace platform
